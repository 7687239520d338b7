/*
 * Implements the recorder's console commands: listing capture devices, splitting a recorded WAV
 * file into tracks, and recording from the receiver until a time limit or a termination signal.
 * The split and record commands lock and open the database and run a splitter or a
 * RecordingSession inside a block. They close the database only once that block has destroyed
 * everything using it. Two console hosts take the recording window's place: they print each
 * written track as one line and send errors to stderr.
 */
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
#include "receiver/ReceiverControl.h"
#include "receiver/ReceiverTexts.h"
#include "recorder/AudioCapture.h"
#include "recorder/CatalogueFinishedTrackStore.h"
#include "recorder/EpgNaming.h"
#include "recorder/JournalRecovery.h"
#include "recorder/LiveSplitter.h"
#include "recorder/ProgrammeInfo.h"
#include "recorder/RecorderTexts.h"
#include "recorder/RecordingSession.h"
#include "recorder/RecordingSettings.h"
#include "recorder/SplitterEngine.h"
#include "recorder/SplitterHost.h"
#include "recorder/WavFileSplitter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace {
// Prints each written track; errors go to stderr.
class ConsoleSplitterHost : public SplitterHost
{
public:
    void trackWritten(const WrittenTrack& track) override
    {
        // Times are printed with three decimals, for example "3 12.500 245.125 name.wav".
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
        // With no stored device the system default input is marked; otherwise only the input whose
        // id equals the stored one is marked.
        const bool chosen = stored.isEmpty() ? input.isDefault : input.id == stored;
        Console::out() << (chosen ? "* " : "  ") << number++ << "  " << input.description << "  ["
                       << QString::fromUtf8(input.id) << "]" << Qt::endl;
        QStringList formats;
        // Each of the low 12 bits of the format mask stands for one capture format: bit b prints
        // as 2 to the power b followed by the b-th name, so mask 5 gives entries for 1 and 4.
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
    // Accepts "--into folder", "--noise-level value" and a single input path. An unknown option, a
    // second path or an option without its value clears the input, so the usage text is shown.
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
    const RecordingSettings stored = RecordingSettings::stored();
    WavFileSplitter::Options options;
    options.noiseLevel = stored.noiseLevel;
    if (!noise.isEmpty()) {
        bool ok = false;
        options.noiseLevel = noise.toDouble(&ok);
        // A given level must parse as a number above zero; without one, the stored level applies.
        if (!ok || options.noiseLevel <= 0)
            return Console::usage(RecorderTexts::splitUsage(), RecorderTexts::badNoiseLevel());
    }
    options.trailSeconds = stored.trailSeconds;
    if (folder.isEmpty()) {
        folder = stored.recordFolder;
    }
    if (folder.isEmpty())
        return Console::fail(RecorderTexts::noRecordFolder());
    options.folder = folder;
    options.notice = [](const QString& text) { Console::warn(text); };
    // The input is checked before the database is locked, so a missing file never touches the data
    // folder.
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
    // Reached whether or not splitting succeeded, so the database is closed on both paths.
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
        // The session pointer is set only after the session is built, so calls that arrive earlier
        // do nothing.
        if (session) {
            session->pollEpg();
        }
    }
    void EnsureEpg(bool force) override
    {
        if (session) {
            session->ensureEpg(force);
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
        if (session) {
            // Releasing the record toggle becomes a stop request to the session.
            session->requestStop();
        }
    }

    RecordingSession* session = nullptr;

private:
    TrackDetails m_details;
    // Starts ticked; only setKeepTrack changes it.
    bool m_keep = true;
};

} // namespace

