/*
 * Implements a socket object on top of non-blocking IPv4 handles and Qt socket notifiers. Each
 * object holds at most one handle, and its ownership is recorded in a shared SocketRegistry. TCP
 * moves from Closed through resolving and connecting to Connected, or from Closed or Open to
 * Listening; UDP moves from Closed to Open. Readable and writable notifications drive several
 * jobs: buffering received bytes, finishing connects, accepting and flushing the send buffer.
 * Failures either come back as a RaisedError or go out through the Error signal and a prompt.
 * Incoming connections wait as pending temporary objects in the registry until Accept claims them
 * during ConnectionRequest.
 */
#include "receiver/CSocketMaster.h"

#include "core/ConsolePrompt.h"
#include "receiver/SocketRegistry.h"

#include <QDateTime>
#include <QHash>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Error numbers known to errorText. RaisedError and the Error signal carry these numbers, never
// raw errno values.
constexpr int ErrWrongState = 40006;
constexpr int ErrArgument = 40014;
constexpr int ErrVariantType = 40018;
constexpr int ErrInvalidOperation = 40020;
constexpr int ErrWouldBlock = 10035;
constexpr int ErrMessageTooLong = 10040;
constexpr int ErrAddressFamily = 10047;
constexpr int ErrCannotAssign = 10049;
constexpr int ErrHostNotFound = 11001;
constexpr int ErrNoRecovery = 11003;
// 65535 minus the 20-byte IPv4 header and the 8-byte UDP header: the largest IPv4 UDP payload. UDP
// sockets use it as both read and send size.
constexpr qint64 LargestDatagram = 65507;

QString dotted(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

bool parseDotted(const QString& text, in_addr* out)
{
    // Only the strict dotted form is accepted. Names and empty text return false, which callers
    // take as the cue to resolve by name.
    return inet_pton(AF_INET, text.toLatin1().constData(), out) == 1;
}

// A port given as a variant: 40018 when not a number, 40014 outside [low, 65535].
int checkPort(const QVariant& port, long low, long* value)
{
    bool ok = false;
    const qlonglong n = port.toLongLong(&ok);
    // A bool variant converts to 0 or 1, so it is refused by type before the range check. Example:
    // the text "8080" passes; 70000 gives ErrArgument; with low 1, port 0 gives ErrArgument.
    if (!ok || port.metaType().id() == QMetaType::Bool)
        return ErrVariantType;
    if (n < low || n > 65535)
        return ErrArgument;
    *value = long(n);
    return 0;
}

// Bytes of a value in memory order, as the classic types are laid out.
std::optional<QByteArray> toBytes(const QVariant& data)
{
    // raw copies a value's bytes in host order, so the sent layout follows the machine's byte
    // order.
    auto raw
        = [](const auto& value) { return QByteArray(reinterpret_cast<const char*>(&value), sizeof value); };
    switch (data.metaType().id()) {
    case QMetaType::QString:
        return data.toString().toLatin1();
    case QMetaType::QByteArray:
        return data.toByteArray();
    case QMetaType::Bool:
        // True is sent as the 16-bit value -1, false as 0.
        return raw(qint16(data.toBool() ? -1 : 0));
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return raw(quint8(data.toUInt()));
    case QMetaType::Short:
    case QMetaType::UShort:
        return raw(qint16(data.toInt()));
    case QMetaType::Int:
    case QMetaType::UInt:
        return raw(qint32(data.toInt()));
    case QMetaType::Float:
        return raw(data.toFloat());
    case QMetaType::Double:
        return raw(data.toDouble());
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return raw(qint64(data.toLongLong()));
    case QMetaType::QDateTime: {
        // OLE date: days since 1899-12-30 as a double.
        const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
        // Example: 1900-01-01 00:00 lies two days after the epoch and gives 2.0; noon on that day
        // gives 2.5.
        return raw(double(epoch.msecsTo(data.toDateTime())) / 86400000.0);
    }
    default:
        // Any other type gives nullopt, which SendData reports as ErrVariantType.
        return std::nullopt;
    }
}

// Size of a fixed type, 0 for text and byte arrays, -1 for types that are not supported.
int fixedSize(int type)
{
    // Must match toBytes and fromBytes: receive uses this size to decide whether enough bytes wait
    // for a fixed type.
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return 0;
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UShort:
        return 2;
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return 1;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
        return 4;
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::QDateTime:
        return 8;
    default:
        return -1;
    }
}

