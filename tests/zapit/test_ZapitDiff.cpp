/*
 * Checks ZapitDiff::changes, which compares an old and a new triple of services, myservices and
 * bouquets file paths and returns the changes as readable lines. The helper file() writes small
 * XML files into a temporary directory, each behind a UTF-8 declaration, and services() wraps
 * channel elements in one satellite and one transponder. Each test compares the returned list with
 * texts built by ZapitTexts. So the order of the lines is checked too: service renames, additions
 * and removals come first, then added, removed and reordered bouquets, then entry counts.
 */
#include "zapit/ZapitDiff.h"
#include "zapit/ZapitTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The change summary before an upload, on files written here.
class TestZapitDiff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes the body behind an XML declaration into the temporary directory and returns its path;
    // if the open fails it returns an empty path instead of stopping the test.
    QString file(const char* name, const QByteArray& body)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + QLatin1String(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body);
        return path;
    }

    // Keeps satellite and transponder fixed, with onid 0001, so that two files built here differ
    // only in the channels passed in.
    static QByteArray services(const QByteArray& channels)
    {
        return "<zapit><sat name=\"Astra 19.2E\" diseqc=\"0\"><transponder id=\"0437\" onid=\"0001\" "
               "frequency=\"1\" symbol_rate=\"1\" fec_inner=\"3\" polarization=\"0\">"
            + channels + "</transponder></sat></zapit>";
    }

