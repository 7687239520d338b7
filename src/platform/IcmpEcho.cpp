/*
 * Sends one ICMP echo request over IPv4 and waits for its reply. open prefers an unprivileged
 * datagram ping socket and falls back to a raw one, remembering which in m_raw. send builds the
 * packet with its checksum, sends it, and reads answers until its own reply arrives or the timeout
 * runs out. It fills a Reply with a status, the round-trip time and the echoed data. close
 * releases the socket so that open can make a new one.
 */
#include "platform/IcmpEcho.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Computes a ones'-complement sum of big-endian 16-bit words, with an odd last byte padded by a
// zero, folds the carries back in, then inverts the result. E.g. a sum of 0x1FFFE folds to 0xFFFF
// and gives 0.
quint16 checksum(const QByteArray& bytes)
{
    quint32 sum = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    qsizetype n = bytes.size();
    for (; n > 1; p += 2, n -= 2)
        sum += quint32(p[0] << 8 | p[1]);
    if (n == 1)
        sum += quint32(p[0] << 8);
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

quint32 statusFromErrno(int error)
{
    switch (error) {
    case ENETUNREACH:
        return IcmpEcho::DestNetUnreachable;
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNREFUSED:
        return IcmpEcho::DestHostUnreachable;
    default:
        return IcmpEcho::GeneralFailure;
    }
}
} // namespace

bool IcmpEcho::open()
{
    if (m_fd >= 0)
        return true;
    // SOCK_CLOEXEC keeps the socket out of child processes.
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    m_raw = false;
    if (m_fd < 0) {
        // Ping sockets are not allowed for this group (net.ipv4.ping_group_range): root may go raw.
        m_fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        m_raw = true;
    }
    return m_fd >= 0;
}

void IcmpEcho::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool IcmpEcho::send(quint32 address, const QByteArray& payload, int timeoutMs, Reply* reply)
{
    *reply = Reply();
    if (address == 0) {
        // Linux would deliver an echo to 0.0.0.0 to this computer: refuse it as the helper library does.
        reply->status = BadDestination;
        return false;
    }
    if (m_fd < 0)
        return false;

    const quint16 identifier = quint16(::getpid() & 0xffff);
    const quint16 sequence = ++m_sequence;
    QByteArray packet(int(sizeof(icmphdr)), '\0');
    auto* header = reinterpret_cast<icmphdr*>(packet.data());
    header->type = ICMP_ECHO;
    header->code = 0;
    header->un.echo.id = htons(identifier);
    header->un.echo.sequence = htons(sequence);
    packet.append(payload);
    // The checksum covers header and payload while the checksum field is still zero from the
    // zero-filled packet.
    const quint16 sum = checksum(packet);
    // append may have moved the buffer, so the header pointer is taken again before the checksum
    // is written.
    header = reinterpret_cast<icmphdr*>(packet.data());
    header->checksum = htons(sum);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    // address is in host byte order; htonl turns it into network order.
    target.sin_addr.s_addr = htonl(address);
    QElapsedTimer clock;
    clock.start();
    if (::sendto(m_fd, packet.constData(), size_t(packet.size()), 0, reinterpret_cast<sockaddr*>(&target),
            sizeof target)
        < 0) {
        reply->status = statusFromErrno(errno);
        return false;
    }

    for (;;) {
        // The remaining time counts from before sendto, so skipped packets and interrupted waits
        // do not extend the timeout.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            reply->status = TimedOut;
            return false;
        }
        pollfd waiting{m_fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0) {
            reply->status = TimedOut;
            return false;
        }
        char buffer[1500];
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n
            = ::recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            reply->status = statusFromErrno(errno);
            return false;
        }
        // Replies from other hosts are skipped, and the loop keeps waiting within the same limit.
        if (from.sin_addr.s_addr != target.sin_addr.s_addr)
            continue;
        qsizetype offset = 0;
        if (m_raw) {
            // Raw sockets see the IP header, and every ICMP packet of the host.
            if (n < qsizetype(sizeof(iphdr)))
                continue;
            // ihl counts 32-bit words, so an IP header without options, ihl 5, gives an offset of
            // 20 bytes.
            offset = reinterpret_cast<const iphdr*>(buffer)->ihl * 4;
        }
        if (n - offset < qsizetype(sizeof(icmphdr)))
            continue;
        icmphdr answer;
        std::memcpy(&answer, buffer + offset, sizeof answer);
        if (answer.type != ICMP_ECHOREPLY || ntohs(answer.un.echo.sequence) != sequence)
            continue;
        // The kernel chooses the identifier of a ping socket; only the raw path can check it.
        if (m_raw && ntohs(answer.un.echo.id) != identifier)
            continue;
        reply->status = Success;
        reply->roundTripMs = quint32(clock.elapsed());
        // The data is whatever follows the ICMP header in the received packet.
        reply->data = QByteArray(buffer + offset + sizeof(icmphdr), n - offset - qsizetype(sizeof(icmphdr)));
        return true;
    }
}