QVariant fromBytes(int type, const QByteArray& bytes)
{
    // memcpy reads a typed value from byte-array storage that may not be aligned for that type.
    auto get = [&bytes](auto value) {
        std::memcpy(&value, bytes.constData(), sizeof value);
        return value;
    };
    switch (type) {
    case QMetaType::QString:
        return QString::fromLatin1(bytes);
    case QMetaType::QByteArray:
        return bytes;
    case QMetaType::Bool:
        // Any nonzero 16-bit value reads as true, so the -1 written by toBytes comes back as true.
        return get(qint16(0)) != 0;
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
        return QVariant::fromValue(get(quint8(0)));
    case QMetaType::Short:
    case QMetaType::UShort:
        return QVariant::fromValue(get(qint16(0)));
    case QMetaType::Int:
    case QMetaType::UInt:
        return QVariant::fromValue(get(qint32(0)));
    case QMetaType::Float:
        return QVariant::fromValue(get(0.0f));
    case QMetaType::Double:
        return QVariant::fromValue(get(0.0));
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return QVariant::fromValue(get(qint64(0)));
    case QMetaType::QDateTime: {
        const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
        // Fractions of a day become milliseconds; the cast drops anything below one millisecond.
        return epoch.addMSecs(qint64(get(0.0) * 86400000.0));
    }
    default:
        return {};
    }
}
} // namespace

CSocketMaster::CSocketMaster(SocketRegistry& registry, QObject* parent)
    : QObject(parent)
    , m_registry(registry)
{
}

CSocketMaster::~CSocketMaster()
{
    // Outstanding host lookups are aborted first. A handle adopted by Accept (m_accepted) is
    // released but not closed; a handle this object created is closed.
    cancelLookups();
    if (m_fd >= 0) {
        m_registry.release(m_fd, this);
        m_readNotifier.reset();
        m_writeNotifier.reset();
        if (!m_accepted)
            ::close(m_fd);
    }
}

QString CSocketMaster::errorText(int number)
{
    static const QHash<int, const char*> texts = {
        {7, "Out of memory"},
        {40006, "Wrong protocol or connection state for the requested transaction or request"},
        {40014, "The argument passed to a function was not in the correct format or in the specified range."},
        {40018, "Unsupported variant type."},
        {40020, "Invalid operation at current state"},
        {10004, "Interrupted function call."},
        {10013, "Permission denied."},
        {10014, "Bad address."},
        {10022, "Invalid argument."},
        {10024, "Too many open files."},
        {10035, "Resource temporarily unavailable."},
        {10036, "Operation now in progress."},
        {10037, "Operation already in progress."},
        {10038, "Socket operation on nonsocket."},
        {10039, "Destination address required."},
        {10040, "Message too long."},
        {10041, "Protocol wrong type for socket."},
        {10042, "Bad protocol option."},
        {10043, "Protocol not supported."},
        {10044, "Socket type not supported."},
        {10045, "Operation not supported."},
        {10046, "Protocol family not supported."},
        {10047, "Address family not supported by protocol family."},
        {10048, "Address already in use."},
        {10049, "Cannot assign requested address."},
        {10050, "Network is down."},
        {10051, "Network is unreachable."},
        {10052, "Network dropped connection on reset."},
        {10053, "Software caused connection abort."},
        {10054, "Connection reset by peer."},
        {10055, "No buffer space available."},
        {10056, "Socket is already connected."},
        {10057, "Socket is not connected."},
        {10058, "Cannot send after socket shutdown."},
        {10060, "Connection timed out."},
        {10061, "Connection refused."},
        {10065, "No route to host."},
        {10067, "Too many processes."},
        {10091, "Network subsystem is unavailable."},
        {10092, "Winsock.dll version out of range."},
        {10093, "Successful WSAStartup not yet performed."},
        {11001, "Host not found."},
        {11002, "Nonauthoritative host not found."},
        {11003, "This is a nonrecoverable error."},
        {11004, "Valid name, no data record of requested type."},
    };
    // Numbers not in the table, including the 20000 + errno values from fromErrno, give "Unknown
    // error.".
    const char* text = texts.value(number, "Unknown error.");
    return QString::fromLatin1(text);
}

int CSocketMaster::fromErrno(int error)
{
    switch (error) {
    case EINTR:
        return 10004;
    case EACCES:
        return 10013;
    case EFAULT:
        return 10014;
    case EINVAL:
        return 10022;
    case EMFILE:
    case ENFILE:
        return 10024;
    case EAGAIN:
        return 10035;
    case EINPROGRESS:
        return 10036;
    case EALREADY:
        return 10037;
    case ENOTSOCK:
    case EBADF:
        return 10038;
    case EDESTADDRREQ:
        return 10039;
    case EMSGSIZE:
        return 10040;
    case EPROTOTYPE:
        return 10041;
    case ENOPROTOOPT:
        return 10042;
    case EPROTONOSUPPORT:
        return 10043;
    case ESOCKTNOSUPPORT:
        return 10044;
    case EOPNOTSUPP:
        return 10045;
    case EPFNOSUPPORT:
        return 10046;
    case EAFNOSUPPORT:
        return 10047;
    case EADDRINUSE:
        return 10048;
    case EADDRNOTAVAIL:
        return 10049;
    case ENETDOWN:
        return 10050;
    case ENETUNREACH:
        return 10051;
    case ENETRESET:
        return 10052;
    case ECONNABORTED:
        return 10053;
    case ECONNRESET:
        return 10054;
    case ENOBUFS:
    case ENOMEM:
        return 10055;
    case EISCONN:
        return 10056;
    case ENOTCONN:
        return 10057;
    case EPIPE:
    case ESHUTDOWN:
        return 10058;
    case ETIMEDOUT:
        return 10060;
    case ECONNREFUSED:
        return 10061;
    case EHOSTUNREACH:
    case EHOSTDOWN:
        return 10065;
    default:
        // Example: an unmapped errno of 40 becomes 20040.
        return 20000 + error; // "Unknown error."
    }
}

