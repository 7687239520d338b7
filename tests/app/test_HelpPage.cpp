#include "core/Language.h"
#include "gui/ui/HelpPage.h"
#include "gui/ui/HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QtTest>

// The help page is found relative to the program, as it is after installing, never through a path of the
// source tree compiled into the program.
class test_HelpPage : public QObject
{
    Q_OBJECT

private slots:
    void foundBesideTheProgramsOfTheBuild()
    {
        const QString page = HelpPage::path();
        QVERIFY2(!page.isEmpty(), "no help page beside the build's programs");
        QCOMPARE(QFileInfo(page).fileName(), QStringLiteral("kanalwerk.html"));
        const QString build = QFileInfo(QStringLiteral(KANALWERK_BINARY_DIR)).canonicalFilePath();
        QVERIFY2(page.startsWith(build + QStringLiteral("/share/kanalwerk/help/")), qPrintable(page));
    }

    // An English run finds the English page beside the German one.
    void englishPageInAnEnglishRun()
    {
        Language::apply(true);
        const QString page = HelpPage::path();
        Language::apply(false);
        QCOMPARE(QFileInfo(page).fileName(), QStringLiteral("kanalwerk_en.html"));
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<html lang=\"en\">"));
    }

    // Without a browser (no xdg-open on the path) the page opens in the program's own window.
    void withoutBrowserInItsOwnWindow()
    {
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QByteArrayLiteral("/nonexistent"));
        QWidget* window = HelpPage::openOrExplain(nullptr);
        qputenv("PATH", path);
        QVERIFY(window);
        auto* help = qobject_cast<HelpWindow*>(window);
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY2(help->browser()->toPlainText().contains(QStringLiteral("Kanalwerk")),
            qPrintable(help->browser()->toPlainText().left(200)));
        QCOMPARE(help->browser()->source(), QUrl::fromLocalFile(HelpPage::path()));
        delete window;
    }
};

QTEST_MAIN(test_HelpPage)
#include "test_HelpPage.moc"
