#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own window for its help page, for desktops without a web browser.
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString& page, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};