// Builds the RaisedError a method returns to its caller, without emitting the Error signal.
static CSocketMaster::RaisedError raised(int number, const char* source)
{
    return {number, CSocketMaster::errorText(number), QString::fromLatin1(source)};
}

void CSocketMaster::raise(int number, const QString& source)
{
    // cancelDisplay starts true, so nothing is shown unless a slot sets it to false. Then the text
    // goes to the error display, or to a console prompt when none is set.
    bool cancelDisplay = true;
    emit Error(number, errorText(number), 0, source, QString(), 0, &cancelDisplay);
    if (cancelDisplay)
        return;
    const QString text = errorText(number) + QStringLiteral(" (") + source + QLatin1Char(')');
    if (m_errorDisplay)
        m_errorDisplay->message(UserPrompt::Icon::Critical, text);
    else
        ConsolePrompt(UserPrompt::Answer::No).message(UserPrompt::Icon::Critical, text);
}

CSocketMaster::RaisedError CSocketMaster::setRemotePort(const QVariant& port)
{
    // Remote settings are locked only for TCP outside the closed state. UDP may change its target
    // at any time, because sendBufferedDataUdp reads it on each send.
    if (m_protocol == sckTCPProtocol && m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.RemotePort");
    long value = 0;
    // Port 0 is allowed here; Connect demands at least 1.
    if (const int e = checkPort(port, 0, &value))
        return raised(e, "CSocketMaster.RemotePort");
    m_remotePort = value;
    return {};
}

CSocketMaster::RaisedError CSocketMaster::setRemoteHost(const QString& host)
{
    if (m_protocol == sckTCPProtocol && m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.RemoteHost");
    m_remoteHost = host;
    return {};
}

long CSocketMaster::LocalPort() const
{
    // m_chosenPort comes from a bind to port 0, a connect or an accept, and wins over the
    // configured port.
    return m_chosenPort ? m_chosenPort : m_localPort;
}

CSocketMaster::RaisedError CSocketMaster::setLocalPort(const QVariant& port)
{
    if (m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.LocalPort");
    long value = 0;
    if (const int e = checkPort(port, 0, &value))
        return raised(e, "CSocketMaster.LocalPort");
    m_localPort = value;
    return {};
}

QString CSocketMaster::LocalHostName()
{
    return QHostInfo::localHostName();
}

QString CSocketMaster::LocalIP() const
{
    // A connected handle reports its real local address. Otherwise the first IPv4 address of the
    // host name is resolved, which blocks.
    if (m_state == sckConnected && m_fd >= 0) {
        sockaddr_in local{};
        socklen_t length = sizeof local;
        if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) == 0)
            return dotted(local);
    }
    const QHostInfo info = QHostInfo::fromName(LocalHostName());
    for (const QHostAddress& address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

long CSocketMaster::BytesReceived() const
{
    // TCP reports bytes already buffered. UDP asks the kernel, which on Linux gives only the size
    // of the next datagram.
    if (m_protocol == sckTCPProtocol)
        return long(m_receiveBuffer.size());
    int waiting = 0;
    if (m_fd >= 0 && m_state == sckOpen)
        ioctl(m_fd, FIONREAD, &waiting);
    return waiting;
}

CSocketMaster::RaisedError CSocketMaster::setProtocol(long protocol)
{
    if (m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.Protocol");
    if (protocol != sckTCPProtocol && protocol != sckUDPProtocol)
        return raised(ErrArgument, "CSocketMaster.Protocol");
    m_protocol = protocol;
    return {};
}

void CSocketMaster::setWantWrite(bool on)
{
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(on);
}

// Registers the handle with this object and asks for readable/writable notifications.
void CSocketMaster::takeOver(int fd)
{
    // The notifiers have no parent; the unique_ptrs own them, and they are reset before the handle
    // is closed or handed on.
    m_fd = fd;
    m_registry.setOwner(fd, this);
    m_readNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    m_writeNotifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
    // Write notifications stay off until a connect or a stalled send needs them.
    m_writeNotifier->setEnabled(false);
    connect(m_readNotifier.get(), &QSocketNotifier::activated, this, &CSocketMaster::onReadable);
    connect(m_writeNotifier.get(), &QSocketNotifier::activated, this, &CSocketMaster::onWritable);
}

// Lets go of the handle without closing it: another object has taken it over.
void CSocketMaster::detach()
{
    // Notifiers go first so no event arrives for a handle no longer owned. m_fd = -1 keeps the
    // destructor and CloseSck from closing a handle another object now uses.
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_registry.release(m_fd, this);
    m_fd = -1;
    m_state = sckClosed;
}

CSocketMaster::RaisedError CSocketMaster::socketExists()
{
    // An existing handle is kept, for example one left open by an earlier failed bind, so a retry
    // reuses it.
    if (m_fd >= 0)
        return {};
    const int type = m_protocol == sckTCPProtocol ? SOCK_STREAM : SOCK_DGRAM;
    const int fd = ::socket(AF_INET, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        m_state = sckError;
        // The failure is emitted through raise and also returned to the caller.
        const int number = fromErrno(errno);
        raise(number, QStringLiteral("CSocketMaster.SocketExists"));
        return raised(number, "CSocketMaster.SocketExists");
    }
    if (m_protocol == sckUDPProtocol) {
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
        // UDP allows broadcast sends and uses the largest datagram as both read and send size.
        m_receiveChunk = m_sendChunk = LargestDatagram;
    } else {
        // TCP reads and sends in pieces of the kernel buffer sizes. If SO_RCVBUF cannot be read,
        // the new handle is closed before the error is reported.
        int size = 0;
        socklen_t length = sizeof size;
        if (getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length) != 0) {
            const int number = fromErrno(errno);
            ::close(fd);
            raise(number, QStringLiteral("CSocketMaster.ProcessOptions"));
            return raised(number, "CSocketMaster.ProcessOptions");
        }
        m_receiveChunk = size;
        length = sizeof size;
        getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length);
        m_sendChunk = size;
    }
    takeOver(fd);
    return {};
}

CSocketMaster::RaisedError CSocketMaster::bindInternal(const QVariant& port, const QString& address)
{
    if (m_state == sckOpen)
        return {};
    // Without a port argument the configured m_localPort is used.
    long portValue = m_localPort;
    if (port.isValid()) {
        if (const int e = checkPort(port, 0, &portValue))
            return raised(e, "CSocketMaster.BindInternal");
    }
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(quint16(portValue));
    local.sin_addr.s_addr = htonl(INADDR_ANY);
    // The local address may be dotted or a name; a name is resolved (blocking) and its first IPv4
    // address used. Empty text binds to every interface.
    if (!address.isEmpty() && !parseDotted(address, &local.sin_addr)) {
        const QHostInfo info = QHostInfo::fromName(address);
        bool found = false;
        for (const QHostAddress& a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                local.sin_addr.s_addr = htonl(a.toIPv4Address());
                found = true;
                break;
            }
        }
        // This error carries its own fixed text rather than the errorText entry.
        if (!found)
            return {ErrArgument, QStringLiteral("Invalid argument"),
                QStringLiteral("CSocketMaster.BindInternal")};
    }
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
        return raised(fromErrno(errno), "CSocketMaster.BindInternal");
    // Port 0 lets the kernel choose, and getsockname reads the choice back. Example: the kernel
    // picks 45123, so LocalPort returns 45123.
    if (portValue == 0) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&bound), &length) == 0)
            m_chosenPort = ntohs(bound.sin_port);
    }
    return {};
}

