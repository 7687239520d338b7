#include "recorder/RecorderCommands.h"

#include "catalogue/Catalogue.h"
#include "core/Console.h"
#include "core/CoreTexts.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "db/Database.h"
#include "platform/AudioFormat.h"
#include "platform/AudioInputs.h"
#include "platform/Clock.h"
#include "platform/TerminationSignals.h"
#include "receiver/HttpRequest.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"
#include "recorder/AudioCapture.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/EpgNaming.h"
#include "recorder/JournalRecovery.h"
#include "recorder/LiveSplitter.h"
#include "recorder/ProgrammeInfo.h"
#include "recorder/RecorderTexts.h"
#include "recorder/SplitterEngine.h"
#include "recorder/SplitterHost.h"
#include "recorder/WavFileSplitter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <functional>

namespace {
// Prints each written track; errors go to stderr.
class ConsoleSplitterHost : public SplitterHost
{
public:
    void trackWritten(const WrittenTrack& track) override
    {
        Console::out() << track.number << ' ' << QString::number(track.startSeconds, 'f', 3) << ' '
                       << QString::number(track.endSeconds, 'f', 3) << ' ' << track.baseName << ".wav"
                       << Qt::endl;
    }
    void showError(const QString& text) override { Console::fail(text); }
};
} // namespace

int RecorderCommands::runDevices(const QStringList& args)
{
    if (!args.isEmpty())
        return Console::usage(RecorderTexts::devicesUsage());
    const QByteArray stored = Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev).toUtf8();
    const QStringList names = RecorderTexts::captureFormatNames();
    const auto inputs = AudioInputs::list();
    if (inputs.empty())
        return Console::fail(RecorderTexts::noQualifyingDeviceEnds());
    int number = 0;
    for (const AudioInputs::Input& input : inputs) {
        const bool chosen = stored.isEmpty() ? input.isDefault : input.id == stored;
        Console::out() << (chosen ? "* " : "  ") << number++ << "  " << input.description << "  ["
                       << QString::fromUtf8(input.id) << "]" << Qt::endl;
        QStringList formats;
        for (int bit = 0; bit < 12; ++bit) {
            if (input.formats & (1 << bit)) {
                formats << QStringLiteral("%1 %2").arg(1 << bit).arg(names.value(bit));
            }
        }
        Console::out() << "      "
                       << (formats.isEmpty() ? QStringLiteral("-") : formats.join(QStringLiteral(", ")))
                       << Qt::endl;
    }
    return Console::Success;
}

int RecorderCommands::runSplit(const QStringList& args)
{
    QString input;
    QString folder;
    QString noise;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--into") && i + 1 < args.size()) {
            folder = args[++i];
        } else if (a == QLatin1String("--noise-level") && i + 1 < args.size()) {
            noise = args[++i];
        } else if (input.isEmpty() && !a.startsWith(QLatin1String("--"))) {
            input = a;
        } else {
            input.clear();
            break;
        }
    }
    if (input.isEmpty())
        return Console::usage(RecorderTexts::splitUsage());
    WavFileSplitter::Options options;
    options.noiseLevel = SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel, SettingsKeys::DefaultNoiseLevel), 800);
    if (!noise.isEmpty()) {
        bool ok = false;
        options.noiseLevel = noise.toDouble(&ok);
        if (!ok || options.noiseLevel <= 0)
            return Console::usage(RecorderTexts::splitUsage(), RecorderTexts::badNoiseLevel());
    }
    options.trailSeconds = int(SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen), 6));
    if (folder.isEmpty()) {
        folder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir);
    }
    if (folder.isEmpty())
        return Console::fail(RecorderTexts::noRecordFolder());
    options.folder = folder;
    options.notice = [](const QString& text) { Console::warn(text); };
    if (!QFile::exists(input))
        return Console::fail(CoreTexts::fileMissing(input));
    if (!Database::lockForCommand() || !Database::openForCommand())
        return Console::Failure;
    int result = 0;
    {
        Catalogue catalogue;
        const SystemClock clock;
        CatalogueFinishedTrackStore store(&catalogue, QDir::cleanPath(folder), clock);
        QString error;
        ConsoleSplitterHost host;
        if (!WavFileSplitter::run(input, options, &host, &store, &error)) {
            result = Console::fail(error);
        }
    }
    Database::closeShared();
    return result;
}

namespace {
// The window's parts of a recording without a window: the track details live here, each written track is
// one line on stdout, errors go to stderr.
class ConsoleRecordHost : public SplitterHost, public NamingHost
{
public:
    TrackDetails trackDetails() const override { return m_details; }
    void clearTrackDetails() override { m_details = TrackDetails(); }
    void showTrackDetails(const TrackDetails& texts) override { m_details = texts; }
    bool keepTrack() const override { return m_keep; }
    void setKeepTrack(bool ticked) override { m_keep = ticked; }
    void pollEpg() override
    {
        if (naming) {
            naming->PollEpg();
        }
    }
    void EnsureEpg(bool force) override
    {
        if (ensure) {
            ensure(force);
        }
    }
    void trackWritten(const WrittenTrack& track) override
    {
        Console::out() << track.number << ' ' << QString::number(track.startSeconds, 'f', 3) << ' '
                       << QString::number(track.endSeconds, 'f', 3) << ' ' << track.baseName << ".wav"
                       << Qt::endl;
    }
    void showError(const QString& text) override { Console::fail(text); }
    void releaseRecordToggle() override
    {
        if (engine) {
            engine->requestStop();
        }
    }

    EpgNaming* naming = nullptr;
    SplitterEngine* engine = nullptr;
    std::function<void(bool)> ensure;

private:
    TrackDetails m_details;
    bool m_keep = true;
};

} // namespace

