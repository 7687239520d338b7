/*
 * Draws the splitter engine's level meter model as coloured columns and passes left-button
 * presses, drags and releases to the engine. The model measures in twips, so each paint and each
 * mouse position is scaled between the model's size and the widget's current pixel size; every
 * mouse action calls the engine and then schedules a repaint that reads the model again.
 */
#include "gui/recorder/LevelMeter.h"

#include "recorder/SplitterEngine.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int TwipsPerPixel = 15;
}

LevelMeter::LevelMeter(SplitterEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("picPeakVol"));
    // Safe to declare opaque because paintEvent fills the whole rectangle black before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(100, 30);
}

QSize LevelMeter::sizeHint() const
{
    const LevelMeterModel& m = m_engine->meter();
    // A model of 1500 by 450 twips hints 100 by 30 pixels.
    return {m.width() / TwipsPerPixel, m.height() / TwipsPerPixel};
}

QPoint LevelMeter::toTwips(const QPoint& pixel) const
{
    const LevelMeterModel& m = m_engine->meter();
    // Widened to qint64 so pixel times model size cannot overflow; max(1, ...) avoids dividing by
    // zero for an empty widget.
    return {int(qint64(pixel.x()) * m.width() / std::max(1, width())),
        int(qint64(pixel.y()) * m.height() / std::max(1, height()))};
}

int LevelMeter::toPixelX(int twips) const
{
    return int(qint64(twips) * width() / std::max(1, m_engine->meter().width()));
}

void LevelMeter::paintEvent(QPaintEvent*)
{
    const LevelMeterModel& m = m_engine->meter();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const double sy = double(height()) / m.height();
    const QColor grey(128, 128, 128);
    // Columns from meterColumn onwards stay black.
    for (int i = 0; i < m.meterColumn && i < m.columnCount(); ++i) {
        const int right = (i + 1) * LevelMeterModel::ColumnWidth;
        const int x0 = toPixelX(right - LevelMeterModel::ColumnWidth);
        // At least one pixel wide, so columns never vanish when the widget is narrow.
        const int x1 = std::max(x0 + 1, toPixelX(right));
        const float v = m.value(i);
        const int top = int(v * sy);
        // A zero value or the column ending at markerX is drawn full height in red.
        if (v == 0 || right == m.markerX) {
            painter.fillRect(QRect(QPoint(x0, 0), QPoint(x1 - 1, height() - 1)), QColor(255, 0, 0));
            continue;
        }
        painter.fillRect(QRect(QPoint(x0, 0), QPoint(x1 - 1, std::max(0, top - 1))), grey);
        painter.fillRect(QRect(QPoint(x0, top), QPoint(x1 - 1, height() - 1)),
            v == 1 ? QColor(255, 255, 255) : QColor(0, 0, 255));
    }
    if (m.cursorX > 0) {
        const int x0 = toPixelX(m.cursorX - LevelMeterModel::ColumnWidth);
        const int x1 = std::max(x0 + 1, toPixelX(m.cursorX));
        // XOR with mid grey marks the cursor column over whatever colour lies beneath.
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter.fillRect(QRect(QPoint(x0, 0), QPoint(x1 - 1, height() - 1)), QColor(127, 127, 127));
    }
}

void LevelMeter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A press passes only x; moves and releases pass both coordinates.
        m_engine->meterMouseDown(toTwips(event->position().toPoint()).x());
        update();
    }
}

void LevelMeter::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPoint t = toTwips(event->position().toPoint());
        m_engine->meterMouseMove(t.x(), t.y());
        update();
    }
}

void LevelMeter::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint t = toTwips(event->position().toPoint());
        m_engine->meterMouseUp(t.x(), t.y());
        update();
    }
}
