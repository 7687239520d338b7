/*
 * Turns a typed receiver address into a dotted IPv4 address, sending web-style forms through a
 * host-name lookup. It then packs the address and sends one ICMP echo, returning the round-trip
 * time or a negative status and reporting the same through PingReturn.
 */
#include "receiver/cPing.h"

#include "platform/IcmpEcho.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QStringList>

cPing::cPing(QObject* parent)
    : QObject(parent)
{
}

bool cPing::isWebAddress(const QString& address)
{
    const QString start = address.trimmed().toLower();
    return start.startsWith(QLatin1String("http")) || start.startsWith(QLatin1String("www."));
}

QString cPing::normaliseAddress(const QString& address)
{
    if (!isWebAddress(address))
        return address;
    const QString trimmed = address.trimmed();
    if (!trimmed.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return trimmed;
    const QString rest = trimmed.mid(7).trimmed();
    if (trimmed.startsWith(QLatin1String("http://www."), Qt::CaseInsensitive))
        return rest;
    return QStringLiteral("www.") + rest;
}

QString cPing::funcGetIPFromHostName(const QString& sHostName)
{
    QString name = sHostName;
    if (!name.startsWith(QLatin1String("www.")))
        name = normaliseAddress(name);
    if (name.trimmed().isEmpty())
        return {};
    // The lookup blocks until the resolver answers.
    const QHostInfo info = QHostInfo::fromName(name.trimmed());
    if (info.error() != QHostInfo::NoError)
        return {};
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

quint32 cPing::packAddress(const QString& dotted)
{
    const QStringList parts = dotted.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 packed = 0;
    for (int i = 3; i >= 0; --i) {
        bool ok = false;
        const uint part = parts.at(i).trimmed().toUInt(&ok);
        // Two hexadecimal digits per part: larger numbers cannot be packed.
        if (!ok || part > 255)
            return 0;
        packed = packed << 8 | part;
    }
    return packed;
}

long cPing::Ping(QString& szAddress)
{
    IcmpEcho echo;
    if (isWebAddress(szAddress))
        szAddress = funcGetIPFromHostName(normaliseAddress(szAddress));
    const quint32 packed = packAddress(szAddress);
    if (!echo.open()) {
        // Without an ICMP socket, PingReturn reports failure with 0 ms and Ping returns 0.
        emit PingReturn(szAddress, QStringLiteral("failure"), 0);
        return 0;
    }
    // The packed form has the first part in the lowest byte; the echo wants host byte order.
    const quint32 address
        = (packed & 0xff) << 24 | (packed >> 8 & 0xff) << 16 | (packed >> 16 & 0xff) << 8 | packed >> 24;
    IcmpEcho::Reply reply;
    const bool answered = echo.send(address, QByteArrayLiteral("Echo This"), int(m_pingTimeout), &reply);
    // A reply whose status is not Success still returns its round-trip time while PingReturn says
    // failure; no reply returns the negated status.
    const long result = answered ? long(reply.roundTripMs) : -long(reply.status);
    const QString status = answered && reply.status == IcmpEcho::Success ? QStringLiteral("success")
                                                                         : QStringLiteral("failure");
    emit PingReturn(szAddress, status, answered ? long(reply.roundTripMs) : 0);
    echo.close();
    return result;
}
