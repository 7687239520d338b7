#pragma once

#include <QSizeF>

class QPainter;
class WaveEditState;

// Draws the wave editor's picture: margins, waveform from the summary, selection lines and shading, and the
// play cursor. Geometry is computed in twips (15 per pixel) and drawn per device pixel column.
class WaveRenderer
{
public:
    // Where the selection lines lie (twips), as the mouse handling needs them.
    struct Lines
    {
        double startX = 0;
        double endX = 0;
        bool startVisible = false;
        bool endVisible = false;
        bool allShaded = false;
    };
    static Lines selectionLines(const WaveEditState& state, double widthTwips);
    // The play cursor's interval for this view (ms): longer for views of many frames.
    static int timerInterval(const WaveEditState& state, double widthTwips);

    // Paints a picture of `size` pixels; cursorFrame < 0 draws no cursor.
    static Lines paint(QPainter* painter, const QSizeF& size, qreal devicePixelRatio,
        const WaveEditState& state, qint64 cursorFrame = -1);
};