int RecorderCommands::runRecord(const QStringList& args)
{
    qint64 seconds = -1;
    QString service;
    bool noEpg = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--seconds") && i + 1 < args.size()) {
            seconds = args[++i].toLongLong(&ok);
            ok = ok && seconds > 0;
        } else if (a == QLatin1String("--service") && i + 1 < args.size()) {
            service = args[++i].trimmed();
            ok = !service.isEmpty();
        } else if (a == QLatin1String("--no-epg")) {
            noEpg = true;
        } else {
            ok = false;
        }
        if (!ok) {
            return Console::usage(RecorderTexts::recordUsage());
        }
    }
    const QString folder = QDir::cleanPath(Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir));
    if (folder.isEmpty() || folder == QLatin1String(".")) {
        return Console::fail(RecorderTexts::noRecordFolder());
    }
    if (!QFileInfo(folder).isDir() || !QFileInfo(folder).isWritable()) {
        return Console::fail(RecorderTexts::folderMissing(folder));
    }

    // The data folder first: a second recorder must not even switch the receiver.
    if (!Database::lockForCommand()) {
        return Console::Failure;
    }
    // The receiver: switch to the service when one is given, then read which one plays.
    ReceiverState receiver;
    const ReceiverLink link = EpgNaming::httpLink(receiver);
    const auto ask = [&link](const QString& path, HttpKind kind, QString* reply = nullptr) {
        return link(path, kind, 5000, reply);
    };
    const QString receiverError = ReceiverTexts::receiverNotAnswering();
    if (!service.isEmpty()) {
        if (!ask(QStringLiteral("/control/getmode"), HttpKind::Mode)) {
            return Console::fail(receiverError);
        }
        if (receiver.ReceiverMode != 2) {
            ask(QStringLiteral("/control/setmode?radio"), HttpKind::ShortText);
        }
        if (!ask(QStringLiteral("/control/zapto?") + service, HttpKind::ShortText)) {
            return Console::fail(receiverError);
        }
    }
    QString reply;
    QString list;
    if (!ask(QStringLiteral("/control/zapto"), HttpKind::ShortText, &reply)
        || !ask(QStringLiteral("/control/channellist"), HttpKind::WholeText, &list)) {
        return Console::fail(receiverError);
    }
    const QString channelId = reply.trimmed();
    QString channelName;
    QString nextId;
    if (!ProgrammeInfo::findInChannelList(list, channelId, &channelName, &nextId)) {
        return Console::fail(RecorderTexts::channelNotFound());
    }
    Console::out() << RecorderTexts::recordingFrom(channelName, channelId) << Qt::endl;
    auto reloadEpg = [&](bool force) {
        QString epg;
        if (!ask(QStringLiteral("/control/epg?") + channelId, HttpKind::WholeText, &epg)) {
            return;
        }
        if (force || epg.isEmpty()) {
            // Tuning away and back makes the receiver collect the programme information.
            ask(QStringLiteral("/control/zapto?") + nextId, HttpKind::ShortText);
            ask(QStringLiteral("/control/zapto?") + channelId, HttpKind::ShortText);
        }
    };
    if (!noEpg) {
        reloadEpg(false);
    }

    if (!Database::openForCommand())
        return Console::Failure;
    int result = 0;
    {
        Catalogue catalogue;
        // The run's own clock.
        SystemClock clock;
        CatalogueFinishedTrackStore store(&catalogue, folder, clock);
        // What a killed run left is rescued before this run begins.
        for (const QString& line : JournalRecovery::run(folder, &catalogue, &store, clock).messages)
            Console::note(line);
        ConsoleRecordHost host;
        SplitterEngine engine(&host, &store, &clock);
        EpgNaming naming(&engine, &host, &host, &clock, link);
        host.engine = &engine;
        host.ensure = reloadEpg;
        naming.setChannel(channelId);
        // Without a window to tick the keep box, every complete track is kept.
        naming.setKeepOption(1);

        SplitterEngine::RunSettings settings;
        settings.format = AudioFormat::fromSettings();
        settings.recordFolder = folder;
        settings.trailSeconds = int(SplitterEngine::parseStoredNumber(
            Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen),
            6));
        settings.noiseLevel = SplitterEngine::parseStoredNumber(
            Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel, SettingsKeys::DefaultNoiseLevel),
            800);
        settings.noEpg = noEpg;
        // The end of the run (time up, Ctrl+C) writes the running track too.
        settings.runningTrackAtStop = SplitterEngine::RunSettings::AtStop::KeepAlways;
        engine.startRun(settings);
        if (!noEpg) {
            QString error;
            if (!naming.startRecording(&error)) {
                Console::warn(error);
                Console::note(RecorderTexts::epgLost());
                engine.setNoEpg(true);
            } else {
                host.naming = &naming;
            }
        }

        AudioCapture capture;
        QString error;
        if (!capture.StartCapture(&error)) {
            result = Console::fail(error);
        } else {
            LiveSplitter live(&capture, &engine, &host);
            QEventLoop loop;
            bool interrupted = false;
            TerminationSignals::notify(&loop, [&interrupted] { interrupted = true; });
            QObject::connect(&live, &LiveSplitter::stopped, &loop, &QEventLoop::quit);
            QElapsedTimer elapsed;
            elapsed.start();
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
                // A stop finishes the pending track with the next buffer; the capture then ends.
                if (engine.stopState() == SplitterEngine::StopState::Running
                    && (interrupted || (seconds > 0 && elapsed.elapsed() >= seconds * 1000))) {
                    engine.requestStop();
                }
            });
            watch.start(100);
            live.start();
            loop.exec();
            if (engine.failed()) {
                result = 1;
            }
        }
    }
    const int finished = Database::finishForCommand();
    return result != 0 ? result : finished;
}