CSocketMaster::RaisedError CSocketMaster::Bind(const QVariant& localPort, const QString& localIP)
{
    // Bind on an already open object succeeds without rebinding; every other non-closed state is
    // an invalid operation.
    if (m_state != sckClosed && m_state != sckOpen)
        return raised(ErrInvalidOperation, "CSocketMaster.Bind");
    if (m_state == sckOpen)
        return {};
    if (const RaisedError e = socketExists())
        return e;
    if (const RaisedError e = bindInternal(localPort, localIP))
        return e;
    m_state = sckOpen;
    return {};
}

CSocketMaster::RaisedError CSocketMaster::Connect(const QString& remoteHost, const QVariant& remotePort)
{
    if (m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.Connect");
    // An empty host or an invalid port keeps the stored remote setting.
    if (!remoteHost.isEmpty())
        m_remoteHost = remoteHost;
    if (remotePort.isValid()) {
        long value = 0;
        if (const int e = checkPort(remotePort, 1, &value))
            return raised(e, "CSocketMaster.Connect");
        m_remotePort = value;
    }
    if (const RaisedError e = socketExists())
        return e;
    if (const RaisedError e = bindInternal(QVariant(), QString()))
        return e;
    // UDP has no connection: the socket is only opened, and the remote host is used on each send.
    if (m_protocol == sckUDPProtocol) {
        m_state = sckOpen;
        return {};
    }
    in_addr address{};
    // A dotted address connects at once. A name is resolved asynchronously and onLookup continues;
    // the lookup id is kept so CloseSck and the destructor can abort it.
    if (parseDotted(m_remoteHost, &address))
        return connectToIP(m_remoteHost, true);
    m_state = sckResolvingHost;
    const int id = QHostInfo::lookupHost(m_remoteHost, this, &CSocketMaster::onLookup);
    m_lookups << id;
    return {};
}

void CSocketMaster::onLookup(const QHostInfo& info)
{
    m_lookups.removeAll(info.lookupId());
    // The result is dropped if the state has moved on, for example after CloseSck during the
    // lookup.
    if (m_state != sckResolvingHost)
        return;
    QString address;
    for (const QHostAddress& a : info.addresses()) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            address = a.toString();
            break;
        }
    }
    // Only IPv4 is used, so a name with only IPv6 addresses fails like an unknown host.
    // UnknownError maps to ErrNoRecovery, every other failure to ErrHostNotFound.
    if (info.error() != QHostInfo::NoError || address.isEmpty()) {
        m_state = sckError;
        raise(info.error() == QHostInfo::UnknownError ? ErrNoRecovery : ErrHostNotFound,
            QStringLiteral("CSocketMaster.ConnectToIP"));
        return;
    }
    m_state = sckHostResolved;
    // fromCall is false, so connectToIP raises its own errors; the returned value can be ignored.
    connectToIP(address, false);
}

