#pragma once

#include <QObject>
#include <QString>

// Pings the receiver once with an ICMP echo and reports the outcome as PingReturn.
class cPing : public QObject
{
    Q_OBJECT

public:
    explicit cPing(QObject* parent = nullptr);

    long pingTimeout() const { return m_pingTimeout; }
    void setPingTimeout(long milliseconds) { m_pingTimeout = milliseconds; }

    // Roundtrip time in ms when a reply came, else the negative reply status (0: no ICMP socket).
    // szAddress is normalised in place.
    long Ping(QString& szAddress);

    // First IPv4 address of a host name in dotted form, or empty text.
    static QString funcGetIPFromHostName(const QString& sHostName);
    // Address forms beginning with "http" or "www.": the "http" ones lose their first seven
    // characters and get "www." in front unless they began with "http://www.". Others unchanged.
    static QString normaliseAddress(const QString& address);
    // True when normaliseAddress would change the address or it needs a lookup.
    static bool isWebAddress(const QString& address);
    // Four dotted parts packed with the fourth part most significant; 0 for anything else.
    static quint32 packAddress(const QString& dotted);

signals:
    void PingReturn(const QString& ipAddress, const QString& successStatus, long roundTripMilliseconds);

private:
    long m_pingTimeout = 1000;
};
