/*
 * Paints a WaveEditState through WaveRenderer and turns mouse and wheel input into changes of that
 * state's selection, track marks and zoom. Every pixel position is scaled to twips with
 * TwipsPerPixel and then mapped to a frame by the state's frameAt, with the widget width in twips
 * as the scale. A press records the selection lines and, for a plain left press, the pressed x. A
 * move then either drags a range from that anchor or pushes one selection edge. A release either
 * finishes the drag or hands the position to releaseLeft or releaseRight. Signals tell the owning
 * window about each selection change, release, zoom and pointer position, and key and enter events
 * keep the pointer shape in step with Ctrl.
 */
#include "gui/audio/WavePicture.h"

#include "audio/WaveEditState.h"
#include "audio/modPlayWave.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
// The distance in twips that a press or move keeps from the other selection line, so start and end
// cannot cross.
constexpr double Gap = WaveEditState::LineGap;
}

WavePicture::WavePicture(WaveEditState* state, QWidget* parent)
    : QWidget(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("PicWave"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 120);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Focus on a click only, so Ctrl changes the pointer while the mouse is over the picture.
    setFocusPolicy(Qt::ClickFocus);
    // Starts with the I-beam before any key or enter event has arrived.
    updateCursor(Qt::NoModifier);
}

void WavePicture::setEmptyText(const QString& text)
{
    if (text != m_emptyText) {
        m_emptyText = text;
        update();
    }
}

void WavePicture::updateCursor(Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl on its own gives the split pointer; Ctrl with Shift counts as no Ctrl, just as the
    // == Qt::ControlModifier tests in press and release treat it.
    setCursor(modifiers == Qt::ControlModifier ? Qt::SplitHCursor : Qt::IBeamCursor);
}

void WavePicture::keyPressEvent(QKeyEvent* event)
{
    updateCursor(event->modifiers());
    QWidget::keyPressEvent(event);
}

void WavePicture::keyReleaseEvent(QKeyEvent* event)
{
    updateCursor(event->modifiers());
    QWidget::keyReleaseEvent(event);
}

void WavePicture::enterEvent(QEnterEvent* event)
{
    // The enter event carries no key state, and with click focus the widget may not have focus
    // yet, so the application's current modifiers are asked.
    updateCursor(QGuiApplication::keyboardModifiers());
    QWidget::enterEvent(event);
}

// Both the press point and the current point are clamped to 0..w twips, mapped to frames and then
// ordered. A drag from 100 px back to 40 px therefore gives SelStart at the 40 px frame and SelEnd
// at the 100 px frame, the same as a drag the other way.
void WavePicture::dragTo(double x)
{
    const double w = widthTwips();
    const qint32 anchor = m_state->frameAt(std::clamp(twipsX(m_pressX), 0.0, w), w);
    const qint32 here = m_state->frameAt(std::clamp(twipsX(x), 0.0, w), w);
    m_state->SelStart = std::min(anchor, here);
    m_state->SelEnd = std::max(anchor, here);
}

double WavePicture::widthTwips() const
{
    // Every frameAt call gets this as its width, so positions passed with it must be in twips too.
    return width() * double(WaveEditState::TwipsPerPixel);
}

double WavePicture::twipsX(double pixelX) const
{
    return pixelX * WaveEditState::TwipsPerPixel;
}

void WavePicture::setCursorFrame(qint64 frame)
{
    if (frame != m_cursorFrame) {
        m_cursorFrame = frame;
        update();
    }
}

void WavePicture::setHints(const QString& head, const QString& tail, const QString& track)
{
    m_hints[0] = head;
    m_hints[1] = tail;
    m_hints[2] = track;
}

void WavePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // paint returns where it drew the selection lines; mouseMoveEvent tests against these.
    m_lines = WaveRenderer::paint(&painter, QSizeF(size()), devicePixelRatioF(), *m_state, m_cursorFrame);
    // The empty text is drawn over the painted picture, and only while no audio is loaded.
    if (!m_state->audio().Loaded() && !m_emptyText.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect().adjusted(24, 12, -24, -12), Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
    }
}

void WavePicture::mousePressEvent(QMouseEvent* event)
{
    if (!m_state->audio().Loaded()) {
        return;
    }
    // After the first press the hints stay off: nothing in this widget sets m_tooltipsOff back.
    m_tooltipsOff = true;
    setToolTip(QString());
    QToolTip::hideText();
    const double w = widthTwips();
    // The lines are taken from the state as it stands at the press, at the current width, for the
    // tests below and for the moves that follow.
    m_lines = WaveRenderer::selectionLines(*m_state, w);
    double x = twipsX(event->position().x());
    updateCursor(event->modifiers());
    m_dragging = false;
    // Only a plain left press can start a drag; Ctrl-left and right presses store -1, which
    // mouseMoveEvent takes as no anchor.
    m_pressX = event->button() == Qt::LeftButton && event->modifiers() != Qt::ControlModifier
        ? event->position().x()
        : -1;
    if (event->button() == Qt::LeftButton) {
        // A press left of the widget counts as frame position 0.
        x = std::max(x, 0.0);
        // A press beyond the end line pushes the end along.
        if (x > m_lines.endX - Gap && m_lines.endX > 0) {
            // The end moves to one Gap right of the press, capped at w, and never moves back, so
            // the start set next stays before it.
            m_state->SelEnd = std::max(m_state->SelEnd, m_state->frameAt(std::min(x + Gap, w), w));
        }
        m_state->SelStart = m_state->frameAt(x, w);
    } else if (event->button() == Qt::RightButton) {
        // A right press sets the end and is kept at least one Gap from zero.
        x = std::max(x, Gap);
        // Mirrors the left press: a press closer than one Gap to the start line pulls the start
        // back to one Gap left of the press, floored at 0, and never moves it forward.
        if (x < m_lines.startX + Gap && m_lines.startX > 0) {
            m_state->SelStart = std::min(m_state->SelStart, m_state->frameAt(std::max(x - Gap, 0.0), w));
        }
        m_state->SelEnd = m_state->frameAt(x, w);
    } else {
        // Other buttons change no frame and emit nothing, though hints are already hidden and any
        // drag anchor cleared.
        return;
    }
    update();
    emit selectionChanged();
}