CSocketMaster::RaisedError CSocketMaster::connectToIP(const QString& address, bool fromCall)
{
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(quint16(m_remotePort));
    // The address is always dotted here: Connect passes it only after parseDotted succeeded, and
    // onLookup passes an IPv4 address's text.
    parseDotted(address, &remote.sin_addr);
    m_state = sckConnecting;
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0 || errno == EINPROGRESS) {
        // Completion (or failure) comes with the writable notification.
        m_readNotifier->setEnabled(false);
        setWantWrite(true);
        return {};
    }
    const int number = fromErrno(errno);
    m_state = sckError;
    // Only ErrCannotAssign on a direct call is returned to the caller. Every other failure, and
    // every failure after a lookup, goes through raise, and the call returns no error.
    if (number == ErrCannotAssign && fromCall)
        return raised(number, "CSocketMaster.ConnectToIP");
    raise(number, QStringLiteral("CSocketMaster.ConnectToIP"));
    return {};
}

void CSocketMaster::readAddresses()
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    // If getpeername or getsockname fails, the previous values stay.
    if (getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &length) == 0) {
        m_remoteHostIP = dotted(peer);
        m_remotePort = ntohs(peer.sin_port);
    }
    sockaddr_in local{};
    length = sizeof local;
    if (getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length) == 0)
        m_chosenPort = ntohs(local.sin_port);
}

void CSocketMaster::onWritable()
{
    if (m_state == sckConnecting) {
        setWantWrite(false);
        int error = 0;
        socklen_t length = sizeof error;
        // SO_ERROR holds 0 when the non-blocking connect succeeded, else its errno. Reading stays
        // paused until this point, so ConnectEvent comes before any data.
        getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length);
        if (error != 0) {
            m_state = sckError;
            raise(fromErrno(error), QStringLiteral("CSocketMaster.PostSocket"));
            return;
        }
        readAddresses();
        m_state = sckConnected;
        m_readNotifier->setEnabled(true);
        emit ConnectEvent();
        return;
    }
    // After connecting, writable events matter only while the send buffer holds data. Otherwise
    // they are turned off, so the notifier does not fire without end.
    if (m_state == sckConnected && !m_sendBuffer.isEmpty()) {
        sendBufferedData();
        return;
    }
    setWantWrite(false);
}

void CSocketMaster::onReadable()
{
    // On a listening handle, readable means a connection is waiting.
    if (m_state == sckListening) {
        acceptWaiting();
        return;
    }
    if (m_protocol == sckUDPProtocol) {
        if (m_state != sckOpen)
            return;
        // For UDP, DataArrival carries the next datagram's size, and the handler is expected to
        // call GetData or PeekData from within the signal.
        int waiting = 0;
        ioctl(m_fd, FIONREAD, &waiting);
        m_datagramTaken = false;
        emit DataArrival(waiting);
        // A datagram the handler did not take is dropped so that the notification stops.
        if (!m_datagramTaken && m_fd >= 0) {
            // A UDP read takes a whole datagram, so reading one byte discards the rest of it.
            char drop;
            ::recv(m_fd, &drop, 1, MSG_DONTWAIT);
        }
        return;
    }
    if (m_state != sckConnected)
        return;
    // Reads at most one receive-chunk per notification; data left in the kernel triggers another
    // notification.
    QByteArray chunk(qsizetype(m_receiveChunk), Qt::Uninitialized);
    const ssize_t n = ::recv(m_fd, chunk.data(), size_t(chunk.size()), 0);
    if (n > 0) {
        m_receiveBuffer.append(chunk.constData(), n);
        // DataArrival reports everything buffered, not just this read: 100 unread bytes plus 50
        // new give 150.
        emit DataArrival(long(m_receiveBuffer.size()));
        return;
    }
    if (n == 0) {
        // The peer closed: no more reads; the buffer keeps what came before.
        m_readNotifier->setEnabled(false);
        m_state = sckClosing;
        m_peerClosed = true;
        emit CloseSckEvent();
        return;
    }
    // EAGAIN and EINTR are transient: the notifier stays on and the next event retries.
    if (errno == EAGAIN || errno == EINTR)
        return;
    const int number = fromErrno(errno);
    m_state = sckError;
    m_readNotifier->setEnabled(false);
    raise(number, QStringLiteral("CSocketMaster.RecvDataToBuffer"));
}

