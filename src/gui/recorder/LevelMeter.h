#pragma once

#include <QWidget>

class SplitterEngine;

// The scrolling level meter picPeakVol(0): draws the splitter's meter columns (a logical twip scale, 15 twips
// per pixel at its natural size, scaled with the widget) and turns the user's press, drag and release into
// a cut through the splitter.
class LevelMeter : public QWidget
{
    Q_OBJECT

public:
    explicit LevelMeter(SplitterEngine* engine, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Widget pixels to the meter's twips and back.
    QPoint toTwips(const QPoint& pixel) const;
    int toPixelX(int twips) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SplitterEngine* m_engine;
};
