/*
 * Builds the window that asks what to do about a missing recorded file: a read-only path field, a
 * wrapping message label and three buttons, held at the size of its layout. Each button goes
 * through answer(), which stores its code as the tag, hides the window and ends the modal loop
 * with Accepted. The result code is therefore the same for every button, and the opener tells the
 * choices apart by tag() alone.
 */
#include "gui/catalogue/frmDelMissing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDelMissing::frmDelMissing(QWidget* parent)
    : QDialog(parent,
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmDelMissing"));
    setModal(true);
    m_lblMess = new QLabel(this);
    m_lblMess->setObjectName(QStringLiteral("LblMess"));
    m_lblMess->setWordWrap(true);
    m_txtFile = new QLineEdit(this);
    m_txtFile->setObjectName(QStringLiteral("txtFile"));
    m_txtFile->setReadOnly(true);
    m_delOne = new QPushButton(this);
    m_delOne->setObjectName(QStringLiteral("DelOneButton"));
    m_delAll = new QPushButton(this);
    m_delAll->setObjectName(QStringLiteral("DelAllButton"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_delOne);
    buttons->addWidget(m_delAll);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_txtFile);
    layout->addWidget(m_lblMess);
    layout->addLayout(buttons);
    // The window takes exactly the size its layout asks for, so a longer message or path grows the
    // window instead of being cut off.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_delOne, &QPushButton::clicked, this, [this] { answer(QStringLiteral("1")); });
    connect(m_delAll, &QPushButton::clicked, this, [this] { answer(QStringLiteral("2")); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { answer(QStringLiteral("3")); });
}

// Hiding before done() takes the window off screen at once; done() then leaves the modal loop the
// opener is waiting in.
void frmDelMissing::answer(const QString& tag)
{
    m_tag = tag;
    hide();
    done(QDialog::Accepted);
}