void CSocketMaster::acceptWaiting()
{
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd = ::accept4(m_fd, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        // EAGAIN means nothing was waiting after all. Other failures are raised, and the socket
        // keeps listening.
        if (errno != EAGAIN)
            raise(fromErrno(errno), QStringLiteral("CSocketMaster.PostSocket"));
        return;
    }
    // The temporary copies the listener's chunk sizes and is marked connected, so it can buffer
    // reads until Accept takes it over.
    auto* temporary = new CSocketMaster(m_registry);
    temporary->m_receiveChunk = m_receiveChunk;
    temporary->m_sendChunk = m_sendChunk;
    temporary->takeOver(fd);
    temporary->readAddresses();
    temporary->m_remoteHost = temporary->m_remoteHostIP;
    temporary->m_state = sckConnected;
    m_registry.addPending(fd, temporary);

    // The listener shows the peer's address while ConnectionRequest runs. The old values return
    // afterwards only if it is still listening.
    const QString oldHost = m_remoteHost;
    const QString oldIP = m_remoteHostIP;
    const long oldPort = m_remotePort;
    m_remoteHost = m_remoteHostIP = dotted(peer);
    m_remotePort = ntohs(peer.sin_port);
    emit ConnectionRequest(fd);
    if (m_state == sckListening) {
        m_remoteHost = oldHost;
        m_remoteHostIP = oldIP;
        m_remotePort = oldPort;
    }
    // The registry entry is removed first, then the temporary is deleted; its destructor closes
    // the handle because m_accepted is false.
    if (m_registry.isPending(fd)) {
        // Not claimed by Accept: closed.
        m_registry.takePending(fd);
        delete temporary;
    }
}

CSocketMaster::RaisedError CSocketMaster::Accept(long requestID)
{
    // Accept needs a closed object. A handle pending in the registry is taken from its temporary,
    // together with buffered data and a peer close. Any other handle that no object owns is
    // adopted directly.
    if (m_state != sckClosed)
        return raised(ErrInvalidOperation, "CSocketMaster.Accept");
    // The request id is the accepted handle itself, as emitted by ConnectionRequest.
    const int fd = int(requestID);
    m_protocol = sckTCPProtocol;
    if (CSocketMaster* temporary = m_registry.takePending(fd)) {
        m_receiveChunk = temporary->m_receiveChunk;
        m_sendChunk = temporary->m_sendChunk;
        m_remoteHost = temporary->m_remoteHost;
        m_remoteHostIP = temporary->m_remoteHostIP;
        m_remotePort = temporary->m_remotePort;
        m_chosenPort = temporary->m_chosenPort;
        const QByteArray received = temporary->m_receiveBuffer;
        const bool closed = temporary->m_peerClosed;
        // detach comes before delete, so the temporary's destructor does not close the handle that
        // moves to this object.
        temporary->detach();
        delete temporary;
        takeOver(fd);
        m_state = sckConnected;
        m_receiveBuffer = received;
        if (!m_receiveBuffer.isEmpty())
            emit DataArrival(long(m_receiveBuffer.size()));
        // A close the temporary saw is replayed after the buffered data, so handlers get
        // DataArrival before CloseSckEvent. The state check covers a DataArrival handler that
        // closed the socket.
        if (closed && m_state == sckConnected) {
            m_readNotifier->setEnabled(false);
            m_state = sckClosing;
            m_peerClosed = true;
            emit CloseSckEvent();
        }
        return {};
    }
    // A handle that another object owns is refused with ErrWrongState.
    if (m_registry.owner(fd))
        return raised(ErrWrongState, "CSocketMaster.Accept");
    int size = 0;
    socklen_t length = sizeof size;
    getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length);
    m_receiveChunk = size;
    length = sizeof size;
    getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &length);
    m_sendChunk = size;
    takeOver(fd);
    readAddresses();
    m_remoteHost = m_remoteHostIP;
    // m_accepted keeps the destructor from closing this adopted handle and lets GetData read in
    // any state.
    m_accepted = true;
    m_state = sckConnected;
    return {};
}

CSocketMaster::RaisedError CSocketMaster::Listen()
{
    if (m_state != sckClosed && m_state != sckOpen)
        return raised(ErrInvalidOperation, "CSocketMaster.Listen");
    // Listening from Open reuses the bound handle: socketExists keeps it and bindInternal returns
    // early. The backlog below is 5 waiting connections.
    if (const RaisedError e = socketExists())
        return e;
    if (const RaisedError e = bindInternal(QVariant(), QString()))
        return e;
    if (::listen(m_fd, 5) != 0)
        return raised(fromErrno(errno), "CSocketMaster.Listen");
    m_state = sckListening;
    return {};
}

