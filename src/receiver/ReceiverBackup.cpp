/*
 * Keeps dated copies of the receiver's channel files under the program folder's backups folder.
 * fetch picks a free timestamp name and downloads into a dot-prefixed sibling through download. It
 * then renames that folder into place and prunes. list recognises backups by the timestamp at the
 * start of a folder name, and prune deletes from the front of that name-ordered list.
 */
#include "receiver/ReceiverBackup.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/FtpTransfer.h"
#include "receiver/ReceiverTexts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {
// Zero-padded with the largest unit first, so name order follows time order. Its 19 characters
// match the length of a formatted stamp.
const QString Pattern = QStringLiteral("yyyy-MM-dd_HH-mm-ss");
} // namespace

QString ReceiverBackup::folder()
{
    return AppState::AppFolder() + QStringLiteral("/backups");
}

QStringList ReceiverBackup::list()
{
    QStringList names;
    const QStringList entries = QDir(folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // left(19) reads only the stamp, so a name with a "_2" suffix still counts as a backup.
    for (const QString& name : entries) {
        // Folders still being filled start with a dot and are no backups yet.
        if (QDateTime::fromString(name.left(Pattern.size()), Pattern).isValid())
            names << name;
    }
    return names;
}

bool ReceiverBackup::download(ReceiverState& receiver, const QString& target, QString* error)
{
    const QString zapit = Settings::read(SettingsKeys::Login, SettingsKeys::Pfad);
    for (const QString& name : {QStringLiteral("services.xml"), QStringLiteral("bouquets.xml")}) {
        if (!FtpTransfer(receiver, target + QLatin1Char('/') + name, zapit + name, FtpMode::Get)) {
            if (error)
                *error = ReceiverTexts::backupFailed(name);
            return false;
        }
    }
    // The downloads end in ".tmp" (and myservices.xml comes with services.xml); the backup keeps the names.
    const QStringList loaded = QDir(target).entryList({QStringLiteral("*.xml.tmp")}, QDir::Files);
    for (const QString& name : loaded) {
        // chopped(4) drops ".tmp", so "services.xml.tmp" becomes "services.xml". A failed rename,
        // such as one blocked by an existing file, ends the download with an error.
        if (!QFile::rename(target + QLatin1Char('/') + name, target + QLatin1Char('/') + name.chopped(4))) {
            if (error)
                *error = ReceiverTexts::backupFailed(name);
            return false;
        }
    }
    return true;
}

bool ReceiverBackup::fetch(ReceiverState& receiver, QString* created, QString* error)
{
    QString name = QDateTime::currentDateTime().toString(Pattern);
    const QString base = folder();
    // Two uploads within one second get their own backups.
    for (int n = 2; QFileInfo::exists(base + QLatin1Char('/') + name); ++n)
        name = QDateTime::currentDateTime().toString(Pattern) + QStringLiteral("_%1").arg(n);
    const QString incoming = base + QStringLiteral("/.") + name;
    // Clears anything left under the same name by an interrupted run before the folder is created.
    QDir(incoming).removeRecursively();
    if (!QDir().mkpath(incoming)) {
        if (error)
            *error = ReceiverTexts::backupFailed(incoming);
        return false;
    }
    if (!download(receiver, incoming, error)) {
        // A partial download never stays behind.
        QDir(incoming).removeRecursively();
        return false;
    }
    // Complete only now: the backup appears under its name in one step.
    const QString done = base + QLatin1Char('/') + name;
    if (!QDir().rename(incoming, done)) {
        QDir(incoming).removeRecursively();
        if (error)
            *error = ReceiverTexts::backupFailed(done);
        return false;
    }
    prune();
    if (created)
        *created = done;
    return true;
}

void ReceiverBackup::prune()
{
    QStringList names = list();
    // With Kept at 20 and 23 backups, the three oldest names are removed.
    while (names.size() > Kept)
        QDir(folder() + QLatin1Char('/') + names.takeFirst()).removeRecursively();
}
