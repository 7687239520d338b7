// The interface language: which one a run speaks, and that German texts come out in English.
#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/TextTable.h"
#include "core/UserText.h"

#include "tests/support/Processes.h"

#include <QTemporaryDir>
#include <QtTest>

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts with settings in the class's temporary folder, none of the four language
    // variables set and the stored choice at System, so a data row only has to set what it tests.
    void init()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        for (const char* name : {"KANALWERK_LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
        Language::store(Language::Choice::System);
    }
    // Switches back to German after each test, so an English switch made by one test does not
    // carry over to the next.
    void cleanup() { Language::apply(false); }

    // The rows follow the order decideEnglish must keep: KANALWERK_LANGUAGE over the stored
    // setting, the setting over the locale variables, and LC_ALL over LC_MESSAGES over LANG. A
    // German locale (de_DE, de_AT, de_CH) gives German; an English or C locale, or none set at
    // all, gives English.
    void decision_data()
    {
        QTest::addColumn<QString>("forced");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        // forced, stored, LC_ALL, LC_MESSAGES, LANG
        QTest::newRow("German LANG") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "de_DE.UTF-8" << false;
        QTest::newRow("Austrian LANG") << ""
                                       << ""
                                       << ""
                                       << ""
                                       << "de_AT.UTF-8" << false;
        QTest::newRow("English LANG") << ""
                                      << ""
                                      << ""
                                      << ""
                                      << "en_US.UTF-8" << true;
        QTest::newRow("C locale") << ""
                                  << ""
                                  << ""
                                  << ""
                                  << "C.UTF-8" << true;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "" << true;
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << ""
                                                 << "en_GB.UTF-8"
                                                 << "de_DE.UTF-8" << true;
        QTest::newRow("LC_ALL before all") << ""
                                           << ""
                                           << "de_CH.UTF-8"
                                           << "en_GB.UTF-8"
                                           << "en_US" << false;
        QTest::newRow("setting over system") << ""
                                             << "de"
                                             << ""
                                             << ""
                                             << "en_US.UTF-8" << false;
        QTest::newRow("setting English") << ""
                                         << "en"
                                         << ""
                                         << ""
                                         << "de_DE.UTF-8" << true;
        QTest::newRow("forced over setting") << "de"
                                             << "en"
                                             << ""
                                             << ""
                                             << "en_US.UTF-8" << false;
    }
    void decision()
    {
        QFETCH(QString, forced);
        QFETCH(QString, stored);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        // An empty cell leaves the variable unset instead of setting it to an empty value, since
        // init has removed all four; "nothing set" therefore really runs without any locale
        // variable.
        const auto set = [](const char* name, const QString& value) {
            if (!value.isEmpty())
                qputenv(name, value.toUtf8());
        };
        set("KANALWERK_LANGUAGE", forced);
        set("LC_ALL", lcAll);
        set("LC_MESSAGES", lcMessages);
        set("LANG", lang);
        // "de" and "en" map to German and English; any other cell, including an empty one, stores
        // System.
        Language::store(stored == QLatin1String("de") ? Language::Choice::German
                : stored == QLatin1String("en")       ? Language::Choice::English
                                                      : Language::Choice::System);
        QCOMPARE(Language::decideEnglish(), english);
    }

    void textsComeOutInEnglish()
    {
        static constexpr UserText withPlaceholders{
            u"Die Datenbank ließ sich nicht auf Schema-Version %1 bringen:\n%2"};
        // The same UserText with the same arguments is rendered once before and once after the
        // switch to English, so the two results differ only by language.
        const QString german = withPlaceholders(7, QStringLiteral("%1 bleibt"));
        Language::apply(true);
        QVERIFY(Language::isEnglish());
        const QString english = withPlaceholders(7, QStringLiteral("%1 bleibt"));
        QVERIFY2(english != german, qPrintable(english));
        // An outside value that looks like a placeholder stays as it is.
        QVERIFY(english.contains(QLatin1String("7")) && english.endsWith(QLatin1String("%1 bleibt")));
        QCOMPARE(Language::locale().language(), QLocale::English);

        // The text table keeps every item in its place.
        Language::apply(false);
        const QStringList germanItems = TextTable::items(TextTable::dbAufnahme, 0);
        Language::apply(true);
        const QStringList englishItems = TextTable::items(TextTable::dbAufnahme, 0);
        QCOMPARE(englishItems.size(), germanItems.size());
        QCOMPARE(germanItems.at(7), QStringLiteral("Aufnahme starten"));
        QVERIFY2(englishItems.at(7) != germanItems.at(7), qPrintable(englishItems.at(7)));
        // The English locale groups thousands with a comma and uses a point before decimals, the
        // German one the other way round, so locale() follows the language set by apply.
        QCOMPARE(Language::locale().toString(1234.5, 'f', 1), QStringLiteral("1,234.5"));
        Language::apply(false);
        QCOMPARE(Language::locale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    }

    void programFollowsTheSystemLocale_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("notExpected");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "Aufruf: kanalwerk"
                                << "Usage: kanalwerk";
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "Usage: kanalwerk"
                                 << "Aufruf: kanalwerk";
    }
    // Runs the real program with --help in a child process: KANALWERK_LANGUAGE is removed and the
    // settings folder is the one where init stored System, so only LANG decides the language of
    // the usage text.
    void programFollowsTheSystemLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QString, expected);
        QFETCH(QString, notExpected);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("KANALWERK_LANGUAGE"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        env.insert(QStringLiteral("LANG"), lang);
        const ProcessResult help
            = runProcess(KanalwerkProgram::path(), {QStringLiteral("--help")}, {60000, env});
        QVERIFY2(help.ok(), help.err.constData());
        QVERIFY2(help.outText().contains(expected), qPrintable(help.outText()));
        QVERIFY(!help.outText().contains(notExpected));
    }

private:
    // One folder for the whole class, made with the object; it is XDG_CONFIG_HOME both for this
    // process and for the child process started in programFollowsTheSystemLocale.
    QTemporaryDir m_config;
};

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_Language.moc"
