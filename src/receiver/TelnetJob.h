#pragma once

#include "receiver/CSocketMaster.h"
#include "receiver/SocketRegistry.h"
#include "zapit/TransferJob.h"

#include <QObject>
#include <QTimer>

class ReceiverState;

// The telnet job of the (hidden) transfer window: connects to port 23 of the host in JobText, sets
// TelnetResult at the first data or after 3 s, and in the MakeWritable conversation logs in and makes
// services.xml and bouquets.xml writable. Every conversation ends in bounded time: a refused login, a
// closed connection or a missing prompt end it with an error.
class TelnetJob : public QObject
{
    Q_OBJECT

public:
    enum class Result
    {
        Unknown,
        Connected,
        Failed
    };

    explicit TelnetJob(ReceiverState& receiver, QObject* parent = nullptr);

    // Starts the telnet job that the receiver's JobText describes.
    void start();
    // Ends the job at once because a newer one takes its place.
    void abort();
    TelnetMode mode() const { return m_mode; }
    // Whether the receiver answered on the telnet port; Unknown until resultKnown.
    Result result() const { return m_result; }
    // Why the conversation failed; empty while it runs and after success.
    QString error() const { return m_error; }
    bool isFinished() const { return m_finished; }
    bool wasAborted() const { return m_aborted; }

signals:
    // TelnetResult has been set.
    void resultKnown();
    // The job is over (the window closes itself); error() tells how it went.
    void finished();

private:
    void onDataArrival(long bytesTotal);
    void onConnectTimeout();
    void onReplyTimer();
    void onClosed();
    void onDeadline();
    void setResult(Result result);
    void fail(const QString& text);
    void finish();

    ReceiverState& m_receiver;
    // The job's one socket and the registry of its handle.
    SocketRegistry m_sockets;
    CSocketMaster m_socket{m_sockets};
    QTimer m_replyTimer; // Timer2
    QTimer m_connectTimer; // Timer3
    QTimer m_deadline;
    TelnetMode m_mode = TelnetMode::SilentCheck;
    int m_step = 0;
    bool m_shell = false;
    QString m_prompt;
    // Everything received since the last line was sent: prompts may arrive in chunks of their own.
    QString m_received;
    QString m_pendingLine;
    QString m_error;
    Result m_result = Result::Unknown;
    bool m_finished = false;
    bool m_aborted = false;
};
