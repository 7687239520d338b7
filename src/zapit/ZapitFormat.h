#pragma once

#include <QByteArray>
#include <QString>

// The receiver's file dialect as the probe found it. The run's owner keeps the one it learned (ReceiverState)
// and passes it to every export; a default one stands for "never probed".
class ZapitFormat
{
public:
    enum Flag
    {
        Position = 1,
        Inversion = 2,
        ChannelNr = 4,
        MyServices = 8,
        Tsid = 16,
        SatPosition = 32,
        Sat = 64,
        Cable = 128,
    };

    int flags = 0;
    // Encoding name the receiver's services.xml declares; empty before any probe.
    QString encoding;

    bool has(Flag flag) const { return (flags & flag) != 0; }

    // The probe's reading of the first 1024 bytes of services.xml and bouquets.xml
    // (an empty `bouquets` with `bouquetsFound` false stands for a missing bouquets.xml).
    static ZapitFormat fromProbe(
        const QByteArray& services, bool hasMyServices, const QByteArray& bouquets, bool bouquetsFound);
};
