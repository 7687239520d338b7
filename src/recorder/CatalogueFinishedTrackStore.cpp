#include "recorder/CatalogueFinishedTrackStore.h"

#include "catalogue/Catalogue.h"
#include "platform/Clock.h"

CatalogueFinishedTrackStore::CatalogueFinishedTrackStore(
    Catalogue* catalogue, const QString& recordFolder, const Clock& clock)
    : m_catalogue(catalogue)
    , m_recordFolder(recordFolder)
    , m_clock(clock)
{
}

bool CatalogueFinishedTrackStore::begin(QString*)
{
    m_enteredId = 0;
    return true;
}

FinishedTrackStore::Result CatalogueFinishedTrackStore::enter(
    const TrackDetails& texts, const QString& baseName, qint64* id, QString* error)
{
    Catalogue::Recording recording;
    recording.interpret = texts.interpret;
    recording.titel = texts.titel;
    recording.album = texts.album;
    recording.jahr = texts.jahr;
    recording.genre = texts.genre;
    recording.baseName = baseName;
    recording.date = m_clock.now().date();
    Catalogue::EnterResult result;
    if (!m_catalogue->enterRecording(recording, &result, error)) {
        return Result::Failed;
    }
    if (result.alreadyRecorded) {
        return Result::AlreadyRecorded;
    }
    m_enteredId = result.id;
    *id = result.id;
    return Result::Entered;
}

bool CatalogueFinishedTrackStore::commit(QString*)
{
    m_enteredId = 0;
    return true;
}

void CatalogueFinishedTrackStore::rollback()
{
    if (m_enteredId > 0) {
        QString ignored;
        m_catalogue->DeleteCatalogueTrack(m_enteredId, m_recordFolder, &ignored);
    }
    m_enteredId = 0;
}
