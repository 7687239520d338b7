#include "gui/channels/StatusLine.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>

StatusLine::StatusLine(QWidget* parent)
    : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusLine"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblStatus"));
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Permanent, so that a message does not hide it; it takes the whole width.
    addPermanentWidget(m_label, 1);
    connect(this, &QStatusBar::messageChanged, this, [this](const QString& text) {
        m_label->setText(text);
        fitHeight();
    });
}

void StatusLine::paintEvent(QPaintEvent*)
{
    // Only the panel: the label shows the message, on as many lines as it needs.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    fitHeight();
}

void StatusLine::fitHeight()
{
    // A status bar keeps one line's height on its own: the lines of a long message are asked for here.
    const int width = m_label->width() > 0 ? m_label->width() : this->width();
    const int needed = m_label->text().isEmpty() ? 0 : m_label->heightForWidth(width);
    if (m_label->minimumHeight() != needed) {
        m_label->setMinimumHeight(needed);
        setMinimumHeight(needed > 0 ? needed + 4 : 0);
    }
}
