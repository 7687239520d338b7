/*
 * Runs the dbox-sim script under python3 on a loopback address and waits for its ready line. Tests
 * then read its JSON-lines log, ask its HTTP service for channel ids, or use it offline to write a
 * WAV file. stop() serves the destructor and also runs between start attempts, so each attempt
 * begins with no process left running.
 */
#include "tests/support/Simulator.h"

#include "tests/support/LoopbackAddress.h"
#include "tests/support/RealZapitFiles.h"
#include "tests/support/ReceiverLogin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QTcpSocket>

namespace {
const QString Python = QStringLiteral("/usr/bin/python3");
}

QString Simulator::program()
{
    return QStringLiteral(KANALWERK_SOURCE_DIR "/tools/dbox-sim/dbox-sim");
}

Simulator::~Simulator()
{
    stop();
}

void Simulator::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(1000);
    }
}

bool Simulator::start(const QStringList& args)
{
    // The address was free when chosen; a run started at the same moment may still take it first.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (startOn(LoopbackAddress::unused(), args))
            return true;
        stop();
    }
    return false;
}

bool Simulator::startAt(const QString& address, const QStringList& args)
{
    return startOn(address, args);
}

bool Simulator::startAsReceiver(const QStringList& args, const QString& password)
{
    if (!start(args))
        return false;
    // Uses the address chosen by the successful start, so the login settings point at this
    // simulator.
    useReceiver(m_address, password);
    return true;
}

bool Simulator::startOn(const QString& address, const QStringList& args)
{
    m_address = address;
    m_log = m_dir.path() + QStringLiteral("/sim.log");
    // Removed first, so log() sees only this run's records.
    QFile::remove(m_log);
    m_process.setProgram(Python);
    m_process.setArguments(
        QStringList{program(), QStringLiteral("--address"), address, QStringLiteral("--log"), m_log} + args);
    // Standard error goes to the test's own output, while standard output stays readable for the
    // ready line.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        return false;
    // The simulator prints one line once every service listens.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 15000) {
        // canReadLine comes first because a line may already be buffered from an earlier read. A
        // process that has ended stops the wait at once instead of after 15 seconds.
        if (m_process.canReadLine() || m_process.waitForReadyRead(200)) {
            if (m_process.readLine().startsWith("dbox-sim ready"))
                return true;
        }
        if (m_process.state() != QProcess::Running)
            return false;
    }
    return false;
}

QList<QJsonObject> Simulator::log() const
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

QList<QJsonObject> Simulator::log(const QString& service, const QString& event) const
{
    QList<QJsonObject> records;
    for (const QJsonObject& record : log()) {
        if (record.value(QStringLiteral("service")).toString() == service
            && record.value(QStringLiteral("event")).toString() == event)
            records << record;
    }
    return records;
}

QString Simulator::channelId(const QString& name) const
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(m_address), 80);
    if (!socket.waitForConnected(5000))
        return QString();
    // HTTP/1.0 lets the server close the connection after its reply, so reading until 5 seconds
    // pass without data, or until the close, collects all of it.
    socket.write("GET /control/channellist HTTP/1.0\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(5000))
        reply += socket.readAll();
    reply += socket.readAll();
    const qsizetype body = reply.indexOf("\r\n\r\n");
    for (const QByteArray& line : reply.mid(body < 0 ? 0 : body + 4).split('\n')) {
        const qsizetype blank = line.indexOf(' ');
        // Each body line is an id, a space and a name; trimming drops a trailing carriage return,
        // so "12 Bayern 3\r" gives "12" for Bayern 3.
        if (blank > 0 && QString::fromLatin1(line.mid(blank + 1)).trimmed() == name)
            return QString::fromLatin1(line.left(blank));
    }
    return QString();
}

QStringList Simulator::realReceiverFiles()
{
    return {QStringLiteral("--services"), RealZapitFiles::path(QStringLiteral("commando-services.xml")),
        QStringLiteral("--bouquets"), RealZapitFiles::path(QStringLiteral("commando-bouquets.xml")),
        QStringLiteral("--satellites"), RealZapitFiles::path(QStringLiteral("tuxbox_apps-satellites.xml")),
        QStringLiteral("--cables"), RealZapitFiles::path(QStringLiteral("tuxbox_apps-cables.xml"))};
}

bool Simulator::writeProgramme(const QString& wav, int seconds, const QStringList& args)
{
    // Nothing is served, so any loopback address will do.
    QProcess sim;
    sim.start(Python,
        QStringList{program(), QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
            QStringLiteral("--mode"), QStringLiteral("radio"), QStringLiteral("--generate"),
            QStringLiteral("Bayern 3"), QStringLiteral("--channel"), QStringLiteral("Bayern 3"),
            QStringLiteral("--write-wav"), wav, QStringLiteral("--duration"), QString::number(seconds)}
            + args);
    // Waits without a time limit; success needs a normal exit with status 0 and the WAV file to be
    // present.
    return sim.waitForFinished(-1) && sim.exitStatus() == QProcess::NormalExit && sim.exitCode() == 0
        && QFile::exists(wav);
}
