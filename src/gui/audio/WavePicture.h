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
    // Shown in the middle of the picture while no track is loaded (why, and what to do).
    void setEmptyText(const QString& text);
    QString emptyText() const { return m_emptyText; }
    // A press and a move of more than this many pixels select the range between them.
    static constexpr int DragPixels = 4;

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
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    double twipsX(double pixelX) const;
    // The pointer shows what a click does: Ctrl moves a track mark, otherwise a click or drag selects.
    void updateCursor(Qt::KeyboardModifiers modifiers);
    void dragTo(double x);

    WaveEditState* m_state;
    WaveRenderer::Lines m_lines;
    qint64 m_cursorFrame = -1;
    bool m_tooltipsOff = false;
    QString m_hints[3];
    QString m_emptyText;
    // The left press that may become a drag: where it was (pixels) and whether it moved far enough.
    double m_pressX = -1;
    bool m_dragging = false;
};
