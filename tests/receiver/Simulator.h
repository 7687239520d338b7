/*
 * Runs the dbox-sim receiver simulator as a python3 child bound to one loopback address and waits
 * until it reports that it is ready. The object stops the process when it is destroyed and reads
 * the simulator's JSON-lines log back from a temporary directory it owns. address() and log() mean
 * something only after start() has run, and the log file disappears with the object.
 */
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

// The receiver simulator on a loopback address of the test's own, stopped with the object.
class Simulator
{
public:
    // `address` must be in 127.0.0.0/8; `args` are extra simulator options.
    bool start(const QString& address, const QStringList& args = {})
    {
        m_address = address;
        m_log = m_dir.path() + QStringLiteral("/sim.log");
        QStringList all = {QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/dbox-sim"),
            QStringLiteral("--address"), address, QStringLiteral("--log"), m_log};
        all << args;
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments(all);
        // Only stderr is forwarded to the test's console; stdout stays here so the ready line can
        // be read from it.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // The simulator prints one line once every service listens.
        QElapsedTimer clock;
        clock.start();
        // Waits up to 15 s in 200 ms steps. canReadLine() is checked first because a line already
        // buffered would not raise another readyRead.
        while (clock.elapsed() < 15000) {
            if (m_process.canReadLine() || m_process.waitForReadyRead(200)) {
                if (m_process.readLine().startsWith("dbox-sim ready"))
                    return true;
            }
            // A simulator that exits before printing the line fails at once instead of waiting out
            // the whole limit.
            if (m_process.state() != QProcess::Running)
                return false;
        }
        return false;
    }

    ~Simulator()
    {
        if (m_process.state() == QProcess::Running) {
            m_process.terminate();
            // terminate() first allows 3 s for an orderly exit; kill() then forces it.
            if (!m_process.waitForFinished(3000))
                m_process.kill();
            m_process.waitForFinished(1000);
        }
    }

    QString address() const { return m_address; }
    qint64 processId() const { return m_process.processId(); }

    // Records of the JSON-lines log, in order.
    QList<QJsonObject> log() const
    {
        QList<QJsonObject> records;
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return records;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (!line.isEmpty())
                records << QJsonDocument::fromJson(line).object();
        }
        return records;
    }

    QList<QJsonObject> log(const QString& service, const QString& event) const
    {
        QList<QJsonObject> records;
        for (const QJsonObject& record : log()) {
            if (record.value(QStringLiteral("service")).toString() == service
                && record.value(QStringLiteral("event")).toString() == event)
                records << record;
        }
        return records;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QString m_log;
};
