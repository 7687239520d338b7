#include "TestConnection.h"

#include "ReceiverState.h"
#include "ReceiverUi.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

// Interim check: waits for the first telnet data (3 s); replaced by the socket-based job.
bool TestConnection(const QString& address, int mode)
{
    ReceiverState::JobText = QStringLiteral("CHMOD") + address + QString::number(mode);
    ReceiverState::TelnetResult.clear();
    QTcpSocket socket;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ReceiverState::LinkState = 6;
        ReceiverState::TelnetResult = QStringLiteral("Err");
        loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        ReceiverState::LinkState = 7;
        ReceiverState::TelnetResult = QStringLiteral("OK");
        loop.quit();
    });
    socket.connectToHost(address, 23);
    timer.start(3000);
    loop.exec();
    if (ReceiverState::TelnetResult == QLatin1String("Err")) {
        ReceiverUi::current().showConnectionWindow();
        return false;
    }
    if (mode == 4)
        ReceiverUi::current().showConnectionWindow();
    return true;
}