private slots:
    void changes()
    {
        // Old against new services: 0001 stays the same, 0002 is renamed from Zwei to Zwo, 0003
        // disappears and 0004 appears.
        const QString oldServices = file("old-services.xml",
            services("<channel service_id=\"0001\" name=\"Eins\" service_type=\"01\"/>"
                     "<channel service_id=\"0002\" name=\"Zwei\" service_type=\"01\"/>"
                     "<channel service_id=\"0003\" name=\"Drei\" service_type=\"01\"/>"));
        const QString newServices = file("new-services.xml",
            services("<channel service_id=\"0001\" name=\"Eins\" service_type=\"01\"/>"
                     "<channel service_id=\"0002\" name=\"Zwo\" service_type=\"01\"/>"
                     "<channel service_id=\"0004\" name=\"Vier\" service_type=\"01\"/>"));
        // Old bouquets are A (0001, 0002, 0003), B and C. The new file puts C before A, drops B,
        // adds D and gives A the entries 0002, 0001, 0004.
        const QString oldBouquets = file("old-bouquets.xml",
            "<ZAPIT><Bouquet name=\"A\" hidden=\"0\" locked=\"0\"><channel serviceID=\"0001\" onid=\"0001\"/>"
            "<channel serviceID=\"0002\" onid=\"0001\"/><channel serviceID=\"0003\" onid=\"0001\"/></Bouquet>"
            "<Bouquet name=\"B\" hidden=\"0\" locked=\"0\"/><Bouquet name=\"C\" hidden=\"0\" "
            "locked=\"0\"/></ZAPIT>");
        const QString newBouquets = file("new-bouquets.xml",
            "<ZAPIT><Bouquet name=\"C\" hidden=\"0\" locked=\"0\"/><Bouquet name=\"A\" hidden=\"0\" "
            "locked=\"0\">"
            "<channel serviceID=\"0002\" onid=\"0001\"/><channel serviceID=\"0001\" onid=\"0001\"/>"
            "<channel serviceID=\"0004\" onid=\"0001\"/></Bouquet><Bouquet name=\"D\" hidden=\"0\" "
            "locked=\"0\"/></ZAPIT>");
        QString error;
        // The middle path of each triple is the myservices file, which this case leaves empty on
        // both sides.
        const QStringList found = ZapitDiff::changes(
            {oldServices, QString(), oldBouquets}, {newServices, QString(), newBouquets}, &error);
        QCOMPARE(error, QString());
        // For A, 0004 counts as one entry added and 0003 as one removed, while the swap of 0001
        // and 0002 counts as 2 moved entries. The reorder line lists the surviving order, C then
        // A, without the added D.
        QCOMPARE(found,
            (QStringList{ZapitTexts::serviceRenamed(QStringLiteral("Zwei"), QStringLiteral("Zwo")),
                ZapitTexts::serviceAdded(QStringLiteral("Vier")),
                ZapitTexts::serviceRemoved(QStringLiteral("Drei")),
                ZapitTexts::bouquetAdded(QStringLiteral("D")),
                ZapitTexts::bouquetRemoved(QStringLiteral("B")),
                ZapitTexts::bouquetsReordered(QStringLiteral("C, A")),
                ZapitTexts::entriesChanged(QStringLiteral("A"), 1, 1),
                ZapitTexts::entriesMoved(QStringLiteral("A"), 2)}));
        // The same files on both sides: nothing to report.
        QCOMPARE(
            ZapitDiff::changes({oldServices, QString(), oldBouquets}, {oldServices, QString(), oldBouquets}),
            QStringList());
    }

    // A bouquet renamed in place is one "umbenannt" line, not a new and a removed one; counts agree in
    // number.
    void renamedBouquetAndCounts()
    {
        // A keeps its place but is named Neu and gains entry 0002, while B is unchanged. The diff
        // reports one rename and then counts the added entry under the new name.
        const QString oldBouquets = file("old-renamed.xml",
            "<ZAPIT><Bouquet name=\"A\"><channel serviceID=\"0001\" onid=\"0001\"/></Bouquet>"
            "<Bouquet name=\"B\"/></ZAPIT>");
        const QString newBouquets = file("new-renamed.xml",
            "<ZAPIT><Bouquet name=\"Neu\"><channel serviceID=\"0001\" onid=\"0001\"/>"
            "<channel serviceID=\"0002\" onid=\"0001\"/></Bouquet><Bouquet name=\"B\"/></ZAPIT>");
        const QStringList found
            = ZapitDiff::changes({QString(), QString(), oldBouquets}, {QString(), QString(), newBouquets});
        // The literal pins the wording of the counts: the singular for one entry and a plain 0 for
        // none; the entriesMoved check below covers the plural.
        QCOMPARE(found,
            (QStringList{ZapitTexts::bouquetRenamed(QStringLiteral("A"), QStringLiteral("Neu")),
                QStringLiteral("Bouquet „Neu“: 1 Eintrag neu, 0 entfernt")}));
        QCOMPARE(ZapitTexts::entriesMoved(QStringLiteral("X"), 2),
            QStringLiteral("Bouquet „X“: 2 Einträge verschoben"));
    }

    // A receiver with myservices.xml: the new myservices file is applied to its services.xml.
    void myServicesApplied()
    {
        const QString base = file("base.xml",
            services("<channel service_id=\"0001\" name=\"Eins\" service_type=\"01\"/>"
                     "<channel service_id=\"0002\" name=\"Zwei\" service_type=\"01\"/>"));
        // Both myservices files rename 0001 to Erstes, so that unchanged rename gives no line.
        // Only the new file removes 0002, so the single reported change is Zwei removed.
        const QString oldMine = file("old-my.xml",
            services(
                "<channel action=\"replace\" name=\"Erstes\" service_id=\"0001\" service_type=\"01\"/>"));
        const QString newMine = file("new-my.xml",
            services("<channel action=\"replace\" name=\"Erstes\" service_id=\"0001\" service_type=\"01\"/>"
                     "<channel action=\"remove\" name=\"Zwei\" service_id=\"0002\" service_type=\"01\"/>"));
        // An empty ZAPIT root on both sides keeps bouquet lines out of the result.
        const QString bouquets = file("b.xml", "<ZAPIT/>");
        QCOMPARE(ZapitDiff::changes({base, oldMine, bouquets}, {QString(), newMine, bouquets}),
            QStringList{ZapitTexts::serviceRemoved(QStringLiteral("Zwei"))});
    }
};

// Runs the test slots in a QCoreApplication, without a GUI application.
QTEST_GUILESS_MAIN(TestZapitDiff)
#include "test_ZapitDiff.moc"
