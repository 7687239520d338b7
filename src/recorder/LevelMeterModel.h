#pragma once

#include <QtGlobal>

#include <vector>

// The scrolling level meter's columns in twips: one column of 20 twips per analysis step. A value is the
// top of the column's bar (0 at the top): 0 marks a cut (red), 1 near silence (white), above 1 a level
// (blue). Each column also remembers the word position of the audio it measured, so a mark on the meter
// becomes a cut at that audio.
class LevelMeterModel
{
public:
    static constexpr int ColumnWidth = 20;
    static constexpr int DefaultWidth = 6915;
    static constexpr int DefaultHeight = 1200;

    LevelMeterModel(int width = DefaultWidth, int height = DefaultHeight);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int columnCount() const { return int(m_values.size()); }

    void clear();

    float value(int column) const { return m_values[size_t(column)]; }
    qint64 word(int column) const { return m_words[size_t(column)]; }
    void setValue(int column, float value) { m_values[size_t(column)] = value; }
    void setColumn(int column, float value, qint64 word);
    // Moves every remembered word position back by `words` (the track store was split or dropped); a
    // column whose audio left the store becomes Dropped.
    void shiftWords(qint64 words);
    // Word position of a column whose audio belongs to a finished track and is no longer in the store.
    static constexpr qint64 Dropped = -1;
    // The right edge of the last drawn column whose audio was dropped, 0 when none: no mark at or before it.
    int lastDroppedX() const;

    int meterX = ColumnWidth; // right edge of the next column to draw
    int meterColumn = 0; // index of the next column
    int markerX = 0; // right edge of the column that carries the cut marker, 0 = none
    bool markerShown = false;
    int lastCutX = 0; // no manual mark before this
    int cursorX = 0; // the drag cursor's column edge, 0 = none

private:
    int m_width;
    int m_height;
    std::vector<float> m_values;
    std::vector<qint64> m_words;
};
