/*
 * Exercises CSocketMaster over loopback, with Qt sockets as the peers. It covers TCP connect by
 * name and by address, a refused connection, large sends reported through progress events, and
 * receive, peek and get, including after the peer closes. It also checks the error each misuse
 * returns, the mapping from errno, a UDP round trip, and listen and accept with the connection
 * handed over through a shared SocketRegistry. Calls return a RaisedError that tests as false when
 * nothing went wrong, so `QVERIFY(!call())` asserts success. Outcomes that come later arrive as
 * signals, awaited with QSignalSpy or the QTRY_ macros.
 */
#include "receiver/CSocketMaster.h"
#include "receiver/SocketRegistry.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

#include <cerrno>
#include <sys/socket.h>

// The event-driven socket against loopback peers of the test's own.
class TestCSocketMaster : public QObject
{
    Q_OBJECT

    // A listening peer on 127.0.0.1 and the socket connected to it.
    struct Connected
    {
        // Declaration order matters: sockets is built before socket, which takes it by reference,
        // and is destroyed after it.
        QTcpServer server;
        SocketRegistry sockets;
        CSocketMaster socket{sockets};
        // The server-side end, taken from server with nextPendingConnection() and owned by it.
        QTcpSocket* peer = nullptr;
    };

    // Returns true only when the socket reports sckConnected and the server has handed out its
    // end; every failing step returns false so the caller's QVERIFY fails.
    static bool connectTo(Connected& c, const QString& host = QStringLiteral("127.0.0.1"))
    {
        if (!c.server.listen(QHostAddress(QStringLiteral("127.0.0.1"))))
            return false;
        QSignalSpy connected(&c.socket, &CSocketMaster::ConnectEvent);
        // A raised error here means Connect was refused straight away.
        if (c.socket.Connect(host, c.server.serverPort()))
            return false;
        // wait() returns false on a timeout, but the signal may already have fired, so the spy's
        // count is checked as well.
        if (!connected.wait(5000) && connected.isEmpty())
            return false;
        // The connection may already be queued, in which case there is nothing to wait for.
        if (!c.server.hasPendingConnections() && !c.server.waitForNewConnection(5000))
            return false;
        c.peer = c.server.nextPendingConnection();
        return c.peer && c.socket.State() == CSocketMaster::sckConnected;
    }

private slots:
    void connectToPeer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<long>("stateAfterCall");
        // A name must be resolved first, so the state right after Connect differs from the one for
        // a literal address.
        QTest::newRow("by name") << QStringLiteral("localhost") << long(CSocketMaster::sckResolvingHost);
        QTest::newRow("by address") << QStringLiteral("127.0.0.1") << long(CSocketMaster::sckConnecting);
    }
    void connectToPeer()
    {
        QFETCH(QString, host);
        QFETCH(long, stateAfterCall);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress(QStringLiteral("127.0.0.1"))));
        SocketRegistry sockets;
        CSocketMaster socket(sockets);
        QList<long> states;
        // Records the state at every ConnectEvent; exactly one event, in sckConnected, is
        // expected.
        connect(&socket, &CSocketMaster::ConnectEvent, this, [&] { states << socket.State(); });
        QVERIFY(!socket.Connect(host, server.serverPort()));
        QCOMPARE(socket.State(), stateAfterCall);
        QTRY_COMPARE(states, QList<long>{CSocketMaster::sckConnected});
        // RemoteHost keeps the text as given, while RemoteHostIP holds the resolved address.
        QCOMPARE(socket.RemoteHost(), host);
        QCOMPARE(socket.RemoteHostIP(), QStringLiteral("127.0.0.1"));
        QCOMPARE(socket.RemotePort(), long(server.serverPort()));
        QCOMPARE(socket.LocalIP(), QStringLiteral("127.0.0.1"));
        QVERIFY(socket.LocalPort() > 0);
        QVERIFY(server.hasPendingConnections() || server.waitForNewConnection(5000));
        QVERIFY(!socket.CloseSck());
        QCOMPARE(socket.State(), long(CSocketMaster::sckClosed));
        // After CloseSck the handle reads -1.
        QCOMPARE(socket.SocketHandle(), -1L);
    }

    void refusedConnectionRaisesError()
    {
        // A port that was just free on 127.0.0.1: nobody listens there.
        quint16 port = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1"))));
            port = probe.serverPort();
        }
        SocketRegistry sockets;
        CSocketMaster socket(sockets);
        QSignalSpy errors(&socket, &CSocketMaster::Error);
        QVERIFY(!socket.Connect(QStringLiteral("127.0.0.1"), port));
        QTRY_COMPARE(errors.size(), 1);
        // The refusal arrives later as an Error signal. Arguments 0, 1 and 3 carry the number, the
        // text and the source; argument 2 is not checked.
        QCOMPARE(errors.at(0).at(0).toInt(), 10061);
        QCOMPARE(errors.at(0).at(1).toString(), QStringLiteral("Connection refused."));
        QCOMPARE(errors.at(0).at(3).toString(), QStringLiteral("CSocketMaster.PostSocket"));
        QCOMPARE(socket.State(), long(CSocketMaster::sckError));
    }

    void sendsSeveralChunks()
    {
        Connected c;
        QVERIFY(connectTo(c));
        int chunk = 0;
        socklen_t length = sizeof chunk;
        // Reads the kernel send buffer size so that the payload, three buffers plus 1234 bytes, is
        // larger than one buffer.
        QCOMPARE(getsockopt(int(c.socket.SocketHandle()), SOL_SOCKET, SO_SNDBUF, &chunk, &length), 0);
        QByteArray data(chunk * 3 + 1234, Qt::Uninitialized);
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char(i * 7 % 251);
        QSignalSpy complete(&c.socket, &CSocketMaster::SendComplete);
        QSignalSpy progress(&c.socket, &CSocketMaster::SendProgress);
        QVERIFY(!c.socket.SendData(data));
        QByteArray received;
        // QTRY re-evaluates the expression, and each pass appends whatever has newly arrived,
        // until the whole payload is in.
        QTRY_VERIFY((received += c.peer->readAll()).size() >= data.size());
        QCOMPARE(received, data);
        QTRY_COMPARE(complete.size(), 1);
        // Argument 1 of SendProgress is what remains; the last event must report nothing
        // remaining.
        QCOMPARE(progress.last().at(1).toLongLong(), 0LL);
        long sent = 0;
        // Adds argument 0 of each event that reports nothing remaining. If only the final event
        // does, it alone must carry the full size, 3 × buffer + 1234.
        for (const QList<QVariant>& step : std::as_const(progress))
            sent += step.at(0).toLongLong() * (step.at(1).toLongLong() == 0 ? 1 : 0);
        QCOMPARE(sent, long(data.size()));
    }

    void receivesAndSeesPeerClose()
    {
        Connected c;
        QVERIFY(connectTo(c));
        QSignalSpy arrived(&c.socket, &CSocketMaster::DataArrival);
        c.peer->write("hello world");
        // BytesReceived counts buffered bytes that have not yet been taken.
        QTRY_COMPARE(c.socket.BytesReceived(), 11L);
        QCOMPARE(arrived.last().at(0).toLongLong(), 11LL);

        QVariant text = QString();
        qint64 taken = 0;
        // PeekData fills the variant in the type it already holds, a QString here, and leaves the
        // buffer alone, so the count stays 11.
        QVERIFY(!c.socket.PeekData(text, 0, 5, &taken));
        QCOMPARE(text.toString(), QStringLiteral("hello"));
        QCOMPARE(c.socket.BytesReceived(), 11L);
        // The same five bytes taken with GetData are consumed: 11 − 5 = 6 remain.
        QVERIFY(!c.socket.GetData(text, 0, 5, &taken));
        QCOMPARE(taken, 5);
        QCOMPARE(c.socket.BytesReceived(), 6L);

        QSignalSpy closed(&c.socket, &CSocketMaster::CloseSckEvent);
        c.peer->disconnectFromHost();
        QTRY_COMPARE(closed.size(), 1);
        // A peer close moves the socket to sckClosing, not sckClosed; only CloseSck finishes the
        // close.
        QCOMPARE(c.socket.State(), long(CSocketMaster::sckClosing));
        // What came before the close stays readable.
        QVariant rest;
        // rest holds no type, so the type is passed in; with no length given, everything left is
        // read.
        QVERIFY(!c.socket.GetData(rest, QMetaType::QString));
        QCOMPARE(rest.toString(), QStringLiteral(" world"));
        QVERIFY(!c.socket.CloseSck());
        QCOMPARE(c.socket.State(), long(CSocketMaster::sckClosed));
    }

    void fixedTypesAndEmptyReads()
    {
        Connected c;
        QVERIFY(connectTo(c));
        QVariant empty = QString();
        // Reading an empty buffer succeeds and replaces the variant, even one holding a QString,
        // with an empty QByteArray.
        QVERIFY(!c.socket.GetData(empty));
        QCOMPARE(empty.metaType().id(), int(QMetaType::QByteArray));
        QVERIFY(empty.toByteArray().isEmpty());
        const qint32 number = 0x01020304;
        // Raw bytes in host order. Reading them into a qint32 variant must give the same value and
        // take exactly four bytes.
        c.peer->write(reinterpret_cast<const char*>(&number), sizeof number);
        QTRY_COMPARE(c.socket.BytesReceived(), 4L);
        QVariant value = QVariant::fromValue(qint32(0));
        QVERIFY(!c.socket.GetData(value));
        QCOMPARE(value.value<qint32>(), number);
        QCOMPARE(c.socket.BytesReceived(), 0L);
    }

    void misuse_data()
    {
        // kind selects the call made in misuse(); connected says whether that call is made on a
        // connected socket.
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::newRow("connect while connected")
            << 0 << true << 40020 << QStringLiteral("CSocketMaster.Connect");
        QTest::newRow("send before connected")
            << 1 << false << 40006 << QStringLiteral("CSocketMaster.SendData");
        QTest::newRow("get when closed") << 2 << false << 40006 << QStringLiteral("CSocketMaster.GetData");
        QTest::newRow("peek when closed") << 3 << false << 40006 << QStringLiteral("CSocketMaster.PeekData");
        QTest::newRow("port not a number") << 4 << false << 40018 << QStringLiteral("CSocketMaster.Connect");
        QTest::newRow("remote port 0") << 5 << false << 40014 << QStringLiteral("CSocketMaster.Connect");
        QTest::newRow("local port 65536") << 6 << false << 40014 << QStringLiteral("CSocketMaster.LocalPort");
        QTest::newRow("protocol when connected")
            << 7 << true << 40020 << QStringLiteral("CSocketMaster.Protocol");
        QTest::newRow("remote host when connected")
            << 8 << true << 40020 << QStringLiteral("CSocketMaster.RemoteHost");
        QTest::newRow("remote port when connected")
            << 9 << true << 40020 << QStringLiteral("CSocketMaster.RemotePort");
        QTest::newRow("local port when connected")
            << 10 << true << 40020 << QStringLiteral("CSocketMaster.LocalPort");
        QTest::newRow("negative maxLen") << 11 << true << 40014 << QStringLiteral("CSocketMaster.GetData");
        QTest::newRow("listen when connected")
            << 12 << true << 40020 << QStringLiteral("CSocketMaster.Listen");
        QTest::newRow("accept when connected")
            << 13 << true << 40020 << QStringLiteral("CSocketMaster.Accept");
        QTest::newRow("unsupported data type")
            << 14 << true << 40018 << QStringLiteral("CSocketMaster.SendData");
    }
    void misuse()
    {
        QFETCH(int, kind);
        QFETCH(bool, connected);
        QFETCH(int, number);
        QFETCH(QString, source);
        // A Connected is always built, so the unconnected rows call a fresh socket that is still
        // closed.
        Connected c;
        if (connected)
            QVERIFY(connectTo(c));
        CSocketMaster& s = c.socket;
        QVariant data;
        CSocketMaster::RaisedError e;
        switch (kind) {
        case 0:
            // Port 1 is never tried; the call fails because the socket is already connected.
            e = s.Connect(QStringLiteral("127.0.0.1"), 1);
            break;
        case 1:
            e = s.SendData(QStringLiteral("x"));
            break;
        case 2:
            e = s.GetData(data);
            break;
        case 3:
            e = s.PeekData(data);
            break;
        case 4:
            // A port given as text must parse as a number.
            e = s.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("abc"));
            break;
        case 5:
            e = s.Connect(QStringLiteral("127.0.0.1"), 0);
            break;
        case 6:
            // One above the highest port number, 65535.
            e = s.setLocalPort(65536);
            break;
        case 7:
            e = s.setProtocol(CSocketMaster::sckUDPProtocol);
            break;
        case 8:
            e = s.setRemoteHost(QStringLiteral("127.0.0.2"));
            break;
        case 9:
            e = s.setRemotePort(80);
            break;
        case 10:
            // Port 0 is accepted while closed (see listenAndAccept), so here the refusal comes
            // from the connected state, not the value.
            e = s.setLocalPort(0);
            break;
        case 11:
            e = s.GetData(data, 0, -1);
            break;
        case 12:
            e = s.Listen();
            break;
        case 13:
            // 12345 is an arbitrary request id; the expected error is the same one the other
            // connected-state rows raise.
            e = s.Accept(12345);
            break;
        case 14:
            e = s.SendData(QVariant::fromValue(QStringList{QStringLiteral("x")}));
            break;
        }
        QCOMPARE(e.number, number);
        QCOMPARE(e.source, source);
        // The description must equal errorText() for the same number, which ties the returned text
        // to the table.
        QCOMPARE(e.description, CSocketMaster::errorText(number));
        // Misuse changes nothing.
        QCOMPARE(s.State(), long(connected ? CSocketMaster::sckConnected : CSocketMaster::sckClosed));
    }

    // A handle that another socket of the registry owns is refused and stays with its owner.
    void acceptOfOwnedHandleIsRefused()
    {
        Connected c;
        QVERIFY(connectTo(c));
        CSocketMaster other(c.sockets);
        // other shares the registry with c.socket and is given c.socket's own handle, which it
        // must not take.
        const CSocketMaster::RaisedError e = other.Accept(c.socket.SocketHandle());
        QCOMPARE(e.number, 40006);
        QCOMPARE(e.source, QStringLiteral("CSocketMaster.Accept"));
        QCOMPARE(other.State(), long(CSocketMaster::sckClosed));
        QCOMPARE(other.SocketHandle(), -1L);
        // c.socket can still send afterwards, which shows the handle was neither closed nor moved.
        QVERIFY(!c.socket.SendData(QByteArray("ok")));
        QTRY_COMPARE(c.peer->bytesAvailable(), 2);
        QCOMPARE(c.peer->readAll(), QByteArray("ok"));
    }

    void closeWithoutSocketDoesNothing()
    {
        SocketRegistry sockets;
        CSocketMaster socket(sockets);
        // Closing a socket that never opened raises no error.
        QVERIFY(!socket.CloseSck());
        QCOMPARE(socket.State(), long(CSocketMaster::sckClosed));
    }

    void errorNumbers_data()
    {
        QTest::addColumn<int>("posix");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("refused") << ECONNREFUSED << 10061 << QStringLiteral("Connection refused.");
        QTest::newRow("would block") << EAGAIN << 10035
                                     << QStringLiteral("Resource temporarily unavailable.");
        QTest::newRow("in use") << EADDRINUSE << 10048 << QStringLiteral("Address already in use.");
        QTest::newRow("cannot assign")
            << EADDRNOTAVAIL << 10049 << QStringLiteral("Cannot assign requested address.");
        QTest::newRow("reset") << ECONNRESET << 10054 << QStringLiteral("Connection reset by peer.");
        QTest::newRow("timed out") << ETIMEDOUT << 10060 << QStringLiteral("Connection timed out.");
        QTest::newRow("no route") << EHOSTUNREACH << 10065 << QStringLiteral("No route to host.");
        // An errno outside the listed ones maps to 20000 plus the errno and a generic text.
        QTest::newRow("other") << ENOEXEC << 20000 + ENOEXEC << QStringLiteral("Unknown error.");
    }
    void errorNumbers()
    {
        QFETCH(int, posix);
        QFETCH(int, number);
        QFETCH(QString, text);
        QCOMPARE(CSocketMaster::fromErrno(posix), number);
        QCOMPARE(CSocketMaster::errorText(number), text);
    }

    void udpExchange()
    {
        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
        SocketRegistry sockets;
        CSocketMaster socket(sockets);
        // The UDP properties are set while the socket is closed; Bind then opens it in sckOpen on
        // a port the system picks, because 0 is passed.
        QVERIFY(!socket.setProtocol(CSocketMaster::sckUDPProtocol));
        QVERIFY(!socket.setRemoteHost(QStringLiteral("127.0.0.1")));
        QVERIFY(!socket.setRemotePort(peer.localPort()));
        QVERIFY(!socket.Bind(0, QStringLiteral("127.0.0.1")));
        QCOMPARE(socket.State(), long(CSocketMaster::sckOpen));
        QVERIFY(socket.LocalPort() > 0);
        QVERIFY(!socket.SendData(QStringLiteral("ping")));
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QByteArray datagram(int(peer.pendingDatagramSize()), Qt::Uninitialized);
        QHostAddress from;
        quint16 fromPort = 0;
        peer.readDatagram(datagram.data(), datagram.size(), &from, &fromPort);
        QCOMPARE(datagram, QByteArray("ping"));
        // The datagram's source port is the port Bind chose, as reported by LocalPort.
        QCOMPARE(long(fromPort), socket.LocalPort());

        QString reply;
        long waiting = 0;
        // The data is read inside the DataArrival handler; its argument is the number of bytes
        // waiting, 4 for "pong".
        connect(&socket, &CSocketMaster::DataArrival, this, [&](long bytes) {
            waiting = bytes;
            QVariant data = QString();
            socket.GetData(data);
            reply = data.toString();
        });
        peer.writeDatagram("pong", from, fromPort);
        QTRY_COMPARE(reply, QStringLiteral("pong"));
        QCOMPARE(waiting, 4L);
        // The remote values still name the peer after the reply has been received.
        QCOMPARE(socket.RemoteHostIP(), QStringLiteral("127.0.0.1"));
        QCOMPARE(socket.RemotePort(), long(peer.localPort()));
    }

    void listenAndAccept()
    {
        // The listener hands its connections over through the registry both sockets share.
        SocketRegistry sockets;
        CSocketMaster listener(sockets);
        // Port 0 lets the system choose the port; LocalPort then reports it.
        QVERIFY(!listener.Bind(0, QStringLiteral("127.0.0.1")));
        QVERIFY(!listener.Listen());
        QCOMPARE(listener.State(), long(CSocketMaster::sckListening));
        const quint16 port = quint16(listener.LocalPort());
        QVERIFY(port > 0);

        CSocketMaster accepted(sockets);
        QStringList callers;
        bool claim = true;
        // During ConnectionRequest the listener's RemoteHostIP shows the caller, and requestID is
        // what Accept takes to move the connection to another socket of the same registry.
        connect(&listener, &CSocketMaster::ConnectionRequest, this, [&](long requestID) {
            callers << listener.RemoteHostIP();
            if (claim)
                QVERIFY(!accepted.Accept(requestID));
        });
        QTcpSocket client;
        client.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
        QVERIFY(client.waitForConnected(5000));
        // Accept runs inside the signal handler, so the accepted socket turns connected once the
        // event loop has delivered the request.
        QTRY_COMPARE(accepted.State(), long(CSocketMaster::sckConnected));
        QCOMPARE(callers, QStringList{QStringLiteral("127.0.0.1")});
        // After the event the listener shows its own remote values again.
        QCOMPARE(listener.RemoteHostIP(), QString());
        QCOMPARE(accepted.RemotePort(), long(client.localPort()));

        client.write("hi");
        QTRY_COMPARE(accepted.BytesReceived(), 2L);
        QVERIFY(!accepted.SendData(QByteArray("yo")));
        QTRY_COMPARE(client.bytesAvailable(), 2);
        QCOMPARE(client.readAll(), QByteArray("yo"));

        // A connection nobody claims is closed.
        claim = false;
        QTcpSocket unclaimed;
        unclaimed.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), port);
        QVERIFY(unclaimed.waitForConnected(5000));
        QTRY_COMPARE(unclaimed.state(), QAbstractSocket::UnconnectedState);
        // The unclaimed request still raised ConnectionRequest, so two callers were recorded.
        QCOMPARE(callers.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCSocketMaster)
#include "test_CSocketMaster.moc"