CSocketMaster::RaisedError CSocketMaster::SendData(const QVariant& data)
{
    if (m_protocol == sckTCPProtocol && m_state != sckConnected)
        return raised(ErrWrongState, "CSocketMaster.SendData");
    const std::optional<QByteArray> bytes = toBytes(data);
    if (!bytes)
        return raised(ErrVariantType, "CSocketMaster.SendData");
    if (m_protocol == sckUDPProtocol) {
        if (m_state != sckOpen) {
            if (m_state != sckClosed)
                return raised(ErrWrongState, "CSocketMaster.SendData");
            // A closed UDP object opens and binds itself on the first send.
            if (const RaisedError e = socketExists())
                return e;
            if (const RaisedError e = bindInternal(QVariant(), QString()))
                return e;
            m_state = sckOpen;
        }
    }
    // Empty data succeeds without sending anything, so no empty datagram is ever sent.
    if (bytes->isEmpty())
        return {};
    // For TCP, a flush starts only when the buffer was empty; otherwise one is already waiting on
    // writable events and appending is enough. UDP sends the whole buffer at once as one datagram.
    const bool wasEmpty = m_sendBuffer.isEmpty();
    m_sendBuffer.append(*bytes);
    if (m_protocol == sckUDPProtocol)
        sendBufferedDataUdp();
    else if (wasEmpty)
        sendBufferedData();
    return {};
}

void CSocketMaster::sendBufferedData()
{
    // Sends in pieces of at most m_sendChunk. m_sendTotal counts bytes since the buffer was last
    // empty. Example: 10000 queued, 6000 sent before EAGAIN gives SendProgress(6000, 4000) and
    // writable events on. When the last 4000 go out, SendProgress(10000, 0) and SendComplete
    // follow.
    qint64 sentThisPass = 0;
    while (!m_sendBuffer.isEmpty()) {
        const qint64 size = qMin<qint64>(m_sendBuffer.size(), m_sendChunk);
        // MSG_NOSIGNAL turns a broken connection into EPIPE instead of a SIGPIPE signal.
        const ssize_t n = ::send(m_fd, m_sendBuffer.constData(), size_t(size), MSG_NOSIGNAL);
        if (n >= 0) {
            m_sendBuffer.remove(0, n);
            m_sendTotal += n;
            sentThisPass += n;
            if (m_sendBuffer.isEmpty()) {
                const qint64 total = m_sendTotal;
                m_sendTotal = 0;
                setWantWrite(false);
                emit SendProgress(long(total), 0);
                emit SendComplete();
            }
            continue;
        }
        if (errno == EAGAIN || errno == EINTR) {
            if (errno == EINTR)
                continue;
            if (sentThisPass > 0)
                emit SendProgress(long(m_sendTotal), long(m_sendBuffer.size()));
            setWantWrite(true);
            return;
        }
        const int number = fromErrno(errno);
        m_state = sckError;
        setWantWrite(false);
        raise(number, QStringLiteral("CSocketMaster.SendBufferedData"));
        return;
    }
}

void CSocketMaster::sendBufferedDataUdp()
{
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(quint16(m_remotePort));
    // A host that is not dotted is resolved again on every send. If no IPv4 address is found, the
    // queued data is dropped. ErrAddressFamily is raised when only other families were found,
    // ErrArgument otherwise.
    if (!parseDotted(m_remoteHost, &remote.sin_addr)) {
        const QHostInfo info = QHostInfo::fromName(m_remoteHost);
        bool found = false;
        bool otherFamily = false;
        for (const QHostAddress& a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                remote.sin_addr.s_addr = htonl(a.toIPv4Address());
                found = true;
                break;
            }
            otherFamily = true;
        }
        if (!found) {
            m_sendBuffer.clear();
            if (otherFamily)
                raise(ErrAddressFamily, QStringLiteral("CSocketMaster.SendBufferedDataUDP"));
            else
                raise(ErrArgument, QStringLiteral("CSocketMaster.SendBufferedDataUDP"));
            return;
        }
    }
    const ssize_t n = ::sendto(m_fd, m_sendBuffer.constData(), size_t(m_sendBuffer.size()), MSG_NOSIGNAL,
        reinterpret_cast<sockaddr*>(&remote), sizeof remote);
    // errno is saved before clear, which could change it.
    const int error = errno;
    // The datagram is dropped whether or not it went out; nothing is retried.
    m_sendBuffer.clear();
    if (n >= 0)
        return;
    // A full send buffer is only reported; the socket stays open.
    if (error == EAGAIN) {
        raise(ErrWouldBlock, QStringLiteral("CSocketMaster.SendBufferedDataUDP"));
        return;
    }
    m_state = sckError;
    raise(fromErrno(error), QStringLiteral("CSocketMaster.SendBufferedDataUDP"));
}

CSocketMaster::RaisedError CSocketMaster::GetData(
    QVariant& data, int varType, std::optional<qint64> maxLen, qint64* taken)
{
    return receive(data, varType, maxLen, taken, false);
}

CSocketMaster::RaisedError CSocketMaster::PeekData(
    QVariant& data, int varType, std::optional<qint64> maxLen, qint64* taken)
{
    return receive(data, varType, maxLen, taken, true);
}

