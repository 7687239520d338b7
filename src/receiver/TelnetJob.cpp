#include "TelnetJob.h"

#include "ReceiverState.h"
#include "ReceiverUi.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "TextTable.h"

TelnetJob::TelnetJob(QObject* parent)
    : QObject(parent)
{
    m_replyTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &TelnetJob::onReplyTimer);
    connect(&m_connectTimer, &QTimer::timeout, this, &TelnetJob::onConnectTimeout);
    connect(&m_socket, &CSocketMaster::DataArrival, this, &TelnetJob::onDataArrival);
}

void TelnetJob::start()
{
    const QString& job = ReceiverState::JobText;
    m_mode = job.right(1).toInt();
    const QString host = job.mid(5, job.size() - 6);
    // A failed connect shows up as the state that the timeout records.
    m_socket.Connect(host, 23);
    m_connectTimer.start(3000);
}

void TelnetJob::onConnectTimeout()
{
    m_connectTimer.stop();
    ReceiverState::LinkState = int(m_socket.State());
    if (m_socket.State() == CSocketMaster::sckConnecting)
        m_socket.CloseSck();
    ReceiverState::TelnetResult = QStringLiteral("Err");
    emit resultKnown();
    finish();
}

void TelnetJob::onReplyTimer()
{
    m_replyTimer.stop();
    m_socket.SendData(QString(m_pendingLine + QStringLiteral("\r\n")));
}

void TelnetJob::onDataArrival(long)
{
    // A reply still waiting for its 10 ms is dropped: more data came first.
    m_replyTimer.stop();
    ReceiverState::LinkState = int(m_socket.State());
    if (m_socket.State() != CSocketMaster::sckConnected)
        return;
    m_connectTimer.stop();
    const bool first = ReceiverState::TelnetResult.isEmpty();
    ReceiverState::TelnetResult = QStringLiteral("OK");
    if (first)
        emit resultKnown();
    if (m_mode == 3 || m_mode == 4) {
        m_step = 0;
        finish();
        return;
    }

    QVariant data = QString();
    m_socket.GetData(data);
    const QString text = data.toString();
    const QString tail = text.right(5);
    if (text.contains(QLatin1String("BusyBox")))
        m_prompt = tail;

    if (tail == QLatin1String("gin: ")) {
        m_pendingLine = Settings::read(SettingsKeys::Login, SettingsKeys::Username) + QLatin1Char('\n');
    } else if (tail == QLatin1String("ord: ")) {
        m_pendingLine = Settings::read(SettingsKeys::Login, SettingsKeys::Password) + QLatin1Char('\n');
    } else if (!m_prompt.isEmpty() && tail == m_prompt) {
        const QString folder = Settings::read(SettingsKeys::Login, SettingsKeys::Pfad);
        switch (m_step) {
        case 0:
            m_pendingLine = QStringLiteral("chmod 666 ") + folder + QStringLiteral("services.xml\n");
            m_step = 1;
            break;
        case 1:
            m_pendingLine = QStringLiteral("chmod 666 ") + folder + QStringLiteral("bouquets.xml\n");
            m_step = 2;
            break;
        default:
            m_socket.CloseSck();
            m_step = 0;
            if (ReceiverState::LastUploadSucceeded)
                ReceiverUi::current().message(
                    ReceiverUi::Icon::Information, TextTable::text(TextTable::dbDLprogress, 7));
            finish();
            return;
        }
    } else {
        return;
    }
    m_replyTimer.start(10);
}

void TelnetJob::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_replyTimer.stop();
    m_connectTimer.stop();
    m_socket.CloseSck();
    emit finished();
}
