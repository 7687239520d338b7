/*
 * Tests Settings, PasswordStore and the Einstellungen dialog on a TestEnvironment made fresh for
 * each test. A fake keyring backend lets a test decide whether the keyring holds a password,
 * whether it answers at all, and how often it was written. With it, the tests can follow where the
 * password ends up: in the keyring, in the settings file, or in neither. Other tests drive the
 * dialog through its widgets by object name and check what Settings reads afterwards, with
 * MessageBoxResponder catching its message boxes. Tests that never call useFakeKeyring use a
 * default PasswordStore.
 */
#include "core/CoreTexts.h"
#include "core/KeyringBackend.h"
#include "core/Language.h"
#include "core/PasswordStore.h"
#include "core/Settings.h"
#include "core/SettingsKeys.h"
#include "gui/core/Einstellungen.h"
#include "tests/support/MessageBoxResponder.h"
#include "tests/support/TestEnvironment.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

using namespace SettingsKeys;

namespace {
// A keyring of the test's own: it holds one entry and answers at once, or never (still locked).
struct FakeKeyring
{
    // An empty optional means nothing is stored, and a read then reports NotFound.
    std::optional<QString> entry;
    // When false, start returns without touching the entry or emitting done, as a keyring that has
    // not been unlocked would.
    bool answers = true;
    // Counts the writes that reached the keyring, so a test can tell a repeated write from one
    // that was skipped.
    int writes = 0;
};
class FakeKeyringBackend : public KeyringBackend
{
public:
    explicit FakeKeyringBackend(FakeKeyring& keyring)
        : m_keyring(keyring)
    {
    }
    // Applies the operation to the shared FakeKeyring at once, but reports it through a zero-delay
    // timer, so done arrives from the event loop rather than inside start. Any operation other
    // than Read or Write clears the entry, and writes and clears report Done with an empty value.
    void start(Operation operation, const QString&, const QString& text) override
    {
        if (!m_keyring.answers)
            return;
        Outcome outcome = Outcome::Done;
        QString value;
        if (operation == Operation::Read) {
            outcome = m_keyring.entry ? Outcome::Done : Outcome::NotFound;
            value = m_keyring.entry.value_or(QString());
        } else if (operation == Operation::Write) {
            m_keyring.entry = text;
            ++m_keyring.writes;
        } else {
            m_keyring.entry.reset();
        }
        // With this as the timer's context, the call is dropped if the backend is destroyed before
        // it fires. The outcome and value are captured by copy.
        QTimer::singleShot(0, this, [this, outcome, value] { emit done(outcome, value, QString()); });
    }

private:
    // A reference: the FakeKeyring must outlive every backend. m_fake is a member of the test, so
    // it does.
    FakeKeyring& m_keyring;
};
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private:
    // Held by pointer so that init and cleanup can create and drop a whole environment for each
    // test.
    std::unique_ptr<TestEnvironment> m_env;
    // The test's keyring: the system one (out of reach in tests) unless useFakeKeyring puts in its own.
    PasswordStore m_keyring;
    // Reset in useFakeKeyring, so no entry or write count carries over from an earlier test.
    FakeKeyring m_fake;

    // Q_ASSERT only acts in debug builds, so a release build can return null here.
    static QLineEdit* field(Einstellungen& dialog, const char* name)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        Q_ASSERT(edit);
        return edit;
    }

