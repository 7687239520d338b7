/*
 * Reads the receiver's dialect from the first 1024 bytes of services.xml and bouquets.xml, using
 * case-insensitive substring tests that each set one flag. It also takes the encoding name
 * declared in the services text.
 */
#include "zapit/ZapitFormat.h"

ZapitFormat ZapitFormat::fromProbe(
    const QByteArray& services, bool hasMyServices, const QByteArray& bouquets, bool bouquetsFound)
{
    ZapitFormat format;
    format.flags = hasMyServices ? MyServices : 0;
    // The tests run on a lowercased copy. The encoding name is cut from the original bytes so it
    // keeps its case, and the offsets stay valid because lowercasing keeps the length.
    const QByteArray s = services.left(1024).toLower();
    if (s.contains("position="))
        format.flags |= Position;
    if (s.contains("inversion="))
        format.flags |= Inversion;
    if (s.contains("channel_nr="))
        format.flags |= ChannelNr;
    if (s.contains("<cable "))
        format.flags |= Cable;
    const qsizetype at = s.indexOf("encoding=");
    if (at >= 0) {
        // The name starts just after the opening quote and runs to the next quote.
        const qsizetype start = at + 10;
        const qsizetype end = services.indexOf('"', start);
        if (end > start)
            format.encoding = QString::fromLatin1(services.mid(start, end - start));
    }
    if (bouquetsFound) {
        const QByteArray b = bouquets.left(1024).toLower();
        if (b.contains("tsid="))
            format.flags |= Tsid;
        if (b.contains("sat_position="))
            format.flags |= SatPosition;
        if (b.contains("sat="))
            format.flags |= Sat;
    } else {
        // Without a bouquets.xml, Tsid and SatPosition are set as if the file had them, and Sat
        // stays off.
        format.flags |= Tsid | SatPosition;
    }
    return format;
}
