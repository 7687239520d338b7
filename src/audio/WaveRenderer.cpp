/*
 * Draws the wave editor's view. selectionLines turns the selection's frames into x positions in
 * twips, and paint reuses the same Lines so that drawing and mouse handling agree. paint first
 * fills an image of device pixels, one column at a time, with background, margin and waveform
 * spans read from the summary. On top of that image it draws, in twips, the per-sample lines when
 * zoomed past one frame per column, the L and R labels, the selection lines and the play cursor.
 * timerInterval picks how often the cursor is refreshed from the view's frames per twip.
 */
#include "audio/WaveRenderer.h"

#include "audio/WaveEditState.h"
#include "audio/modPlayWave.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QVector>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr double Twips = WaveEditState::TwipsPerPixel;
const QColor Background(192, 192, 192);
const QColor Margin(109, 109, 109);
const QColor Inside(0, 0, 255);
const QColor OutsideStereo(0, 0, 128);
const QColor OutsideMono(64, 64, 64);
const QColor SelectionLine(63, 63, 192);
const QColor Cursor(0, 192, 192);
const QColor ActiveBorder(180, 180, 180);
const QColor DarkShadow(64, 64, 64);
} // namespace

// Both lines start at the view's edges. When framesPerUnit is not positive, neither line is
// visible. A selection starting before the view keeps startX 0 and stays hidden; one starting
// after the view puts startX at the right edge, also hidden. The end line is kept at least LineGap
// to the right of the start line, so the two never coincide even for an empty selection.
WaveRenderer::Lines WaveRenderer::selectionLines(const WaveEditState& state, double widthTwips)
{
    Lines l;
    l.startX = 0;
    l.endX = widthTwips;
    const double fpu = state.framesPerUnit(widthTwips);
    if (fpu <= 0) {
        return l;
    }
    const double gap = WaveEditState::LineGap;
    if (state.SelStart >= state.ViewStart) {
        if (state.SelStart > state.ViewEnd) {
            l.startX = widthTwips;
        } else {
            l.startX = std::min<double>(
                WaveEditState::roundEven((state.SelStart - state.ViewStart) / fpu), widthTwips - gap);
            l.startVisible = true;
        }
    }
    if (state.SelEnd <= state.ViewEnd) {
        if (state.SelEnd < state.ViewStart) {
            l.endX = 0;
        } else {
            l.endX = std::max<double>(
                WaveEditState::roundEven((state.SelEnd - state.ViewStart) / fpu), l.startX + gap);
            l.endVisible = true;
        }
    }
    // The whole view is shaded when the selection lies entirely before or entirely after it.
    l.allShaded = state.SelEnd < state.ViewStart || state.SelStart > state.ViewEnd;
    return l;
}

int WaveRenderer::timerInterval(const WaveEditState& state, double widthTwips)
{
    const double fpu = state.framesPerUnit(widthTwips);
    // For example, 150 frames per twip gives 50 ms; below 100 gives 20 ms, and 300 or more gives
    // 100 ms.
    return fpu < 100 ? 20 : (fpu < 300 ? 50 : 100);
}

