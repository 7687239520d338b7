#include "receiver/ConnectionDiagnosis.h"

#include "core/AppState.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "core/TextTable.h"
#include "receiver/ReceiverState.h"
#include "receiver/ReceiverTexts.h"

bool ConnectionDiagnosis::succeeded(const ReceiverState& state)
{
    return state.TelnetResult == QLatin1String("OK");
}

QString ConnectionDiagnosis::headline(const ReceiverState& state)
{
    int index = 4;
    if (state.TelnetResult == QLatin1String("Err"))
        index = 0;
    else if (state.TelnetResult == QLatin1String("OK"))
        index = 3;
    return TextTable::item(TextTable::dbInternet_Prozeduren, 5, index);
}

QString ConnectionDiagnosis::statusText(int linkState)
{
    return TextTable::item(TextTable::dbInternet_Prozeduren, 2, linkState);
}

QStringList ConnectionDiagnosis::lines(const ReceiverState& state)
{
    const bool ftp = state.LinkState == 10;
    // The password never leaves the program: one asterisk per character.
    const QString password = Settings::readPassword(state.passwords).value_or(QString());
    return {
        ReceiverTexts::diagnosisVersion(AppState::Version),
        ReceiverTexts::diagnosisHost(Settings::read(SettingsKeys::Login, SettingsKeys::IP)),
        ftp ? ReceiverTexts::diagnosisPortFtp() : ReceiverTexts::diagnosisPortTelnet(),
        ReceiverTexts::diagnosisUser(Settings::read(SettingsKeys::Login, SettingsKeys::Username)),
        ReceiverTexts::diagnosisPassword(QString(password.size(), QLatin1Char('*'))),
        ReceiverTexts::diagnosisStatus(statusText(state.LinkState)),
    };
}
