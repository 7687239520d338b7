#pragma once

#include "CSocketMaster.h"

#include <QObject>
#include <QTimer>

// The telnet job of the (hidden) transfer window: connects to port 23 of the host named in
// JobText ("CHMOD" + host + mode), sets TelnetResult at the first data or after 3 s, and in
// mode 1 logs in and makes services.xml and bouquets.xml writable.
class TelnetJob : public QObject
{
    Q_OBJECT

public:
    explicit TelnetJob(QObject* parent = nullptr);

    // Starts the job named by ReceiverState::JobText.
    void start();
    int mode() const { return m_mode; }

signals:
    // TelnetResult has been set.
    void resultKnown();
    // The job is over (the window closes itself).
    void finished();

private:
    void onDataArrival(long bytesTotal);
    void onConnectTimeout();
    void onReplyTimer();
    void finish();

    CSocketMaster m_socket;
    QTimer m_replyTimer; // Timer2
    QTimer m_connectTimer; // Timer3
    int m_mode = 0;
    int m_step = 0;
    QString m_prompt;
    QString m_pendingLine;
    bool m_finished = false;
};
