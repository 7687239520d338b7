#pragma once

#include "catalogue/Catalogue.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "platform/AudioFormat.h"
#include "recorder/WriteTrackFiles.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QDir>

#include <span>

// A fresh catalogue whose settings name a record folder ("rec") and an MP3 folder ("mp3") below the test's
// folder, and recorded tracks put into it as the recorder leaves them: a catalogue row and the WAV files.
class RecordedTracks : public CatalogueFixture
{
public:
    RecordedTracks()
        : m_rec(path() + QStringLiteral("/rec"))
        , m_target(path() + QStringLiteral("/mp3"))
    {
        QDir().mkpath(m_rec);
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3RecordDir, m_rec);
        Settings::write(SettingsKeys::Local, SettingsKeys::Mp3SaveDir, m_target);
    }

    QString rec() const { return m_rec; }
    QString target() const { return m_target; }

    // Enters a recording of `interpret` and `titel` named `baseName` into the catalogue; its id, 0 on
    // failure.
    static int enter(
        const QString& interpret, const QString& titel, const QString& baseName, QString* error = nullptr)
    {
        Catalogue::Recording r;
        r.interpret = interpret;
        r.titel = titel;
        r.baseName = baseName;
        return enter(r, error);
    }
    static int enter(const Catalogue::Recording& recording, QString* error = nullptr)
    {
        Catalogue::EnterResult result;
        return Catalogue().enterRecording(recording, &result, error) ? result.id : 0;
    }

    // The track file of entered recording `id` and its margins, written by the recorder's writer.
    bool writeTrack(int id, const QString& baseName, const AudioFormat& format, std::span<const qint16> track,
        QString* error, std::span<const qint16> tail = {}, std::span<const qint16> head = {}) const
    {
        return WriteTrackFiles(m_rec, id, baseName, format, track, tail, head, error);
    }

private:
    QString m_rec;
    QString m_target;
};