int RecorderCommands::runRecord(const QStringList& args)
{
    qint64 seconds = -1;
    QString service;
    bool noEpg = false;
    // --seconds must be a positive integer, --service a non-blank name, and --no-epg takes no
    // value; anything else ends with the usage text. Without --seconds, seconds stays -1 and the
    // run has no time limit.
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
    const RecordingSettings settings = RecordingSettings::stored();
    const QString folder = settings.recordFolder;
    // "." is refused like an empty folder.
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
    // The receiver, before anything is captured: switch to the service when one is given, then read which
    // one plays.
    ReceiverControl::Link link;
    link.address = Settings::read(SettingsKeys::Login, SettingsKeys::IP);
    const QString receiverError = ReceiverTexts::receiverNotAnswering();
    // Only when a service is given: the mode is read, set to 2 when another is reported, and then
    // the service is tuned; a missing answer ends the command.
    if (!service.isEmpty()) {
        int mode = 0;
        if (!ReceiverControl::mode(link, &mode)) {
            return Console::fail(receiverError);
        }
        if (mode != 2) {
            ReceiverControl::setMode(link, 2);
        }
        if (!ReceiverControl::zapTo(link, service)) {
            return Console::fail(receiverError);
        }
    }
    ReceiverControl::Service playing;
    // Each outcome other than Done ends the command with its own message.
    switch (ReceiverControl::currentService(link, false, &playing)) {
    case ReceiverControl::Outcome::Done:
        break;
    case ReceiverControl::Outcome::NoAnswer:
        return Console::fail(receiverError);
    case ReceiverControl::Outcome::NotInList:
        return Console::fail(RecorderTexts::channelNotFound());
    }
    Console::out() << RecorderTexts::recordingFrom(playing.name, playing.id) << Qt::endl;
    if (!noEpg) {
        bool tuned = false;
        // The recording goes on whatever the EPG reload reports.
        ReceiverControl::reloadEpg(link, playing.id, playing.nextId, false, &tuned);
    }

    // The database is opened only after the receiver has answered.
    if (!Database::openForCommand())
        return Console::Failure;
    int result = 0;
    {
        // The run's own clock.
        SystemClock clock;
        // What a killed run left is rescued before this run begins.
        for (const QString& line : JournalRecovery::runInFolder(folder, clock).messages)
            Console::note(line);
        ConsoleRecordHost host;
        RecordingSession session(&host, &host, clock);
        // The host needs the session pointer to forward EPG polls and stop requests.
        host.session = &session;
        session.takeService(playing);
        // Without a window to tick the keep box, every complete track is kept.
        session.naming().setKeepOption(1);
        QObject::connect(&session, &RecordingSession::namingLost, [](const QString& reason) {
            Console::warn(reason);
            Console::note(RecorderTexts::epgLost());
        });

        QString error;
        // The end of the run (time up, Ctrl+C) writes the running track too.
        if (!session.start(settings, SplitterEngine::RunSettings::AtStop::KeepAlways, !noEpg, &error)) {
            result = Console::fail(error);
        } else {
            SplitterEngine& engine = session.engine();
            QEventLoop loop;
            // A stop finishes the pending track with the next buffer; the capture then ends. Asked when it
            // is due, not by a timer that looks ten times a second for the whole recording.
            const auto stop = [&engine] {
                // Only a running engine is asked to stop, so a repeated signal, or the timer after
                // a signal, has no further effect.
                if (engine.stopState() == SplitterEngine::StopState::Running) {
                    engine.requestStop();
                }
            };
            TerminationSignals::notify(&loop, stop);
            // The loop quits when the session reports that it has stopped, not when the stop is
            // requested.
            QObject::connect(&session, &RecordingSession::stopped, &loop, &QEventLoop::quit);
            // A timer's interval is an int of milliseconds: a long run waits in steps of at most a day.
            constexpr qint64 StepMs = 24 * 3600 * 1000;
            // Without --seconds the deadline goes unused, because the timer is never started.
            const QDeadlineTimer due(seconds > 0 ? seconds * 1000 : 0, Qt::PreciseTimer);
            QTimer end;
            end.setSingleShot(true);
            end.setTimerType(Qt::PreciseTimer);
            // Each timeout checks the deadline again, so a timer that fires early restarts with
            // the remaining time. A three-day run waits in three one-day steps, and the third
            // timeout finds the deadline expired.
            QObject::connect(&end, &QTimer::timeout, &loop, [&] {
                if (due.hasExpired()) {
                    stop();
                } else {
                    end.start(int(std::min(due.remainingTime(), StepMs)));
                }
            });
            if (seconds > 0) {
                end.start(int(std::min(due.remainingTime(), StepMs)));
            }
            loop.exec();
            // A failed engine makes the exit code 1 even though start succeeded.
            if (engine.failed()) {
                result = 1;
            }
        }
    }
    // finishForCommand runs whether or not the run succeeded; its code is returned only when the
    // run itself gave 0.
    const int finished = Database::finishForCommand();
    return result != 0 ? result : finished;
}