private slots:
    void init() { m_env = std::make_unique<TestEnvironment>(); }
    void cleanup()
    {
        // The store is reset before the environment goes, so no store built on the fake backend
        // carries into the next test.
        m_keyring = PasswordStore();
        m_env.reset();
    }

    void useFakeKeyring()
    {
        // Clears the variable that keyringOutOfReachIsNamed sets. Each request then makes a new
        // backend, and all of them share m_fake.
        qunsetenv("KANALWERK_NO_KEYRING");
        m_fake = FakeKeyring();
        m_keyring = PasswordStore([this] { return std::make_unique<FakeKeyringBackend>(m_fake); }, 200);
    }

    static QString fileCopy()
    {
        QSettings store(Settings::filePath(), QSettings::IniFormat);
        return store.value(QStringLiteral("login/Password"), QStringLiteral("<none>")).toString();
    }

    // The keyring confirms: the password lives there alone.
    void confirmedWriteMovesPasswordToKeyring()
    {
        useFakeKeyring();
        Settings::writePassword(m_keyring, QStringLiteral("geheim"));
        QCOMPARE(m_fake.entry, std::optional<QString>(QStringLiteral("geheim")));
        QCOMPARE(fileCopy(), QStringLiteral("<none>"));
        QCOMPARE(Settings::readPassword(m_keyring).value_or(QString()), QStringLiteral("geheim"));
    }

    // A keyring that does not answer in time (waiting to be unlocked) neither blanks the password nor
    // counts as a confirmed write.
    void keyringTimeout()
    {
        useFakeKeyring();
        Settings::writePassword(m_keyring, QStringLiteral("alt"));
        // From here on the keyring stays silent until answers is set back.
        m_fake.answers = false;

        QString problem;
        QCOMPARE(Settings::readPassword(m_keyring, &problem), std::nullopt);
        QVERIFY2(problem.contains(QStringLiteral("nicht innerhalb")), qPrintable(problem));

        problem.clear();
        Settings::writePassword(m_keyring, QStringLiteral("neu"), &problem);
        QVERIFY(!problem.isEmpty());
        // Not confirmed: the file keeps the new password, and it wins over the keyring's old one.
        QCOMPARE(fileCopy(), QStringLiteral("neu"));
        // Masks out the group and other read bits. An empty result means only the owner can read
        // the file.
        QCOMPARE(QFile::permissions(Settings::filePath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
        m_fake.answers = true;
        // The silent keyring ignored the second write, so it still holds the old password, yet the
        // read below returns the file's newer one.
        QCOMPARE(m_fake.entry, std::optional<QString>(QStringLiteral("alt")));
        QCOMPARE(Settings::readPassword(m_keyring).value_or(QString()), QStringLiteral("neu"));
    }

    // The settings window does not store an empty password over the one the keyring would not give out.
    void windowKeepsPasswordItCouldNotRead()
    {
        useFakeKeyring();
        Settings::writePassword(m_keyring, QStringLiteral("geheim"));
        m_fake.answers = false;
        MessageBoxResponder responder;
        {
            Einstellungen dialog(m_keyring);
            dialog.show();
            // Waits for the single message box raised when the dialog fails to read the password.
            // The field is left empty.
            QTRY_COMPARE(responder.texts().size(), 1);
            QVERIFY(responder.texts().first().contains(QStringLiteral("Schlüsselbund")));
            QCOMPARE(field(dialog, "Password")->text().trimmed(), QString());
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        }
        m_fake.answers = true;
        QCOMPARE(m_fake.entry, std::optional<QString>(QStringLiteral("geheim")));
        // Only the first writePassword reached the keyring, and the file holds no password, so
        // clicking OK stored neither an empty nor a new one.
        QCOMPARE(m_fake.writes, 1);
        QCOMPARE(fileCopy(), QStringLiteral("<none>"));
        QCOMPARE(Settings::readPassword(m_keyring).value_or(QString()), QStringLiteral("geheim"));
    }

    // Without a session bus the keyring is out of reach: the reason is named instead of an empty password.
    void keyringOutOfReachIsNamed()
    {
        useFakeKeyring();
        Settings::writePassword(m_keyring, QStringLiteral("geheim"));
        // A default store with this variable set cannot reach the keyring at all.
        m_keyring = PasswordStore();
        qputenv("KANALWERK_NO_KEYRING", "1");
        QString problem;
        QCOMPARE(Settings::readPassword(m_keyring, &problem), std::nullopt);
        QVERIFY2(problem.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")), qPrintable(problem));
        // With no password ever stored there is nothing to explain.
        Settings::removePassword(m_keyring);
        problem.clear();
        QCOMPARE(Settings::readPassword(m_keyring, &problem), std::nullopt);
        QCOMPARE(problem, QString());
    }

    void readsDefaultsOnlyWhereGiven()
    {
        // IP has no default and reads empty, while NoiseLevel falls back to the default passed in.
        QCOMPARE(Settings::read(Login, IP), QString());
        QCOMPARE(Settings::read(Local, NoiseLevel, DefaultNoiseLevel), QStringLiteral("800"));
        Settings::write(Local, Lev1, QStringLiteral("30"));
        QCOMPARE(Settings::read(Local, Lev1, DefaultLev1), QStringLiteral("30"));
        QVERIFY(Settings::filePath().startsWith(m_env->path() + QStringLiteral("/config/kanalwerk/")));
    }

    void emptyStoreShowsDefaultsAndOkStoresAll()
    {
        Einstellungen dialog(m_keyring);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), CoreTexts::settingsTitle());
        QStringList ip;
        // The four address parts sit in fields named IP(0) to IP(3) and are joined with dots for
        // the comparison.
        for (int i = 0; i < 4; ++i)
            ip << field(dialog, QStringLiteral("IP(%1)").arg(i).toLatin1().constData())->text();
        QCOMPARE(ip.join(QLatin1Char('.')), QStringLiteral("192.168.0.23"));
        QCOMPARE(field(dialog, "Pfad")->text(), QStringLiteral("/var/tuxbox/config/zapit/"));
        QCOMPARE(field(dialog, "CnfDir")->text(), QStringLiteral("/var/tuxbox/config/"));
        QCOMPARE(field(dialog, "Username")->text(), QStringLiteral("root"));
        // The field pads the password with blanks to eight characters: the five-character default
        // gets three. OK trims them again before storing.
        QCOMPARE(field(dialog, "Password")->text(), QStringLiteral("vkrz7   "));
        QCOMPARE(field(dialog, "Password")->echoMode(), QLineEdit::Password);

        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Settings::read(Login, IP), QStringLiteral("192.168.0.23"));
        QCOMPARE(Settings::read(Login, Pfad), QStringLiteral("/var/tuxbox/config/zapit/"));
        QCOMPARE(Settings::read(Login, CnfDir), QStringLiteral("/var/tuxbox/config/"));
        QCOMPARE(Settings::read(Login, Username), QStringLiteral("root"));
        QCOMPARE(Settings::read(Login, Password), QStringLiteral("vkrz7"));
        // The password sits in the file here (no keyring), so nobody else may read it.
        QCOMPARE(QFile::permissions(Settings::filePath()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
            QFileDevice::Permissions());
    }

    // The language choice shows what is stored and OK stores what was chosen; Cancel keeps it.
    void languageChoice()
    {
        Language::store(Language::Choice::English);
        {
            Einstellungen dialog(m_keyring);
            auto* language = dialog.findChild<QComboBox*>(QStringLiteral("Language"));
            QVERIFY(language);
            QCOMPARE(language->currentText(), CoreTexts::languageEnglish());
            language->setCurrentIndex(language->findText(CoreTexts::languageGerman()));
            // Cancel discards the change in the combo box, so English stays stored.
            dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        }
        QCOMPARE(Language::stored(), Language::Choice::English);
        Einstellungen dialog(m_keyring);
        auto* language = dialog.findChild<QComboBox*>(QStringLiteral("Language"));
        language->setCurrentIndex(language->findText(CoreTexts::languageSystem()));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(Language::stored(), Language::Choice::System);
        // The same dialog object takes a second choice, and a second OK stores it.
        language->setCurrentIndex(language->findText(CoreTexts::languageGerman()));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(Language::stored(), Language::Choice::German);
    }

    void passwordPaddingAndTrailingBlanks()
    {
        Settings::write(Login, Password, QStringLiteral("longsecret"));
        {
            Einstellungen dialog(m_keyring);
            QCOMPARE(field(dialog, "Password")->text(), QStringLiteral("longsecret"));
        }
        // Stored trailing blanks are dropped and the text is padded again: "ab  " shows as "ab"
        // plus six blanks, while the ten-character password above is shown unchanged.
        Settings::write(Login, Password, QStringLiteral("ab  "));
        Einstellungen dialog(m_keyring);
        QCOMPARE(field(dialog, "Password")->text(), QStringLiteral("ab      "));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(Settings::read(Login, Password), QStringLiteral("ab"));
    }

    void pathNormalisation_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("neither") << QStringLiteral("var/tuxbox") << QStringLiteral("/var/tuxbox/");
        QTest::newRow("leading only") << QStringLiteral("/var") << QStringLiteral("/var/");
        QTest::newRow("trailing only") << QStringLiteral("var/") << QStringLiteral("/var/");
        QTest::newRow("both") << QStringLiteral("/x/") << QStringLiteral("/x/");
        // An empty path becomes a single slash.
        QTest::newRow("empty") << QString() << QStringLiteral("/");
    }

    void pathNormalisation()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Einstellungen dialog(m_keyring);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"Pfad", "CnfDir"}) {
            QLineEdit* box = field(dialog, name);
            box->setFocus();
            box->setText(typed);
            // Moving the focus away is what triggers the normalisation. Both path fields are
            // checked the same way.
            field(dialog, "Username")->setFocus(); // leaving the box
            QCOMPARE(box->text(), shown);
        }
    }

    void addressBoxRange_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << QStringLiteral("0") << true;
        QTest::newRow("255") << QStringLiteral("255") << true;
        QTest::newRow("256") << QStringLiteral("256") << false;
        QTest::newRow("negative") << QStringLiteral("-1") << false;
        QTest::newRow("letters") << QStringLiteral("ab") << false;
        QTest::newRow("empty") << QString() << false;
    }

    void addressBoxRange()
    {
        QFETCH(QString, value);
        QFETCH(bool, accepted);
        Einstellungen dialog(m_keyring);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        MessageBoxResponder responder;
        // Checks the third address part only.
        QLineEdit* box = dialog.ipBox(2);
        box->setFocus();
        box->setText(value);
        field(dialog, "Username")->setFocus();
        // Gives the warning box time to appear after the focus has left the field.
        QTest::qWait(150);
        QCOMPARE(responder.texts().isEmpty(), accepted);
        if (!accepted) {
            QCOMPARE(responder.texts().first(), CoreTexts::addressPartInvalid());
            QCOMPARE(responder.icons().first(), QMessageBox::Warning);
            // After the warning the focus returns to the rejected field.
            QTRY_COMPARE(QApplication::focusWidget(), box);
            // OK refuses as well and stores nothing.
            dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
            QTest::qWait(100);
            QVERIFY(dialog.isVisible());
            QCOMPARE(Settings::read(Login, IP), QString());
        }
    }

    void closingWithoutOkStoresNothing()
    {
        Einstellungen dialog(m_keyring);
        dialog.show();
        field(dialog, "Username")->setText(QStringLiteral("admin"));
        dialog.reject();
        QCOMPARE(Settings::read(Login, Username), QString());
        // Rejecting the dialog does not create a settings file at all.
        QVERIFY(!QFile::exists(Settings::filePath()));
    }

    void cancelButtonStoresNothing()
    {
        Einstellungen dialog(m_keyring);
        dialog.show();
        field(dialog, "Username")->setText(QStringLiteral("admin"));
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        QVERIFY(cancel);
        QCOMPARE(cancel->text(), QStringLiteral("Abbrechen"));
        cancel->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(Settings::read(Login, Username), QString());
        QVERIFY(!QFile::exists(Settings::filePath()));
    }

    void shortStoredAddressReportsError()
    {
        // A stored address with only two parts makes the dialog report an error as soon as it is
        // built. Pfad then stays empty instead of showing its default.
        Settings::write(Login, IP, QStringLiteral("10.0"));
        MessageBoxResponder responder;
        Einstellungen dialog(m_keyring);
        QCOMPARE(responder.texts().size(), 1);
        QCOMPARE(field(dialog, "Pfad")->text(), QString());
    }
};

QTEST_MAIN(TestSettings)
#include "test_Settings.moc"