WaveRenderer::Lines WaveRenderer::paint(QPainter* painter, const QSizeF& size, qreal devicePixelRatio,
    const WaveEditState& state, qint64 cursorFrame)
{
    const double widthTwips = size.width() * Twips;
    const double heightTwips = size.height() * Twips;
    const modPlayWave& audio = state.audio();
    Lines lines = selectionLines(state, widthTwips);
    const double fpu = state.framesPerUnit(widthTwips);
    // With nothing loaded or an empty view, only the background is painted, but the lines are
    // still returned for the mouse handling.
    if (!audio.Loaded() || fpu <= 0 || state.ViewEnd <= state.ViewStart) {
        painter->fillRect(QRectF(QPointF(0, 0), size), Background);
        return lines;
    }
    const qint32 trackStart = audio.TrackStartFrame();
    const qint32 trackEnd = audio.TrackEndFrame();
    const WaveSummary& summary = state.summary();
    const QByteArray& data = audio.currentAudio();
    const bool stereo = audio.CurrentFormat().channels == 2;
    const int channels = stereo ? 2 : 1;
    // For stereo, q is a quarter of the height and the channel centres lie at q and 3q. For mono,
    // q is half the height and the centre lies at q.
    const double q = WaveEditState::roundEven(heightTwips / (stereo ? 4 : 2));
    const double gap = WaveEditState::LineGap;

    // The picture is built in device pixels, row by row, from per-column spans: one pass over the pixels,
    // however many frames the view holds.
    const int columns = std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio)));
    const int rows = std::max(1, static_cast<int>(std::lround(size.height() * devicePixelRatio)));
    const double twipsPerColumn = widthTwips / columns;
    const double twipsPerRow = heightTwips / rows;
    const double framesPerColumn = fpu * twipsPerColumn;
    // With at least one frame per column, each column shows a min/max span. Otherwise the image
    // carries only backgrounds, and the wave is drawn as sample-to-sample lines further below.
    const bool spans = framesPerColumn >= 1.0;
    const QRgb outsideColour = (stereo ? OutsideStereo : OutsideMono).rgb();
    std::vector<QRgb> base(static_cast<std::size_t>(columns));
    std::vector<QRgb> wave(static_cast<std::size_t>(columns));
    std::vector<quint8> shaded(static_cast<std::size_t>(columns));
    std::vector<int> lo(static_cast<std::size_t>(columns * channels));
    std::vector<int> hi(static_cast<std::size_t>(columns * channels));
    // headEnd and tailStart are the x positions where the head margin ends and the tail margin
    // begins. The values -1 and widthTwips + 1 put them out of reach when the margin lies outside
    // the view.
    const double headEnd = state.ViewStart < trackStart ? (trackStart - state.ViewStart) / fpu : -1;
    const double tailStart
        = trackEnd < state.ViewEnd ? widthTwips - (state.ViewEnd - trackEnd) / fpu : widthTwips + 1;
    // Maps a 16-bit sample to twips: ±32768 lands ±q from the channel's centre.
    const double scale = q / 32768.0;
    for (int c = 0; c < columns; ++c) {
        // Each column is judged at its centre, so margin and shading boundaries fall on whole
        // columns.
        const double x = (c + 0.5) * twipsPerColumn;
        const std::size_t i = static_cast<std::size_t>(c);
        base[i] = (x < headEnd || x >= tailStart ? Margin : Background).rgb();
        // A column is shaded when it lies more than LineGap outside a visible selection line. It
        // is also shaded when a hidden line lies beyond the far edge, meaning the selection begins
        // after the view or ends before it.
        shaded[i] = lines.allShaded || (lines.startVisible && x < lines.startX - gap)
            || (lines.endVisible && x >= lines.endX + gap)
            || (!lines.startVisible && lines.startX >= widthTwips) || (!lines.endVisible && lines.endX <= 0);
        if (!spans) {
            continue;
        }
        // The column's frames are [f0, f1), and f1 is always at least f0 + 1. For example, with
        // 2.5 frames per column, column 1 covers ViewStart+2 to ViewStart+5.
        const qint64 f0 = state.ViewStart + static_cast<qint64>(std::floor(c * framesPerColumn));
        const qint64 f1
            = std::max(f0 + 1, state.ViewStart + static_cast<qint64>(std::floor((c + 1) * framesPerColumn)));
        const qint64 mid = (f0 + f1) / 2;
        // The column takes the track colour only if its middle frame lies within the track marks.
        wave[i] = trackStart <= mid && mid <= trackEnd ? Inside.rgb() : outsideColour;
        for (int ch = 0; ch < channels; ++ch) {
            const WaveSummary::Peak p = summary.columnRange(data, ch, f0, f1);
            const double centre = (2 * ch + 1) * q;
            // y grows downwards: a positive sample lies below the centre line.
            const std::size_t k = i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(ch);
            // lo and hi are row indices, interleaved per column as column * channels + channel.
            lo[k] = static_cast<int>(std::floor((centre + p.min * scale) / twipsPerRow));
            hi[k] = static_cast<int>(std::floor((centre + p.max * scale) / twipsPerRow));
        }
    }
    const auto shade = [](QRgb px) {
        // Blends 147/255 of the colour with grey 64. For example, 255 becomes (255*147 + 6912) /
        // 255 = 174.
        const auto mix = [](int v) { return (v * 147 + 64 * 108) / 255; };
        return qRgb(mix(qRed(px)), mix(qGreen(px)), mix(qBlue(px)));
    };
    QImage image(columns, rows, QImage::Format_RGB32);
    // For stereo, a light band of 20 twips sits just above the middle line and a dark one 10 to 20
    // twips below it. The max calls keep each band at least one row tall.
    const int bandTop = static_cast<int>((2 * q - 20) / twipsPerRow);
    const int bandMid = std::max(bandTop + 1, static_cast<int>(2 * q / twipsPerRow));
    const int shadowTop = static_cast<int>((2 * q + 10) / twipsPerRow);
    const int shadowEnd = std::max(shadowTop + 1, static_cast<int>((2 * q + 20) / twipsPerRow));
    // Each column's two colours with its shading applied once, so the pixel loop only chooses.
    for (int c = 0; c < columns; ++c) {
        const std::size_t i = static_cast<std::size_t>(c);
        if (shaded[i]) {
            base[i] = shade(base[i]);
            wave[i] = shade(wave[i]);
        }
    }
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The separator rows replace the wave in every column, shaded or not.
        if (stereo && ((y >= bandTop && y < bandMid) || (y >= shadowTop && y < shadowEnd))) {
            const QRgb band = (y < bandMid ? ActiveBorder : DarkShadow).rgb();
            const QRgb dark = shade(band);
            for (int c = 0; c < columns; ++c) {
                line[c] = shaded[static_cast<std::size_t>(c)] ? dark : band;
            }
            continue;
        }
        if (!spans) {
            std::copy(base.cbegin(), base.cend(), line);
            continue;
        }
        // Rows from bandMid on belong to the second channel. Offsetting the pointers by ch lets
        // index column * channels read that channel's span.
        const std::size_t ch = stereo && y >= bandMid ? 1 : 0;
        const int* l = lo.data() + ch;
        const int* h = hi.data() + ch;
        for (int c = 0; c < columns; ++c) {
            const std::size_t i = static_cast<std::size_t>(c);
            const std::size_t k = i * static_cast<std::size_t>(channels);
            line[c] = y >= l[k] && y <= h[k] ? wave[i] : base[i];
        }
    }
    // Tells Qt the image holds device pixels, so it covers exactly `size` logical pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    painter->drawImage(QPointF(0, 0), image);

    painter->save();
    // Lines are drawn in twips with cosmetic pens, so they stay one device pixel wide at any scale.
    painter->scale(1.0 / Twips, 1.0 / Twips);
    if (!spans) {
        // Zoomed in beyond one frame per column: a line from sample to sample.
        QVector<QLineF> inside;
        QVector<QLineF> outside;
        const qint64 first = state.ViewStart;
        // ViewEnd may lie past the last frame, so the loop stops at TotalFrames - 1.
        const qint64 last = std::min<qint64>(state.ViewEnd, audio.TotalFrames() - 1);
        for (int ch = 0; ch < channels; ++ch) {
            const double centre = (2 * ch + 1) * q;
            // Each segment takes the colour of its end frame: inside or outside the track marks.
            QPointF previous(state.xOf(first, widthTwips), centre + summary.sample(data, ch, first) * scale);
            for (qint64 f = first + 1; f <= last; ++f) {
                const QPointF point(state.xOf(f, widthTwips), centre + summary.sample(data, ch, f) * scale);
                (trackStart <= f && f <= trackEnd ? inside : outside).append(QLineF(previous, point));
                previous = point;
            }
        }
        painter->setPen(QPen(Inside, 0));
        painter->drawLines(inside);
        painter->setPen(QPen(QColor(outsideColour), 0));
        painter->drawLines(outside);
    }
    if (stereo) {
        QFont font = painter->font();
        // At least 4 points, otherwise one fortieth of the height in pixels. The size is
        // multiplied by Twips because the painter is scaled down by Twips.
        font.setPointSizeF(std::max(4.0, heightTwips / 600.0) * Twips);
        painter->setFont(font);
        painter->setPen(Qt::black);
        const double ascent = painter->fontMetrics().ascent();
        painter->drawText(QPointF(widthTwips / 80, heightTwips / 40 + ascent), QStringLiteral("L"));
        painter->drawText(QPointF(widthTwips / 80, 2 * q + heightTwips / 40 + ascent), QStringLiteral("R"));
    }
    painter->setPen(QPen(SelectionLine, 0));
    if (lines.startVisible) {
        painter->drawLine(QLineF(lines.startX, 0, lines.startX, heightTwips));
    }
    if (lines.endVisible) {
        painter->drawLine(QLineF(lines.endX, 0, lines.endX, heightTwips));
    }
    if (cursorFrame >= 0) {
        const double x = WaveEditState::roundEven((cursorFrame - state.ViewStart) / fpu);
        // The cursor is drawn only when it lies between the selection lines with at least LineGap
        // on both sides.
        if (lines.startX + gap <= x && x <= lines.endX - gap) {
            painter->setPen(QPen(Cursor, 0));
            painter->drawLine(QLineF(x, 0, x, heightTwips));
        }
    }
    painter->restore();
    return lines;
}
