#include "gui/ui/HelpPage.h"

#include <QFileInfo>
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
};

QTEST_MAIN(test_HelpPage)
#include "test_HelpPage.moc"
