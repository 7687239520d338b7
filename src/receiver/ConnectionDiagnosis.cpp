/*
 * Turns a ReceiverState into the connection window's text: TelnetResult picks the headline, and
 * lines() builds the detail list from the version, the Login settings and LinkState. print()
 * writes the headline and then each detail indented by two spaces.
 */
#include "receiver/ConnectionDiagnosis.h"

#include "core/AppState.h"
#include "core/Console.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"

bool ConnectionDiagnosis::succeeded(const ReceiverState& state)
{
    return state.TelnetResult == QLatin1String("OK");
}

QString ConnectionDiagnosis::headline(const ReceiverState& state)
{
    if (state.TelnetResult == QLatin1String("Err"))
        return ReceiverTexts::connectionFailed();
    if (state.TelnetResult == QLatin1String("OK"))
        return ReceiverTexts::connectionWorks();
    return ReceiverTexts::connectionPending();
}

QStringList ConnectionDiagnosis::lines(const ReceiverState& state)
{
    // LinkState 10, which FtpTransfer sets when its first FTP listing fails, switches the port
    // line to the FTP one.
    const bool ftp = state.LinkState == 10;
    // The password never leaves the program: one asterisk per character.
    const QString password = Settings::readPassword(state.passwords).value_or(QString());
    return {
        ReceiverTexts::diagnosisVersion(AppState::Version),
        ReceiverTexts::diagnosisHost(Settings::read(SettingsKeys::Login, SettingsKeys::IP)),
        ftp ? ReceiverTexts::diagnosisPortFtp() : ReceiverTexts::diagnosisPortTelnet(),
        ReceiverTexts::diagnosisUser(Settings::read(SettingsKeys::Login, SettingsKeys::Username)),
        ReceiverTexts::diagnosisPassword(QString(password.size(), QLatin1Char('*'))),
        ReceiverTexts::diagnosisStatus(ReceiverTexts::linkStateText(state.LinkState)),
    };
}

void ConnectionDiagnosis::print(const ReceiverState& state)
{
    Console::note(headline(state));
    for (const QString& line : lines(state))
        Console::note(QStringLiteral("  ") + line);
}
