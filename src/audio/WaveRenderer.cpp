#include "WaveRenderer.h"

#include "WaveEditState.h"
#include "modPlayWave.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {
constexpr double Twips = WaveEditState::TwipsPerPixel;
const QColor Background(192, 192, 192);
const QColor Margin(109, 109, 109);
const QColor Inside(0, 0, 255);
const QColor OutsideStereo(0, 0, 128);
const QColor OutsideMono(64, 64, 64);
const QColor SelectionLine(63, 63, 192);
const QColor Shade(64, 64, 64, 110);
const QColor Cursor(0, 192, 192);
const QColor ActiveBorder(180, 180, 180);
const QColor DarkShadow(64, 64, 64);
} // namespace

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
    l.allShaded = state.SelEnd < state.ViewStart || state.SelStart > state.ViewEnd;
    return l;
}

int WaveRenderer::timerInterval(const WaveEditState& state, double widthTwips)
{
    const double fpu = state.framesPerUnit(widthTwips);
    return fpu < 100 ? 20 : (fpu < 300 ? 50 : 100);
}

WaveRenderer::Lines WaveRenderer::paint(QPainter* painter, const QSizeF& size, qreal devicePixelRatio,
    const WaveEditState& state, qint64 cursorFrame)
{
    const double widthTwips = size.width() * Twips;
    const double heightTwips = size.height() * Twips;
    painter->fillRect(QRectF(QPointF(0, 0), size), Background);
    const modPlayWave& audio = state.audio();
    Lines lines = selectionLines(state, widthTwips);
    const double fpu = state.framesPerUnit(widthTwips);
    if (!audio.Loaded() || fpu <= 0 || state.ViewEnd <= state.ViewStart) {
        return lines;
    }
    painter->save();
    // Drawn in twips; lines are cosmetic, so they stay one device pixel wide at any scale.
    painter->scale(1.0 / Twips, 1.0 / Twips);
    const qint32 trackStart = audio.TrackStartFrame();
    const qint32 trackEnd = audio.TrackEndFrame();

    if (state.ViewStart < trackStart) {
        painter->fillRect(QRectF(0, 0, (trackStart - state.ViewStart) / fpu, heightTwips), Margin);
    }
    if (trackEnd < state.ViewEnd) {
        const double x = widthTwips - (state.ViewEnd - trackEnd) / fpu;
        painter->fillRect(QRectF(x, 0, widthTwips - x, heightTwips), Margin);
    }

    const WaveSummary& summary = state.summary();
    const QByteArray& data = audio.currentAudio();
    const bool stereo = audio.CurrentFormat().channels == 2;
    const double q = WaveEditState::roundEven(heightTwips / (stereo ? 4 : 2));
    if (stereo) {
        painter->fillRect(QRectF(0, 2 * q - 20, widthTwips, 20), ActiveBorder);
        painter->fillRect(QRectF(0, 2 * q + 10, widthTwips, 10), DarkShadow);
        QFont font = painter->font();
        font.setPointSizeF(std::max(4.0, heightTwips / 600.0) * Twips);
        painter->setFont(font);
        painter->setPen(Qt::black);
        const double ascent = painter->fontMetrics().ascent();
        painter->drawText(QPointF(widthTwips / 80, heightTwips / 40 + ascent), QStringLiteral("L"));
        painter->drawText(QPointF(widthTwips / 80, 2 * q + heightTwips / 40 + ascent), QStringLiteral("R"));
    }

    // One column per device pixel: min and max of the frames it covers, from the summary.
    const int columns = std::max(1, static_cast<int>(std::lround(size.width() * devicePixelRatio)));
    const double columnTwips = widthTwips / columns;
    const double framesPerColumn = fpu * columnTwips;
    const int channels = stereo ? 2 : 1;
    QVector<QLineF> inside;
    QVector<QLineF> outside;
    inside.reserve(columns * channels);
    outside.reserve(columns * channels / 4 + 16);
    const double scale = q / 32768.0;
    if (framesPerColumn >= 1.0) {
        for (int c = 0; c < columns; ++c) {
            const qint64 f0 = state.ViewStart + static_cast<qint64>(std::floor(c * framesPerColumn));
            const qint64 f1 = std::max(
                f0 + 1, state.ViewStart + static_cast<qint64>(std::floor((c + 1) * framesPerColumn)));
            const qint64 mid = (f0 + f1) / 2;
            const bool in = trackStart <= mid && mid <= trackEnd;
            const double x = (c + 0.5) * columnTwips;
            for (int ch = 0; ch < channels; ++ch) {
                const WaveSummary::Peak p = summary.range(data, ch, f0, f1);
                const double centre = (2 * ch + 1) * q;
                // y grows downwards: a positive sample lies below the centre line.
                (in ? inside : outside)
                    .append(QLineF(x, centre + p.min * scale, x, centre + p.max * scale + 1));
            }
        }
    } else {
        // Zoomed in beyond one frame per column: a line from sample to sample.
        const qint64 first = state.ViewStart;
        const qint64 last = std::min<qint64>(state.ViewEnd, audio.TotalFrames() - 1);
        for (int ch = 0; ch < channels; ++ch) {
            const double centre = (2 * ch + 1) * q;
            QPointF previous(state.xOf(first, widthTwips), centre + summary.sample(data, ch, first) * scale);
            for (qint64 f = first + 1; f <= last; ++f) {
                const QPointF point(state.xOf(f, widthTwips), centre + summary.sample(data, ch, f) * scale);
                (trackStart <= f && f <= trackEnd ? inside : outside).append(QLineF(previous, point));
                previous = point;
            }
        }
    }
    QPen pen(Inside, 0);
    painter->setPen(pen);
    painter->drawLines(inside);
    pen.setColor(stereo ? OutsideStereo : OutsideMono);
    painter->setPen(pen);
    painter->drawLines(outside);

    // The selection: lines at its ends, everything outside it shaded.
    const double gap = WaveEditState::LineGap;
    if (lines.allShaded) {
        painter->fillRect(QRectF(0, 0, widthTwips, heightTwips), Shade);
    } else {
        if (lines.startVisible && lines.startX > gap - 1) {
            painter->fillRect(QRectF(0, 0, lines.startX - gap, heightTwips), Shade);
        }
        if (lines.endVisible && lines.endX + gap <= widthTwips) {
            painter->fillRect(QRectF(lines.endX + gap, 0, widthTwips - lines.endX - gap, heightTwips), Shade);
        }
    }
    pen = QPen(SelectionLine, 0);
    painter->setPen(pen);
    if (lines.startVisible) {
        painter->drawLine(QLineF(lines.startX, 0, lines.startX, heightTwips));
    }
    if (lines.endVisible) {
        painter->drawLine(QLineF(lines.endX, 0, lines.endX, heightTwips));
    }
    if (cursorFrame >= 0) {
        const double x = WaveEditState::roundEven((cursorFrame - state.ViewStart) / fpu);
        if (lines.startX + gap <= x && x <= lines.endX - gap) {
            painter->setPen(QPen(Cursor, 0));
            painter->drawLine(QLineF(x, 0, x, heightTwips));
        }
    }
    painter->restore();
    return lines;
}
