#pragma once

#include <QString>

class ReceiverState;

enum class FtpMode
{
    Get,
    Put,
    Probe
};

// Moves one zapit file between the program folder and the receiver by passive FTP (libcurl),
// or probes the dialect of the receiver's files (FormatFlags, XmlDeclaration of `receiver`).
// remotePath is a folder with trailing "/" followed by a file name. services.xml, bouquets.xml,
// satellites.xml and cables.xml are fetched to localPath + ".tmp". The first transfer of a run
// checks the receiver over telnet. Every failure has been shown to the user when it returns false.
bool FtpTransfer(ReceiverState& receiver, const QString& localPath, const QString& remotePath, FtpMode mode);

// Probe flags from the first bytes of services.xml and bouquets.xml (bouquets empty: missing).
int probeServiceFlags(const QByteArray& services);
int probeBouquetFlags(const QByteArray* bouquets);
// The export's XML declaration after the encoding that services.xml declares.
QString probeXmlDeclaration(const QByteArray& services);
