/*
 * Runs the catalogue's database work on one named SQL connection: entering recordings, deleting
 * tracks with their margin files, listing and selecting artists, clean-up, and saving a track's
 * fields. Every statement goes through exec, which can be set to fail at a chosen statement count
 * and otherwise hands over to Database::exec. Work of several statements (entering a recording,
 * clean-up) runs inside inTransaction, so a failure part-way leaves nothing behind. Texts are
 * trimmed, escaped and cut to their column widths before they are stored, and empty optional texts
 * are bound as nulls.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueGenre.h"
#include "catalogue/CatalogueSql.h"
#include "catalogue/CatalogueText.h"
#include "catalogue/CatalogueTexts.h"
#include "db/Database.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {
// A null for an empty optional text: the columns refuse "".
QVariant optionalText(const QString& text)
{
    // The QVariant has the string type but no value, so it binds as a typed null rather than an
    // empty string.
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// Titles are the same when their keys are; a title without a key (punctuation only, a script outside
// Latin-1) is the same only as the same stored text.
bool sameTitle(const QString& storedA, const QString& storedB)
{
    // Only storedA's key decides the mode: with no key, "!!!" matches only "!!!" and not "...",
    // even though neither has a key.
    const QString keyA = SearchKey(storedA);
    if (keyA.isEmpty())
        return storedA == storedB;
    return keyA == SearchKey(storedB);
}
} // namespace

// An empty name selects Database's shared connection; the connection is looked up by name on each
// call and is not opened here.
Catalogue::Catalogue(const QString& connectionName)
    : m_connection(connectionName.isEmpty() ? Database::SharedConnectionName : connectionName)
{
}

QString Catalogue::isoDate(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

bool Catalogue::exec(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    // The counter moves only while a failing statement is set. With m_failingStatement 3, the
    // first two calls run, the third fails with the injected message, and later calls run again
    // because the counter has passed 3.
    if (m_failingStatement > 0 && ++m_statements == m_failingStatement) {
        if (error)
            *error = QStringLiteral("Injected failure at statement %1").arg(m_statements);
        return false;
    }
    return Database::exec(query, sql, values, error);
}

bool Catalogue::inTransaction(const std::function<bool(QString*)>& work, QString* error)
{
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    // The work writes its own reason into error; the rollback undoes whatever statements it had
    // already run.
    if (!work(error)) {
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        if (error)
            *error = db.lastError().text();
        // A commit that fails still leaves the transaction open, so it is rolled back before
        // returning.
        db.rollback();
        return false;
    }
    return true;
}

bool Catalogue::findOrAddArtist(const QString& escapedName, int* artistId, bool* added, QString* error)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Artists are found by their stored key, not by the name, so two names with the same key
    // resolve to one artist row.
    const QString key = StoredArtistKey(escapedName);
    if (added)
        *added = false;
    QSqlQuery find(db);
    if (!exec(find, CatalogueSql::FindArtistByKey, {key}, error))
        return false;
    if (find.next()) {
        *artistId = find.value(0).toInt();
        return true;
    }
    QSqlQuery insert(db);
    // A new artist is stored with its name cut to 50 characters, not selected, and with the key
    // that later lookups use.
    if (!exec(insert, CatalogueSql::InsertArtist, {CutText(escapedName, 50), false, key}, error))
        return false;
    *artistId = insert.lastInsertId().toInt();
    if (added)
        *added = true;
    return true;
}

bool Catalogue::enterRecording(const Recording& recording, EnterResult* result, QString* error)
{
    const QString interpret = recording.interpret.trimmed();
    const QString titel = recording.titel.trimmed();
    const QString album = CutText(recording.album.trimmed(), 50);
    const QString jahr = CutText(recording.jahr.trimmed(), 20);
    const QString genre = CatalogueGenre::normalised(recording.genre);
    // A recording without a valid date is entered with today's date.
    const QString created = isoDate(recording.date.isValid() ? recording.date : QDate::currentDate());
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);

    EnterResult outcome;
    const bool ok = inTransaction(
        [&](QString* reason) {
            int artistId = 0;
            // An empty interpret leaves artistId at 0 and does not touch the artist table.
            if (!interpret.isEmpty()
                && !findOrAddArtist(EscapeCatalogueText(interpret), &artistId, nullptr, reason))
                return false;

            int rowId = 0;
            if (!interpret.isEmpty() && !titel.isEmpty()) {
                QSqlQuery titles(db);
                if (!exec(titles, CatalogueSql::TitlesOfArtist, {artistId}, reason))
                    return false;
                const QString storedTitel = EscapeCatalogueText(titel);
                // Rows of the artist are compared by title key and album. The first match that
                // already has a value in column 3 means the track is recorded: the transaction
                // commits with outcome.id 0, though an artist added above stays.
                while (titles.next()) {
                    // An album that is null and an empty album are the same album.
                    if (!sameTitle(titles.value(1).toString(), storedTitel)
                        || titles.value(2).toString() != album)
                        continue;
                    if (!titles.value(3).toString().isEmpty()) {
                        outcome.alreadyRecorded = true;
                        return true;
                    }
                    rowId = titles.value(0).toInt();
                    break;
                }
                // Releases the result set before the next statement runs on the same connection.
                titles.finish();
                if (rowId > 0) {
                    QSqlQuery reuse(db);
                    // An existing catalogue row for this title and album takes the recording's
                    // base name instead of getting a new row.
                    if (!exec(reuse, CatalogueSql::ReuseCollectionTitle, {recording.baseName, rowId}, reason))
                        return false;
                } else {
                    QSqlQuery insert(db);
                    if (!exec(insert, CatalogueSql::InsertRecording,
                            {artistId, storedTitel, optionalText(album), optionalText(jahr),
                                optionalText(genre), recording.baseName, created},
                            reason))
                        return false;
                    rowId = insert.lastInsertId().toInt();
                }
            } else {
                // Without both interpret and title, the recording is stored under artist 0 with
                // the title "?".
                QSqlQuery insert(db);
                if (!exec(insert, CatalogueSql::InsertRecording,
                        {0, QStringLiteral("?"), optionalText(album), optionalText(jahr), optionalText(genre),
                            recording.baseName, created},
                        reason))
                    return false;
                rowId = insert.lastInsertId().toInt();
            }
            outcome.id = rowId;
            return true;
        },
        error);
    // The result is written only when the whole transaction committed.
    if (ok && result)
        *result = outcome;
    return ok;
}

bool Catalogue::DeleteCatalogueTrack(int id, const QString& recordFolder, QString* error)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery open(db);
    if (!exec(open, CatalogueSql::OpenTitle, {id}, error))
        return false;
    if (open.next()) {
        // Column 1 of the open title chooses the action: true releases the recording, false
        // deletes the title. An ID with no row changes nothing here, but the margin file is still
        // handled.
        const bool dupl = open.value(1).toBool();
        open.finish();
        QSqlQuery change(db);
        if (!exec(change, dupl ? CatalogueSql::ReleaseRecording : CatalogueSql::DeleteTitle, {id}, error))
            return false;
    }
    // The margin file "_<id>.wav" is removed when present. A missing file is not an error, and an
    // empty folder skips this step.
    const QString margin = QDir(recordFolder).filePath(QStringLiteral("_%1.wav").arg(id));
    if (!recordFolder.isEmpty() && QFile::exists(margin) && !QFile::remove(margin)) {
        if (error)
            *error = CatalogueTexts::cannotDeleteFile(margin);
        return false;
    }
    return true;
}

bool Catalogue::artists(bool selectedOnly, QVector<ArtistRow>* rows, QString* error)
{
    rows->clear();
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!exec(query, selectedOnly ? CatalogueSql::ListSelectedArtists : CatalogueSql::ListArtists, {}, error))
        return false;
    while (query.next())
        rows->append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toBool(),
            query.value(3).toString()});
    // Names as a German reader sorts them: case and umlauts do not push a name to the end.
    QCollator collator{QLocale(QLocale::German, QLocale::Germany)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(rows->begin(), rows->end(), [&collator](const ArtistRow& a, const ArtistRow& b) {
        return collator.compare(a.interpret, b.interpret) < 0;
    });
    return true;
}

bool Catalogue::anyArtistSelected(bool* any, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!exec(query, CatalogueSql::AnyArtistSelected, {}, error))
        return false;
    *any = query.next();
    return true;
}

bool Catalogue::setArtistSelected(int artistId, bool selected, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return exec(query, CatalogueSql::SetArtistSelected, {selected, artistId}, error);
}

bool Catalogue::setAllArtistsSelected(bool selected, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return exec(query, CatalogueSql::SetAllArtistsSelected, {selected}, error);
}

bool Catalogue::cleanUp(QString* error)
{
    const QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return inTransaction(
        [&](QString* reason) {
            // The three clean-ups run in this order in one transaction; a failure in any of them
            // rolls back all three.
            for (const QString& sql : {CatalogueSql::CleanUpTitles, CatalogueSql::CleanUpDuplicateMarks,
                     CatalogueSql::CleanUpArtists}) {
                QSqlQuery query(db);
                if (!exec(query, sql, {}, reason))
                    return false;
            }
            return true;
        },
        error);
}

bool Catalogue::setEdited(int id, bool edited, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return exec(query, CatalogueSql::SetEdited, {edited, id}, error);
}

bool Catalogue::markEncoded(int id, const QDate& date, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return exec(query, CatalogueSql::MarkEncoded, {isoDate(date), id}, error);
}

bool Catalogue::saveTrackFields(int id, const TrackFields& fields, QString* error)
{
    // A title that is empty after trimming is saved as "?", the same placeholder enterRecording
    // uses.
    const QString titel = EscapeCatalogueText(fields.titel.trimmed());
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    return exec(query, CatalogueSql::SaveTrackFields,
        {optionalText(CatalogueGenre::normalised(fields.genre)), fields.artistId,
            titel.isEmpty() ? QStringLiteral("?") : titel, optionalText(CutText(fields.album.trimmed(), 50)),
            optionalText(CutText(fields.jahr.trimmed(), 20)), id},
        error);
}
