#include "ReceiverCommands.h"

#include "AppState.h"
#include "ConsoleReceiverUi.h"
#include "Database.h"
#include "FtpTransfer.h"
#include "HttpRequest.h"
#include "ImportStarter.h"
#include "ReceiverState.h"
#include "ReceiverUi.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include "TestConnection.h"
#include "TextTable.h"
#include "ZapitExport.h"
#include "ZapitFormat.h"
#include "ZapitReporter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTextStream>

namespace {
QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString login(const QString& key)
{
    return Settings::read(SettingsKeys::Login, key);
}

// Import and export messages on stderr; questions answered from the command's flags.
class CommandLineReporter : public ZapitReporter
{
public:
    explicit CommandLineReporter(Answer answer)
        : m_answer(answer)
    {
    }
    void setStatus(const QString& text) override { err() << text << Qt::endl; }
    void message(Icon icon, const QString& text) override
    {
        if (icon == Icon::Critical)
            err() << "Fehler: ";
        else if (icon == Icon::Warning)
            err() << "Warnung: ";
        err() << text << Qt::endl;
    }
    Answer ask(Icon, const QString& text, const QString&, bool) override
    {
        err() << text << (m_answer == Answer::Yes ? " – Ja" : " – Nein") << Qt::endl;
        return m_answer;
    }

private:
    Answer m_answer;
};
} // namespace

bool ReceiverCommands::getFromReceiver(ImportSource source, ZapitReporter& reporter)
{
    QString error;
    if (!ImportStarter::ensureDatabase(&error)) {
        reporter.message(ZapitReporter::Icon::Critical, error);
        return false;
    }
    if (!download(AppState::AppFolder()))
        return false;
    return ImportStarter::run(source, QString(), reporter, AppState::AppFolder());
}

bool ReceiverCommands::download(const QString& tmpFolder)
{
    const QString folder = tmpFolder + QLatin1Char('/');
    const QString zapit = login(SettingsKeys::Pfad);
    const QString config = login(SettingsKeys::CnfDir);
    if (!FtpTransfer(
            folder + QStringLiteral("services.xml"), zapit + QStringLiteral("services.xml"), FtpMode::Get))
        return false;
    if (!FtpTransfer(
            folder + QStringLiteral("bouquets.xml"), zapit + QStringLiteral("bouquets.xml"), FtpMode::Get))
        return false;
    // The satellite and cable lists are optional on the receiver.
    FtpTransfer(
        folder + QStringLiteral("satellites.xml"), config + QStringLiteral("satellites.xml"), FtpMode::Get);
    FtpTransfer(folder + QStringLiteral("cables.xml"), config + QStringLiteral("cables.xml"), FtpMode::Get);
    return true;
}

