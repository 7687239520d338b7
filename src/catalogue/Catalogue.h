#pragma once

#include "catalogue/ArtistRow.h"

#include <QDate>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

class QSqlQuery;

// Every change to the catalogue tables Artist and mp3titel. A change of several statements runs in one
// transaction: it happens whole or not at all.
class Catalogue
{
public:
    // On the named connection; by default the shared one.
    explicit Catalogue(const QString& connectionName = QString());

    // A finished recording as the recorder hands it over; texts as typed (not escaped).
    struct Recording
    {
        QString interpret;
        QString titel;
        QString album;
        QString jahr;
        QString genre; // any form the genre parser reads; stored as "(n)"
        QString baseName; // the track file's name without folder and extension
        QDate date; // the day of the recording; today when not set
    };
    struct EnterResult
    {
        // The title is already recorded (it has a file): nothing was written, no file is to be written.
        bool alreadyRecorded = false;
        // The catalogue id of the new or reused row; it names the margin file.
        int id = 0;
    };
    // Enters a finished recording. False on a database error; then nothing has changed.
    bool enterRecording(const Recording& recording, EnterResult* result, QString* error = nullptr);

    // Takes a recording out: a row that stood for a collection title before goes back to being one,
    // any other row is deleted; the margin file "_<id>.wav" in recordFolder goes too. The track file
    // is the caller's.
    bool DeleteCatalogueTrack(int id, const QString& recordFolder, QString* error = nullptr);

    // The artist whose stored key is that of the (escaped) name; added when there is none.
    bool findOrAddArtist(
        const QString& escapedName, int* artistId, bool* added = nullptr, QString* error = nullptr);
    // Sorted by name as a German reader sorts (case and umlauts aside).
    bool artists(bool selectedOnly, QVector<ArtistRow>* rows, QString* error = nullptr);
    bool anyArtistSelected(bool* any, QString* error = nullptr);
    bool setArtistSelected(int artistId, bool selected, QString* error = nullptr);
    bool setAllArtistsSelected(bool selected, QString* error = nullptr);

    // The library's clean-up: removes collection and encoded titles and artists left without titles.
    bool cleanUp(QString* error = nullptr);

    // The wave editor and the encoding window.
    bool setEdited(int id, bool edited, QString* error = nullptr);
    // The track became an MP3 file: no track file any more, not edited, dated.
    bool markEncoded(int id, const QDate& date, QString* error = nullptr);
    struct TrackFields
    {
        int artistId = 0;
        QString titel; // as typed
        QString album; // "" keeps the stored album
        QString jahr; // "" keeps the stored year
        QString genre; // any form the genre parser reads; "" for none
    };
    bool saveTrackFields(int id, const TrackFields& fields, QString* error = nullptr);

    // The stored form of a date.
    static QString isoDate(const QDate& date);

    // Test seam: the n-th statement from now on fails (0: none fails).
    void setFailingStatement(int n)
    {
        m_failingStatement = n;
        m_statements = 0;
    }

    // Runs sql with values on this catalogue's connection, counting it for the test seam.
    bool exec(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error);
    // Runs work inside one transaction; commits when it returns true, rolls back otherwise.
    bool inTransaction(const std::function<bool(QString*)>& work, QString* error);
    QString connectionName() const { return m_connection; }

private:
    QString m_connection;
    int m_failingStatement = 0;
    int m_statements = 0;
};
