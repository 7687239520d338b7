#pragma once

#include <QByteArray>
#include <QtGlobal>

// One ICMP echo request and its reply, blocking for at most the time limit. Uses an unprivileged
// ping socket (SOCK_DGRAM, IPPROTO_ICMP) and falls back to a raw socket, which needs root.
// Status values are those of the classic ICMP helper library, so that callers can report them.
class IcmpEcho
{
public:
    enum Status : quint32
    {
        Success = 0,
        DestNetUnreachable = 11002,
        DestHostUnreachable = 11003,
        TimedOut = 11010,
        BadDestination = 11018,
        GeneralFailure = 11050,
    };

    struct Reply
    {
        quint32 status = GeneralFailure;
        quint32 roundTripMs = 0;
        QByteArray data; // the echoed payload
    };

    // False when no ICMP socket could be opened (the helper library could not start).
    bool open();
    void close();
    ~IcmpEcho() { close(); }

    // `address` is an IPv4 address in host byte order; 0 is refused without sending anything.
    // True when a reply came back (whatever its status).
    bool send(quint32 address, const QByteArray& payload, int timeoutMs, Reply* reply);

private:
    int m_fd = -1;
    bool m_raw = false;
    quint16 m_sequence = 0;
};
