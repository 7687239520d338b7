/*
 * Holds the level meter's per-column bar values and the audio word positions they measured, plus
 * the drawing and marker positions.
 */
#include "recorder/LevelMeterModel.h"

#include <algorithm>

LevelMeterModel::LevelMeterModel(int width, int height)
    : m_width(width)
    , m_height(height)
    , m_values(size_t(width / ColumnWidth + 1), 0.0f)
    , m_words(size_t(width / ColumnWidth + 1), 0)
{
}

void LevelMeterModel::clear()
{
    std::fill(m_values.begin(), m_values.end(), 0.0f);
    std::fill(m_words.begin(), m_words.end(), 0);
    meterX = ColumnWidth;
    meterColumn = 0;
    markerX = 0;
    markerShown = false;
    lastCutX = 0;
    cursorX = 0;
}

void LevelMeterModel::setColumn(int column, float value, qint64 word)
{
    m_values[size_t(column)] = value;
    m_words[size_t(column)] = word;
}

void LevelMeterModel::shiftWords(qint64 words)
{
    for (qint64& w : m_words) {
        // Positions before the shift become Dropped, and Dropped itself stays Dropped.
        w = w < words ? Dropped : w - words;
    }
}

int LevelMeterModel::lastDroppedX() const
{
    // Only columns already drawn are searched, newest first.
    for (int column = std::min(meterColumn, columnCount()) - 1; column >= 0; --column) {
        if (m_words[size_t(column)] == Dropped) {
            return (column + 1) * ColumnWidth;
        }
    }
    return 0;
}