void WavePicture::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_state->audio().Loaded()) {
        return;
    }
    const double w = widthTwips();
    // Clamped so a pointer held outside the widget still maps to a frame inside the view.
    const double x = std::clamp(twipsX(event->position().x()), 0.0, w);
    const qint64 frame = m_state->frameAt(x, w);
    emit pointerMoved(frame);
    updateCursor(event->modifiers());
    const Qt::MouseButtons buttons = event->buttons();
    // Dragging with the left button selects the range between the press and the pointer, either way.
    if ((buttons & Qt::LeftButton) && m_pressX >= 0
        && (m_dragging || std::abs(event->position().x() - m_pressX) > DragPixels)) {
        // Once dragging, the threshold no longer applies, so coming back within DragPixels of the
        // press keeps the drag going.
        m_dragging = true;
        dragTo(event->position().x());
        update();
        emit selectionChanged();
        return;
    }
    if (buttons == Qt::NoButton) {
        if (!m_tooltipsOff) {
            const modPlayWave& audio = m_state->audio();
            // Index 0 before TrackStartFrame, 1 after TrackEndFrame, 2 in between, matching the
            // head, tail, track order of setHints.
            const int which = frame < audio.TrackStartFrame() ? 0 : (frame > audio.TrackEndFrame() ? 1 : 2);
            setToolTip(m_hints[which]);
        }
        return;
    }
    if (buttons & Qt::LeftButton) {
        // Without a drag the held left button moves the start, but only while it stays one Gap
        // left of the end line, or freely when that line is off screen; min with SelEnd keeps
        // start at or before end.
        if (x <= m_lines.endX - Gap || !m_lines.endVisible) {
            m_state->SelStart = std::min(m_state->frameAt(x, w), m_state->SelEnd);
        }
    } else if (buttons & Qt::RightButton) {
        // Mirrors the left button for the end: it must stay one Gap right of a visible start line
        // and never falls below SelStart.
        if (x >= m_lines.startX + Gap || !m_lines.startVisible) {
            m_state->SelEnd = std::max(m_state->frameAt(x, w), m_state->SelStart);
        }
    }
    update();
    emit selectionChanged();
}

void WavePicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_state->audio().Loaded()) {
        return;
    }
    const double w = widthTwips();
    double x = std::clamp(twipsX(event->position().x()), 0.0, w);
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    // The lines and the marks are read before the release changes the state, so the clamps use the
    // old lines and the signal can compare marks.
    const WaveRenderer::Lines before = WaveRenderer::selectionLines(*m_state, w);
    const qint32 start = m_state->audio().TrackStartFrame();
    const qint32 end = m_state->audio().TrackEndFrame();
    // A finished drag only sets its final range and reports the marks unchanged.
    if (event->button() == Qt::LeftButton && m_dragging) {
        dragTo(event->position().x());
        m_dragging = false;
        m_pressX = -1;
        update();
        emit selectionReleased(false);
        return;
    }
    m_pressX = -1;
    if (event->button() == Qt::LeftButton) {
        if (before.endVisible) {
            // Keeps the release one Gap left of a visible end line, not below 0, so the start
            // cannot pass it.
            x = std::min(x, std::max(0.0, before.endX - Gap));
        }
        // Ctrl is passed on for the state to decide what moves; marksChanged is then worked out
        // from the mark frames before and after.
        m_state->releaseLeft(x, w, ctrl);
    } else if (event->button() == Qt::RightButton) {
        if (before.startVisible) {
            x = std::max(x, std::min(w, before.startX + Gap));
        }
        m_state->releaseRight(x, w, ctrl);
    } else {
        // Other buttons emit no release signal.
        return;
    }
    update();
    emit selectionReleased(
        start != m_state->audio().TrackStartFrame() || end != m_state->audio().TrackEndFrame());
}

void WavePicture::wheelEvent(QWheelEvent* event)
{
    if (!m_state->audio().Loaded()) {
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        return;
    }
    const double w = widthTwips();
    const qint32 frame = m_state->frameAt(std::clamp(twipsX(event->position().x()), 0.0, w), w);
    // The factor is 0.8 to the power of notches: one notch forward (delta 120) gives 0.8, one back
    // gives 1.25, and a 60 step gives about 0.894. The frame under the pointer is the zoom centre.
    m_state->zoomAround(frame, std::pow(0.8, delta / 120.0));
    update();
    emit zoomed();
    // Accepted so the wheel does not also reach a parent widget.
    event->accept();
}
