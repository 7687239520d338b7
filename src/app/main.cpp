// kanalwerk: the program and its command line.
#include "cli/CommandLine.h"
#include "core/AppState.h"
#include "core/Console.h"
#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/TextTable.h"
#include "db/Database.h"
#include "gui/Workbench.h"
#include "gui/channels/Bouquets.h"
#include "gui/channels/Channels.h"
#include "gui/core/frmSplash.h"
#include "gui/recorder/Aufnahme.h"
#include "gui/recorder/QuitRisk.h"
#include "platform/TerminationSignals.h"
#include "recorder/JournalRecovery.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <QTranslator>

namespace {
bool hasOption(const QStringList& args, const char* option)
{
    return args.contains(QLatin1String(option));
}
} // namespace

int main(int argc, char* argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // Before the first text is read: the settings or the system locale choose German or English.
    Language::apply();

    if (hasOption(args, "--version")) {
        Console::out() << CoreTexts::programName() << ' ' << AppState::Version << Qt::endl;
        return 0;
    }
    if (hasOption(args, "--help") || hasOption(args, "-h")) {
        Console::out() << CommandLine::usage() << Qt::flush;
        return 0;
    }

    if (!args.isEmpty()) {
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kanalwerk"));
        const int code = CommandLine::run(args);
        if (code == -1) {
            Console::err() << CoreTexts::errorPrefix() << CoreTexts::unknownCommand(args.first()) << "\n\n"
                           << CommandLine::usage() << Qt::flush;
            return Console::Usage;
        }
        return code;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kanalwerk"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kanalwerk"));
    QApplication::setApplicationVersion(AppState::Version);
    QApplication::setDesktopFileName(QStringLiteral("kanalwerk"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kanalwerk/kanalwerk.svg")));

    // Qt's own buttons and dialogs speak the program's language (Qt itself is English).
    QTranslator qtTranslator;
    if (!Language::isEnglish()
        && qtTranslator.load(Language::locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    QString error;
    if (!AppState::initialise(&error)) {
        return Console::fail(error);
    }
    TextTable::Schrift();
    // The windows own the data folder for the whole run; a second program there would replace dbox.mdb
    // under them.
    if (!Database::lockDataFolder(&error)) {
        // On the terminal as well, for a start from a shell.
        Console::report(Console::Level::Error, error);
        QMessageBox::critical(nullptr, CoreTexts::programName(), error);
        return Console::Failure;
    }
    Workbench workbench;
    // SIGINT and SIGTERM end the program as closing the main window does.
    TerminationSignals::notify(&app, [&workbench] {
        if (!workbench.closing())
            workbench.CloseAllWindows();
        QApplication::quit();
    });
    // "Ende" during a recording or a batch says what would be lost and asks.
    workbench.setQuitRisk([&workbench] { return QuitRisk::describe(workbench); });
    workbench.setRecorderFactory([](Workbench& owner) -> QWidget* {
        auto* recorder = new Aufnahme(owner);
        recorder->load();
        return recorder;
    });

    auto loadMainWindows = [&workbench] {
        new Channels(workbench);
        new Bouquets(workbench);
    };
    auto showMainWindow = [&workbench] {
        if (auto* channels = workbench.window<Channels>(Workbench::Window::Channels)) {
            channels->show();
            // Once the window is on the screen: the question belongs to it.
            QTimer::singleShot(0, channels, [channels, &workbench] {
                // A recording that a dead process left is rescued before anything else happens.
                const JournalRecovery::Outcome rescue
                    = JournalRecovery::runInFolder(QString(), workbench.clock());
                if (!rescue.messages.isEmpty())
                    QMessageBox::information(
                        channels, CoreTexts::programName(), rescue.messages.join(QStringLiteral("\n\n")));
                channels->offerFirstSettings();
            });
        }
    };

    auto* splash = new frmSplash(loadMainWindows, showMainWindow);
    QObject::connect(splash, &frmSplash::declined, &workbench, &Workbench::CloseAllWindows);
    QObject::connect(splash, &frmSplash::declined, &app, &QApplication::quit, Qt::QueuedConnection);
    splash->start();

    const int code = QApplication::exec();

    // Windows still loaded are released now, so that the end-of-run database step always runs.
    if (!workbench.closing())
        workbench.CloseAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList remaining = QApplication::topLevelWidgets();
    for (QWidget* window : remaining)
        delete window;
    return code;
}
