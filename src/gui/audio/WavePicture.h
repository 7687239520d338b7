#pragma once

#include "audio/WaveRenderer.h"

#include <QWidget>

class WaveEditState;

// The picture of the wave editor (PicWave): draws the state and turns mouse presses into the selection,
// Ctrl-releases into track marks and wheel turns into zoom.
class WavePicture : public QWidget
{
    Q_OBJECT
public:
    explicit WavePicture(WaveEditState* state, QWidget* parent = nullptr);

    double widthTwips() const;
    // The play cursor; -1 hides it.
    void setCursorFrame(qint64 frame);
    qint64 cursorFrame() const { return m_cursorFrame; }
    const WaveRenderer::Lines& lines() const { return m_lines; }
    // The hint texts shown as tool tips before the first press: head margin, tail margin, track.
    void setHints(const QString& head, const QString& tail, const QString& track);

signals:
    // The selection moved (live while dragging); the window updates its panels.
    void selectionChanged();
    // A mouse button was released: the selection is final; marksChanged when Ctrl moved a mark.
    void selectionReleased(bool marksChanged);
    void zoomed();
    // The frame under the pointer, for the time shown in the status bar.
    void pointerMoved(qint64 frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    double twipsX(double pixelX) const;

    WaveEditState* m_state;
    WaveRenderer::Lines m_lines;
    qint64 m_cursorFrame = -1;
    bool m_tooltipsOff = false;
    QString m_hints[3];
};
