/*
 * Builds the about dialog, with the logo, version title, description, library versions and the
 * help page in an embedded browser. The library lines are read once, when the dialog is built. The
 * system information button opens a separate dialog whose report is built at the moment of the
 * click. Its text can be copied to the clipboard, and the dialog deletes itself when closed.
 */
#include "gui/ui/frmAbout.h"

#include "core/AppState.h"
#include "core/CoreTexts.h"
#include "gui/ui/HelpPage.h"
#include "gui/ui/SystemVersions.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(CoreTexts::aboutWindowTitle());

    auto* logo = new QLabel(this);
    // The icon is loaded from the Qt resource path and drawn at 64 by 64 pixels.
    logo->setPixmap(QIcon(QStringLiteral(":/kanalwerk/kanalwerk.svg")).pixmap(64, 64));
    auto* title = new QLabel(CoreTexts::aboutTitle(AppState::Version), this);
    title->setObjectName(QStringLiteral("lblVersion"));
    auto* description = new QLabel(CoreTexts::aboutDescription(), this);
    description->setWordWrap(true);

    // What the system-information button of old showed: the libraries in use and where the data lies.
    auto* versions = new QLabel(SystemVersions::lines().join(QLatin1Char('\n')), this);
    versions->setObjectName(QStringLiteral("lblVersions"));
    // The versions can be selected with the mouse, so they can be copied even without the system
    // report.
    versions->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* page = new QTextBrowser(this);
    page->setObjectName(QStringLiteral("txtHelp"));
    page->setOpenExternalLinks(true);
    // When no help page is found the browser simply stays empty and the dialog shows no message.
    const QString help = HelpPage::path();
    if (!help.isEmpty())
        page->setSource(QUrl::fromLocalFile(help));

    auto* sysInfo = new QPushButton(CoreTexts::systemInformation(), this);
    sysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    connect(sysInfo, &QPushButton::clicked, this, &frmAbout::showSystemInformation);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(logo);
    head->addWidget(title, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sysInfo);
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(description);
    layout->addWidget(versions);
    layout->addWidget(page, 1);
    layout->addLayout(buttons);
    resize(520, 440);
}

void frmAbout::showSystemInformation()
{
    // Each click creates a new window. As a child of the about box it is destroyed with it, and
    // WA_DeleteOnClose frees it when closed earlier.
    auto* window = new QDialog(this);
    window->setObjectName(QStringLiteral("frmSysInfo"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(CoreTexts::systemInformation());
    // The report is built at each click, so folder sizes reflect the moment the button was
    // pressed.
    auto* text = new QPlainTextEdit(SystemVersions::report().join(QLatin1Char('\n')), window);
    text->setObjectName(QStringLiteral("txtSysInfo"));
    text->setReadOnly(true);
    auto* copy = new QPushButton(CoreTexts::copyButton(), window);
    copy->setObjectName(QStringLiteral("cmdCopy"));
    // text is the context of the connection, so the connection ends with the text field.
    connect(copy, &QPushButton::clicked, text,
        [text] { QGuiApplication::clipboard()->setText(text->toPlainText()); });
    auto* close = new QPushButton(CoreTexts::closeButton(), window);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, window, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(text, 1);
    layout->addLayout(buttons);
    window->resize(520, 320);
    // open returns at once and makes the window modal only to the about box, so the caller does
    // not wait.
    window->open();
}
