#pragma once

#include <QStatusBar>

class QLabel;

// A status bar whose messages wrap onto further lines instead of being cut at the window's edge; the
// window keeps its width. Messages are shown and read as in any status bar (showMessage, currentMessage).
class StatusLine : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    QLabel* label() const { return m_label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitHeight();

    QLabel* m_label = nullptr;
};
