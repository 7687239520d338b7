#include "RecorderCommands.h"

#include "AppState.h"
#include "AudioInputs.h"
#include "CaptureFormat.h"
#include "Catalogue.h"
#include "CatalogueFinishedTrackStore.h"
#include "Database.h"
#include "RecorderTexts.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "SplitterEngine.h"
#include "SplitterHost.h"
#include "TextTable.h"
#include "WavFileSplitter.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Prints each written track; errors go to stderr.
class ConsoleSplitterHost : public SplitterHost
{
public:
    void trackWritten(const WrittenTrack& track) override
    {
        out() << track.number << ' ' << QString::number(track.startSeconds, 'f', 3) << ' '
              << QString::number(track.endSeconds, 'f', 3) << ' ' << track.baseName << ".wav" << Qt::endl;
    }
    void showError(const QString& text) override { err() << text << Qt::endl; }
};

bool openDatabase()
{
    QString error;
    if (!AppState::initialise(&error)
        || (!QFile::exists(AppState::DbPath()) && !Database::CreateDatabase(AppState::DbPath(), &error))) {
        err() << error << Qt::endl;
        return false;
    }
    Database::UpgradeDatabase(AppState::DbPath());
    if (!Database::isSharedOpen() && !Database::openShared(AppState::DbPath(), &error)) {
        err() << error << Qt::endl;
        return false;
    }
    return true;
}
} // namespace

int RecorderCommands::runDevices(const QStringList& args)
{
    if (!args.isEmpty()) {
        err() << "Aufruf: kanalwerk " << RecorderTexts::DevicesUsage << Qt::endl;
        return 2;
    }
    const QByteArray stored = Settings::read(SettingsKeys::Local, SettingsKeys::WaveDev).toUtf8();
    const QStringList names = TextTable::items(TextTable::dbfrmDevices, 1);
    const auto inputs = AudioInputs::list();
    if (inputs.empty()) {
        err() << TextTable::item(TextTable::dbfrmDevices, 0, 3) << Qt::endl;
        return 1;
    }
    int number = 0;
    for (const AudioInputs::Input& input : inputs) {
        const bool chosen = stored.isEmpty() ? input.isDefault : input.id == stored;
        out() << (chosen ? "* " : "  ") << number++ << "  " << input.description << "  ["
              << QString::fromUtf8(input.id) << "]" << Qt::endl;
        QStringList formats;
        for (int bit = 0; bit < 12; ++bit) {
            if (input.formats & (1 << bit)) {
                formats << QStringLiteral("%1 %2").arg(1 << bit).arg(names.value(bit));
            }
        }
        out() << "      " << (formats.isEmpty() ? QStringLiteral("-") : formats.join(QStringLiteral(", ")))
              << Qt::endl;
    }
    return 0;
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
    if (input.isEmpty()) {
        err() << "Aufruf: kanalwerk " << RecorderTexts::SplitUsage << Qt::endl;
        return 2;
    }
    WavFileSplitter::Options options;
    options.noiseLevel = SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::NoiseLevel, SettingsKeys::DefaultNoiseLevel), 800);
    if (!noise.isEmpty()) {
        bool ok = false;
        options.noiseLevel = noise.toDouble(&ok);
        if (!ok || options.noiseLevel <= 0) {
            err() << RecorderTexts::BadNoiseLevel << Qt::endl;
            return 2;
        }
    }
    options.trailSeconds = int(SplitterEngine::parseStoredNumber(
        Settings::read(SettingsKeys::Local, SettingsKeys::WavTrailLen, SettingsKeys::DefaultWavTrailLen), 6));
    if (folder.isEmpty()) {
        folder = Settings::read(SettingsKeys::Local, SettingsKeys::Mp3RecordDir);
    }
    if (folder.isEmpty()) {
        err() << RecorderTexts::NoRecordFolder << Qt::endl;
        return 1;
    }
    options.folder = folder;
    if (!QFile::exists(input)) {
        err() << RecorderTexts::InputMissing.arg(input) << Qt::endl;
        return 1;
    }
    if (!openDatabase()) {
        return 1;
    }
    int result = 0;
    {
        Catalogue catalogue;
        CatalogueFinishedTrackStore store(&catalogue, QDir::cleanPath(folder));
        QString error;
        ConsoleSplitterHost host;
        if (!WavFileSplitter::run(input, options, &host, &store, &error)) {
            err() << error << Qt::endl;
            result = 1;
        }
    }
    Database::closeShared();
    return result;
}