CSocketMaster::RaisedError CSocketMaster::receive(
    QVariant& data, int varType, std::optional<qint64> maxLen, qint64* taken, bool peek)
{
    // Shared by GetData and PeekData. Peeking leaves the TCP buffer or the waiting datagram in
    // place.
    const char* source = peek ? "CSocketMaster.PeekData" : "CSocketMaster.GetData";
    if (taken)
        *taken = 0;
    qint64 available = 0;
    if (m_protocol == sckTCPProtocol) {
        // Bytes that came before the peer closed stay readable in State 8.
        const bool allowed
            = m_state == sckConnected || (m_state == sckClosing && m_peerClosed) || (!peek && m_accepted);
        if (!allowed)
            return raised(ErrWrongState, source);
        available = m_receiveBuffer.size();
    } else {
        if (m_state != sckOpen)
            return raised(ErrWrongState, source);
        // FIONREAD gives the next datagram's size. The one-byte MSG_PEEK probe tells an empty
        // datagram from none; with nothing waiting, the call returns without error.
        int waiting = 0;
        ioctl(m_fd, FIONREAD, &waiting);
        // An empty datagram also counts as waiting.
        char probe;
        if (::recv(m_fd, &probe, 1, MSG_PEEK | MSG_DONTWAIT) < 0)
            return {};
        available = waiting;
    }
    if (maxLen && *maxLen < 0)
        return raised(ErrArgument, source);

    // The type comes from data's current type, then varType, then QByteArray. Example: data
    // holding an int reads 4 bytes, whatever varType says.
    const int type = data.isValid() ? data.metaType().id() : (varType ? varType : int(QMetaType::QByteArray));
    const int size = fixedSize(type);
    if (size < 0)
        return raised(ErrVariantType, source);

    qint64 count = 0;
    if (size == 0) {
        // Text and byte arrays take up to maxLen of what is available.
        count = maxLen ? qMin(*maxLen, available) : available;
        if (count == 0) {
            data = QByteArray();
            // With maxLen given, an empty datagram or maxLen 0 over UDP discards the datagram and
            // reports ErrMessageTooLong.
            if (maxLen && m_protocol == sckUDPProtocol) {
                char drop;
                ::recv(m_fd, &drop, 1, MSG_DONTWAIT);
                m_datagramTaken = true;
                return raised(ErrMessageTooLong, "CSocketMaster.RecvData");
            }
            return {};
        }
    } else {
        // Too few bytes for a fixed type returns success with data unchanged and taken 0.
        if (available < size)
            return {};
        count = size;
    }

    QByteArray bytes;
    if (m_protocol == sckTCPProtocol) {
        bytes = m_receiveBuffer.left(count);
        if (!peek)
            m_receiveBuffer.remove(0, count);
    } else {
        // At least one byte of buffer, so an empty datagram can still be received. The whole
        // datagram is read, then cut to count; on a real read the rest is lost.
        QByteArray datagram(qsizetype(qMax<qint64>(available, 1)), Qt::Uninitialized);
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t n = ::recvfrom(m_fd, datagram.data(), size_t(datagram.size()), peek ? MSG_PEEK : 0,
            reinterpret_cast<sockaddr*>(&from), &length);
        if (n < 0)
            return raised(fromErrno(errno), "CSocketMaster.RecvData");
        if (!peek)
            m_datagramTaken = true;
        bytes = datagram.left(qMin<qint64>(n, count));
        // Each datagram read sets the remote host and port to its sender, so a later send goes
        // back to it.
        m_remoteHostIP = m_remoteHost = dotted(from);
        m_remotePort = ntohs(from.sin_port);
    }
    data = fromBytes(type, bytes);
    if (taken)
        *taken = bytes.size();
    return {};
}

void CSocketMaster::cancelLookups()
{
    for (int id : std::as_const(m_lookups))
        QHostInfo::abortHostLookup(id);
    m_lookups.clear();
}

CSocketMaster::RaisedError CSocketMaster::CloseSck()
{
    // Closing an object without a handle succeeds and changes nothing.
    if (m_fd < 0)
        return {};
    // Setting closing first makes any late lookup result be ignored.
    m_state = sckClosing;
    cancelLookups();
    m_readNotifier.reset();
    m_writeNotifier.reset();
    m_registry.release(m_fd, this);
    // If close fails, the handle is still forgotten and the state becomes error, but the buffers
    // and addresses are kept.
    if (::close(m_fd) != 0) {
        const int number = fromErrno(errno);
        m_fd = -1;
        m_state = sckError;
        return raised(number, "CSocketMaster.DestroySocket");
    }
    m_fd = -1;
    m_accepted = false;
    m_peerClosed = false;
    // The configured local port, remote host and remote port survive a close; only what came from
    // the connection is reset.
    m_chosenPort = 0;
    m_remoteHostIP.clear();
    m_receiveBuffer.clear();
    m_sendBuffer.clear();
    m_receiveChunk = m_sendChunk = 0;
    m_sendTotal = 0;
    m_state = sckClosed;
    return {};
}
