/*
 * Builds a test catalogue holding three tracks by "Band". Each track is a sox stereo tone of head,
 * track and tail frames, written to disk by the recorder's own writer. Each written track is kept
 * as a Made record, which holds the catalogue id, the wav path and every byte written. After that,
 * setUp creates an EncodingList and a frmVBLame window on it, attaches the wave editor and loads
 * the window. Tests find a track's bytes by list row through atRow.
 */
#pragma once

#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingState.h"
#include "encoding/LameTrackEncoder.h"
#include "gui/audio/frmWaveEdit.h"
#include "gui/encoding/frmVBLame.h"
#include "tests/audio/AudioFixture.h"
#include "tests/catalogue/RecordedTracks.h"
#include "tests/support/SoundFiles.h"

#include <QDir>
#include <QProcess>

#include <memory>

// Three recorded tracks of one artist with margins (sox-made tones written by the recorder's writer),
// in a fresh catalogue, with the encoding window loaded on them.
class WaveEditFixture
{
public:
    // At 22050 frames per second, Head and Tail are half a second each and Track is two seconds.
    static constexpr quint32 Rate = 22050;
    static constexpr qint32 Head = 11025; // frames
    static constexpr qint32 Track = 44100;
    static constexpr qint32 Tail = 11025;

    struct Made
    {
        int id = 0;
        QString wav;
        QByteArray all; // head, track and tail as written
    };

    // Returns false and fills error at the first failing step.
    bool setUp(QString* error)
    {
        m_db = std::make_unique<RecordedTracks>();
        if (!m_db->ok()) {
            *error = m_db->error();
            return false;
        }
        m_rec = m_db->rec();
        const QStringList titles = {QStringLiteral("Eins"), QStringLiteral("Zwei"), QStringLiteral("Drei")};
        const int tones[] = {330, 440, 550};
        const AudioFormat f = AudioFixture::format(Rate, 2, 16);
        for (int k = 0; k < titles.size(); ++k) {
            const QString baseName = QStringLiteral("Band - ") + titles.at(k);
            const int id = RecordedTracks::enter(QStringLiteral("Band"), titles.at(k), baseName, error);
            if (id <= 0) {
                return false;
            }
            const QByteArray pcm = tone(tones[k], Head + Track + Tail);
            // 2 channels of 16 bits give 4 bytes per frame, so the slices sit at byte offsets
            // Head*4 = 44100 and (Head+Track)*4 = 220500.
            if (pcm.size() != qsizetype(Head + Track + Tail) * 4) {
                *error = QStringLiteral("sox made no tone");
                return false;
            }
            if (!AudioFixture::writeTrack(m_rec, id, baseName, f, pcm.left(Head * 4),
                    pcm.mid(Head * 4, Track * 4), pcm.mid((Head + Track) * 4), error)) {
                return false;
            }
            // The path is the record folder plus the base name plus .wav.
            m_made.append({id, m_rec + u'/' + baseName + QStringLiteral(".wav"), pcm});
        }
        m_list = std::make_unique<EncodingList>();
        m_window = std::make_unique<frmVBLame>(m_list.get(), LameTrackEncoder::encoder(), m_encoding);
        frmWaveEdit::attachTo(m_window.get());
        return m_window->load(error);
    }

    // The window, which was built on the list and the encoding state, is destroyed first, then the
    // list, then the catalogue.
    ~WaveEditFixture()
    {
        m_window.reset();
        m_list.reset();
        m_db.reset();
    }

    // Two sweeps, one per channel, with a swelling level: a stereo tone whose stretches never repeat.
    static QByteArray tone(int hz, qint32 frames)
    {
        // Cut to exactly frames*4 bytes; if sox makes fewer, the size check in setUp catches it.
        return SoundFiles::soxSynth(Rate, 2, double(frames) / Rate,
            {QStringLiteral("sine"), QStringLiteral("%1-%2").arg(hz).arg(hz * 5), QStringLiteral("sine"),
                QStringLiteral("%1-%2").arg(hz * 3 / 2).arg(hz * 4), QStringLiteral("tremolo"),
                QStringLiteral("1.7"), QStringLiteral("90"), QStringLiteral("vol"), QStringLiteral("0.7")})
            .left(qsizetype(frames) * 4);
    }

    QString rec() const { return m_rec; }
    const QVector<Made>& made() const { return m_made; }
    frmVBLame* window() const { return m_window.get(); }
    EncodingList* list() const { return m_list.get(); }
    CatalogueFixture& db() const { return *m_db; }
    // The made track shown in row `row` of the encoding list.
    const Made& atRow(int row) const
    {
        // Falls back to the first made track when no track matches the row's id.
        for (const Made& m : m_made) {
            if (m.id == m_list->row(row).id) {
                return m;
            }
        }
        return m_made.first();
    }

private:
    std::unique_ptr<RecordedTracks> m_db;
    std::unique_ptr<EncodingList> m_list;
    EncodingState m_encoding;
    std::unique_ptr<frmVBLame> m_window;
    QString m_rec;
    QVector<Made> m_made;
};
