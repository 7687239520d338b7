#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The receiver simulator (tools/dbox-sim) on a loopback address of its own, stopped with the object.
class Simulator
{
public:
    Simulator() = default;
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;
    ~Simulator();

    // Starts on an unused loopback address (see LoopbackAddress) and waits until every service listens.
    // `args` are extra simulator options. When another run takes the address first, tries another one.
    bool start(const QStringList& args = {});
    // start(), then points the program's "login" settings at the simulator.
    bool startAsReceiver(const QStringList& args = {}, const QString& password = QStringLiteral("vkrz7"));

    // Starts on the given loopback address, for a test that needs the address before the simulator runs
    // (take it from LoopbackAddress::unused()).
    bool startAt(const QString& address, const QStringList& args = {});

    QString address() const { return m_address; }
    qint64 processId() const { return m_process.processId(); }

    // Records of the JSON-lines log, in order; or only those of one service and event.
    QList<QJsonObject> log() const;
    QList<QJsonObject> log(const QString& service, const QString& event) const;

    // The id of the channel called `name` in the simulator's own channel list; empty when none.
    QString channelId(const QString& name) const;

    // The simulator's radio programme on "Bayern 3" (endless pieces, each ending in a pause), written as a
    // WAV file of `seconds`, without serving anything. `args` are extra options (--piece-length ...).
    static bool writeProgramme(const QString& wav, int seconds, const QStringList& args = {});

    // Options that serve the real satellite receiver's files of tests/data/zapit-real/.
    static QStringList realReceiverFiles();

    // The simulator's program, for tests that start it themselves.
    static QString program();

private:
    bool startOn(const QString& address, const QStringList& args);
    void stop();

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_address;
    QString m_log;
};
