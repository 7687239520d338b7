#pragma once

#include <QByteArray>
#include <QHostInfo>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QSocketNotifier;
class UserPrompt;
class SocketRegistry;

// A TCP or UDP socket that never blocks its caller: connecting, name resolution, receiving and
// sending complete later and are reported as signals on the main thread (QSocketNotifier).
// Error numbers and texts are the classic Windows Sockets ones; POSIX errors are mapped to them. Handles and
// accepted connections are looked up in the registry the socket is made with (see SocketRegistry).
class CSocketMaster : public QObject
{
    Q_OBJECT

public:
    enum StateValue
    {
        sckClosed = 0,
        sckOpen = 1,
        sckListening = 2,
        sckResolvingHost = 4,
        sckHostResolved = 5,
        sckConnecting = 6,
        sckConnected = 7,
        sckClosing = 8,
        sckError = 9,
    };
    enum ProtocolValue
    {
        sckTCPProtocol = 0,
        sckUDPProtocol = 1
    };

    // A synchronously raised error; number 0 means none.
    struct RaisedError
    {
        int number = 0;
        QString description;
        QString source;
        explicit operator bool() const { return number != 0; }
    };

    // `registry` (not owned) must outlive the socket.
    explicit CSocketMaster(SocketRegistry& registry, QObject* parent = nullptr);
    ~CSocketMaster() override;

    long RemotePort() const { return m_remotePort; }
    RaisedError setRemotePort(const QVariant& port);
    QString RemoteHost() const { return m_remoteHost; }
    RaisedError setRemoteHost(const QString& host);
    QString RemoteHostIP() const { return m_remoteHostIP; }
    long LocalPort() const;
    RaisedError setLocalPort(const QVariant& port);
    QString LocalIP() const;
    static QString LocalHostName();
    long State() const { return m_state; }
    long BytesReceived() const;
    long SocketHandle() const { return m_fd; }
    long Protocol() const { return m_protocol; }
    RaisedError setProtocol(long protocol);
    QString Tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

    RaisedError Connect(const QString& remoteHost = QString(), const QVariant& remotePort = QVariant());
    RaisedError Listen();
    RaisedError Accept(long requestID);
    RaisedError Bind(const QVariant& localPort = QVariant(), const QString& localIP = QString());
    // Text goes one byte per character; QByteArray unchanged; numbers in memory order.
    RaisedError SendData(const QVariant& data);
    // Target type: data's own type, else varType (a QMetaType id), else QByteArray.
    RaisedError GetData(QVariant& data, int varType = 0, std::optional<qint64> maxLen = std::nullopt,
        qint64* taken = nullptr);
    RaisedError PeekData(QVariant& data, int varType = 0, std::optional<qint64> maxLen = std::nullopt,
        qint64* taken = nullptr);
    RaisedError CloseSck();

    static QString errorText(int number);
    static int fromErrno(int error);

    // Where a displayed error goes: the messages of `prompt` (not owned); without one, stderr.
    void setErrorDisplay(UserPrompt* prompt) { m_errorDisplay = prompt; }

signals:
    void CloseSckEvent();
    void ConnectEvent();
    void ConnectionRequest(long requestID);
    void DataArrival(long bytesTotal);
    // When a handler sets *cancelDisplay to false, the description is shown as a message.
    void Error(int number, const QString& description, int sCode, const QString& source,
        const QString& helpFile, int helpContext, bool* cancelDisplay);
    void SendComplete();
    void SendProgress(long bytesSent, long bytesRemaining);

private:
    RaisedError receive(QVariant& data, int varType, std::optional<qint64> maxLen, qint64* taken, bool peek);
    RaisedError socketExists();
    RaisedError bindInternal(const QVariant& port, const QString& address);
    RaisedError connectToIP(const QString& address, bool fromCall);
    void onLookup(const QHostInfo& info);
    void onReadable();
    void onWritable();
    void acceptWaiting();
    void sendBufferedData();
    void sendBufferedDataUdp();
    void takeOver(int fd);
    void detach();
    void raise(int number, const QString& source);
    void setWantWrite(bool on);
    void cancelLookups();
    void readAddresses();

    SocketRegistry& m_registry;
    int m_fd = -1;
    UserPrompt* m_errorDisplay = nullptr;
    long m_protocol = sckTCPProtocol;
    long m_state = sckClosed;
    QString m_remoteHost;
    long m_remotePort = 0;
    QString m_remoteHostIP;
    long m_localPort = 0;
    long m_chosenPort = 0;
    QString m_tag;
    QByteArray m_receiveBuffer;
    QByteArray m_sendBuffer;
    qint64 m_receiveChunk = 0;
    qint64 m_sendChunk = 0;
    qint64 m_sendTotal = 0;
    QList<int> m_lookups;
    bool m_accepted = false;
    bool m_peerClosed = false;
    bool m_datagramTaken = false;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<QSocketNotifier> m_writeNotifier;
};
