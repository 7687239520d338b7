#pragma once

#include <QString>
#include <QStringList>

// The texts that show how many tracks have been recorded: the tray tip, the caption of the minimised
// window and the status line.
namespace RecorderStatus {

// The tip holds at most 63 characters (the notification area's limit).
inline constexpr int TipLength = 63;

// Recordings that still have their track file; -1 when the catalogue cannot be read.
int tracksWithFile(const QString& connectionName = QString());

QString tipText(int tracks, bool inTrack, const QString& artist, const QString& title);
// While encoding: "Kanalwerk", a line feed, the encoding message and position.
QString encodingTip(const QString& position);
QString minimisedCaption(int tracks);
// "Aufgenommene Titel: n – Freier Speicher: m MByte"; freeBytes < 0 leaves the space out.
QString reportText(int tracks, qint64 freeBytes);
// The status after Stop: how many tracks were kept, where, and their names (the first few).
QString stopSummary(const QStringList& names, const QString& folder);
// Free bytes on the drive that holds the folder, -1 when unknown.
qint64 freeBytes(const QString& folder);

} // namespace RecorderStatus