bool ReceiverCommands::writeToReceiver(ZapitReporter& reporter, bool waitForTelnet)
{
    QString error;
    if (!ImportStarter::ensureDatabase(&error)) {
        reporter.message(ZapitReporter::Icon::Critical, error);
        return false;
    }
    const QString zapit = login(SettingsKeys::Pfad);
    ZapitExport::ReceiverSteps steps;
    steps.probe = [zapit] {
        if (!FtpTransfer(AppState::AppFolder() + QStringLiteral("/services.xml"),
                zapit + QStringLiteral("services.xml"), FtpMode::Probe))
            return false;
        ZapitFormat& format = ZapitFormat::current();
        format.flags = ReceiverState::FormatFlags;
        // The declaration's encoding name, between its double quotes.
        const QString declaration = ReceiverState::XmlDeclaration;
        const qsizetype start = declaration.indexOf(QLatin1String("encoding=\"")) + 10;
        format.encoding = declaration.mid(start).chopped(declaration.endsWith(QLatin1Char('"')) ? 1 : 0);
        return true;
    };
    steps.upload = [zapit](const QString& localPath, const QString& remoteName) {
        return FtpTransfer(localPath, zapit + remoteName, FtpMode::Put);
    };
    bool telnetStarted = false;
    steps.makeWritable = [&telnetStarted](bool lastUploadSucceeded) {
        ReceiverState::LastUploadSucceeded = lastUploadSucceeded;
        telnetStarted = TestConnection(login(SettingsKeys::IP), 1);
    };
    ZapitExport exporter(reporter);
    const bool ok = exporter.ExportZapit(ZapitExport::Receiver, QString(), steps);
    // Headless callers wait for the chmod conversation to end before they go.
    if (waitForTelnet && telnetStarted && QCoreApplication::instance()) {
        while (telnetJobRunning())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return ok && telnetStarted;
}

bool ReceiverCommands::testConnection()
{
    const QString address = login(SettingsKeys::IP);
    if (address.isEmpty()) {
        ReceiverUi::current().message(
            ReceiverUi::Icon::Stop, TextTable::text(TextTable::dbInternet_Prozeduren, 0));
        return false;
    }
    return TestConnection(address, 4);
}

bool ReceiverCommands::info(QString* text)
{
    const QString base = QStringLiteral("http://") + login(SettingsKeys::IP);
    if (!HttpRequest(base + QStringLiteral("/control/info?httpdversion"), HttpKind::Version))
        return false;
    if (!HttpRequest(base + QStringLiteral("/control/getmode"), HttpKind::Mode)) {
        err() << "Fehler: Die DBox hat ihren Modus nicht gemeldet." << Qt::endl;
        return false;
    }
    if (!HttpRequest(base + QStringLiteral("/control/zapto"), HttpKind::ShortText)) {
        err() << "Fehler: Die DBox hat ihren aktuellen Sender nicht gemeldet." << Qt::endl;
        return false;
    }
    const QString id = ReceiverState::ReplyText.trimmed();
    QString name;
    if (HttpRequest(base + QStringLiteral("/control/channellist"), HttpKind::WholeText)) {
        for (const QString& line : ReceiverState::ReplyText.split(QLatin1Char('\n'))) {
            if (line.section(QLatin1Char(' '), 0, 0) == id)
                name = line.section(QLatin1Char(' '), 1).trimmed();
        }
    }
    *text = QStringLiteral("Webserver-Version: ") + QString::number(ReceiverState::HttpdVersion)
        + QStringLiteral("\nModus: ")
        + (ReceiverState::ReceiverMode == 2 ? QStringLiteral("Radio") : QStringLiteral("TV"))
        + QStringLiteral("\nSender: ") + id + QLatin1Char(' ') + name + QLatin1Char('\n');
    return true;
}

int ReceiverCommands::runCommandLine(const QStringList& args)
{
    QString error;
    if (!AppState::initialise(&error)) {
        err() << error << Qt::endl;
        return 1;
    }
    const QString verb = args.value(0);
    const QString address = login(SettingsKeys::IP);
    if (address.isEmpty()) {
        err() << TextTable::text(TextTable::dbInternet_Prozeduren, 0) << Qt::endl;
        return 1;
    }
    if (verb == QLatin1String("test"))
        return testConnection() ? 0 : 1;
    if (verb == QLatin1String("info")) {
        QString text;
        if (!info(&text))
            return 1;
        QTextStream(stdout) << text;
        return 0;
    }
    if (verb == QLatin1String("get")) {
        const bool keep = args.contains(QStringLiteral("--keep-bouquets"));
        CommandLineReporter reporter(keep ? ZapitReporter::Answer::No : ZapitReporter::Answer::Yes);
        const bool ok = getFromReceiver(ImportSource::ReceiverServices, reporter);
        Database::closeShared();
        return ok ? 0 : 1;
    }
    if (verb == QLatin1String("put")) {
        // Services outside any bouquet stay in the selection.
        CommandLineReporter reporter(ZapitReporter::Answer::No);
        const bool ok = writeToReceiver(reporter);
        Database::closeShared();
        return ok ? 0 : 1;
    }
    if (verb.isEmpty())
        err() << "Aufruf: kanalwerk receiver get [--keep-bouquets]|put|test|info" << Qt::endl;
    else
        err() << "Unbekannter Befehl: receiver " << verb
              << "\nAufruf: kanalwerk receiver get [--keep-bouquets]|put|test|info" << Qt::endl;
    return 2;
}
