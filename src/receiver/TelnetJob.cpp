/*
 * Drives one telnet exchange with the receiver on port 23. The first data that arrives while
 * connected settles the result. In MakeWritable mode each chunk is added to m_received and matched
 * against login, password and shell prompts, which are answered in turn with the user name, the
 * password and two chmod commands. Every ending path (timeout, close, refused login, chmod error,
 * deadline, abort or last step) goes through finish.
 */
#include "receiver/TelnetJob.h"

#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/UserPrompt.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"

namespace {
// Matches a root or user shell prompt. Once a BusyBox banner has given a tail, it also matches
// text ending in those same five characters; an empty banner tail never matches.
bool isShellPrompt(const QString& text, const QString& bannerTail)
{
    return text.endsWith(QLatin1String("# ")) || text.endsWith(QLatin1String("$ "))
        || (!bannerTail.isEmpty() && text.right(5) == bannerTail);
}
} // namespace

TelnetJob::TelnetJob(ReceiverState& receiver, QObject* parent)
    : QObject(parent)
    , m_receiver(receiver)
{
    m_replyTimer.setSingleShot(true);
    m_connectTimer.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_replyTimer, &QTimer::timeout, this, &TelnetJob::onReplyTimer);
    connect(&m_connectTimer, &QTimer::timeout, this, &TelnetJob::onConnectTimeout);
    connect(&m_deadline, &QTimer::timeout, this, &TelnetJob::onDeadline);
    m_socket.setErrorDisplay(&m_receiver.prompt());
    connect(&m_socket, &CSocketMaster::DataArrival, this, &TelnetJob::onDataArrival);
    connect(&m_socket, &CSocketMaster::CloseSckEvent, this, &TelnetJob::onClosed);
}

void TelnetJob::start()
{
    m_mode = m_receiver.JobText.telnetMode;
    // A failed connect shows up as the state that the timeout records.
    m_socket.Connect(m_receiver.JobText.host, 23);
    // If neither data nor a close arrives within 3 s, onConnectTimeout records the socket state
    // and fails the job.
    m_connectTimer.start(3000);
}

void TelnetJob::abort()
{
    if (m_finished)
        return;
    m_aborted = true;
    m_error = ReceiverTexts::superseded();
    // Reports Failed when no result is known yet, so a TestConnection still waiting on resultKnown
    // stops waiting; the error text marks the job as superseded.
    if (m_result == Result::Unknown) {
        m_result = Result::Failed;
        emit resultKnown();
    }
    finish();
}

void TelnetJob::setResult(Result result)
{
    // Only the first result counts: a later close or timeout cannot turn a Connected job into
    // Failed, nor the reverse.
    if (m_result != Result::Unknown)
        return;
    m_result = result;
    m_receiver.TelnetResult = result == Result::Connected ? QStringLiteral("OK") : QStringLiteral("Err");
    // The connect timer bounds the wait for the first data; from then on the conversation has its own limit.
    if (result == Result::Connected && m_mode == TelnetMode::MakeWritable)
        m_deadline.start(m_receiver.telnetConversationTimeoutMs);
    emit resultKnown();
}

void TelnetJob::onConnectTimeout()
{
    m_connectTimer.stop();
    m_receiver.LinkState = int(m_socket.State());
    if (m_socket.State() == CSocketMaster::sckConnecting)
        m_socket.CloseSck();
    setResult(Result::Failed);
    finish();
}

void TelnetJob::onClosed()
{
    if (m_finished)
        return;
    if (m_result == Result::Unknown) {
        // Closed before the first data: the receiver does not talk on this port.
        m_connectTimer.stop();
        m_receiver.LinkState = int(m_socket.State());
        setResult(Result::Failed);
        finish();
        return;
    }
    // Once data has come, a close mid-conversation becomes an error with a message, unlike the
    // silent Failed above.
    fail(ReceiverTexts::connectionClosed());
}

void TelnetJob::onDeadline()
{
    if (!m_finished)
        fail(ReceiverTexts::conversationTimeout(m_receiver.telnetConversationTimeoutMs / 1000));
}

void TelnetJob::fail(const QString& text)
{
    if (m_finished)
        return;
    m_error = text;
    m_receiver.prompt().message(UserPrompt::Icon::Critical, text);
    finish();
}

void TelnetJob::onReplyTimer()
{
    m_replyTimer.stop();
    // The buffer is emptied as the line goes out, so the next prompt is matched only against what
    // arrives afterwards, and an old 'gin: ' tail cannot trigger a second answer.
    m_received.clear();
    m_socket.SendData(QString(m_pendingLine + QStringLiteral("\r\n")));
}

void TelnetJob::onDataArrival(long)
{
    // A reply still waiting for its 10 ms is dropped: more data came first.
    m_replyTimer.stop();
    m_receiver.LinkState = int(m_socket.State());
    // Data in any other state is left unread and settles nothing; the connect timer keeps running.
    if (m_socket.State() != CSocketMaster::sckConnected)
        return;
    m_connectTimer.stop();
    setResult(Result::Connected);
    // Checking modes end at the first data; only MakeWritable carries on with the login.
    if (m_mode != TelnetMode::MakeWritable) {
        m_step = 0;
        finish();
        return;
    }
    if (m_finished)
        return;

    QVariant data = QString();
    m_socket.GetData(data);
    const QString text = data.toString();
    m_received += text;
    if (!m_shell && m_received.contains(QLatin1String("BusyBox"))) {
        m_shell = true;
        m_prompt = text.right(5);
    }
    if (m_received.contains(QLatin1String("Login incorrect"))) {
        fail(ReceiverTexts::loginRejected());
        return;
    }
    const QString tail = m_received.right(5);

    // Tails are compared over the last five characters: 'login: ' and 'Password: ' end in 'gin: '
    // and 'ord: '.
    if (!m_shell && tail == QLatin1String("gin: ")) {
        m_pendingLine = Settings::read(SettingsKeys::Login, SettingsKeys::Username) + QLatin1Char('\n');
    } else if (!m_shell && tail == QLatin1String("ord: ")) {
        m_pendingLine = Settings::readPassword(m_receiver.passwords).value_or(QString()) + QLatin1Char('\n');
    } else if (m_shell && isShellPrompt(m_received, m_prompt)) {
        // chmod errors are looked for only after a chmod was sent; the line starting at 'chmod:'
        // becomes the message.
        if (m_step > 0 && m_received.contains(QLatin1String("chmod:"))) {
            const qsizetype start = m_received.indexOf(QLatin1String("chmod:"));
            fail(
                ReceiverTexts::chmodFailed(m_received.mid(start).section(QLatin1Char('\n'), 0, 0).trimmed()));
            return;
        }
        const QString folder = Settings::read(SettingsKeys::Login, SettingsKeys::Pfad);
        // At step 0 a prompt sends the chmod for services.xml, at step 1 the one for bouquets.xml,
        // and at step 2 the job ends successfully. The folder setting is prefixed as it stands, so
        // it must end with a separator.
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
            m_step = 0;
            finish();
            if (m_receiver.LastUploadSucceeded)
                m_receiver.prompt().message(UserPrompt::Icon::Information, ReceiverTexts::filesTransferred());
            return;
        }
    } else {
        return;
    }
    // Answers 10 ms later; a further chunk before then stops this timer, and the whole text is
    // matched again.
    m_replyTimer.start(10);
}

void TelnetJob::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_replyTimer.stop();
    m_connectTimer.stop();
    m_deadline.stop();
    m_socket.CloseSck();
    emit finished();
}
