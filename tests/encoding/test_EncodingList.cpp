/*
 * Checks EncodingList as a model without a window, against a temporary catalogue. init enters
 * three recordings with base names b, C and a, and creates empty WAV files for b and a only, so C
 * has none. The tests build the list from that folder and check the default name sort, the status
 * texts and times, and the sort string that each sequence of header clicks produces. They also
 * check that checking the edited column writes the catalogue and re-sorts.
 */
#include "catalogue/Catalogue.h"
#include "encoding/EncodingList.h"
#include "encoding/EncodingTexts.h"
#include "tests/catalogue/CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

// The list model without a window: rows from the catalogue, statuses, sorting, the checkable column.
class test_EncodingList : public QObject
{
    Q_OBJECT

    std::unique_ptr<CatalogueFixture> m_db;
    QString m_folder;
    QVector<int> m_ids;

    // Base names in the list's current row order.
    static QStringList names(const EncodingList& list)
    {
        QStringList out;
        for (const EncodingRow& r : list.rows()) {
            out << r.Filename;
        }
        return out;
    }

private slots:
    void init()
    {
        // Resetting first makes the previous fixture go before the new one is built.
        m_db.reset();
        m_db = std::make_unique<CatalogueFixture>();
        QVERIFY2(m_db->ok(), qPrintable(m_db->error()));
        m_folder = m_db->path() + QStringLiteral("/rec");
        QDir().mkpath(m_folder);
        m_ids.clear();
        // Mixed case: the expected order a, b, C is not plain byte order, in which "C" would come
        // first.
        const QStringList bases = {QStringLiteral("b"), QStringLiteral("C"), QStringLiteral("a")};
        for (int k = 0; k < bases.size(); ++k) {
            Catalogue::Recording r;
            r.interpret = QStringLiteral("Guns N' Roses");
            r.titel = QStringLiteral("Song %1").arg(k);
            r.baseName = bases.at(k);
            Catalogue::EnterResult result;
            QVERIFY(Catalogue().enterRecording(r, &result));
            m_ids << result.id;
            // C (k == 1) gets no WAV, so its row shows WavMissing and has no time.
            if (k != 1) {
                QFile f(m_folder + u'/' + bases.at(k) + QStringLiteral(".wav"));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
    }
    void cleanupTestCase() { m_db.reset(); }

    void buildsFromTheCatalogue()
    {
        EncodingList list;
        QString error;
        QVERIFY2(list.build(m_folder, QString(), &error), qPrintable(error));
        // A fresh list sorts by name ascending.
        QCOMPARE(list.EncodingListSort(), QStringLiteral("Filename ASC"));
        QCOMPARE(names(list), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("C")}));
        QCOMPARE(list.row(0).Interpret, QStringLiteral("Guns N' Roses"));
        // The recording sets no genre; the list shows "(255)" for it.
        QCOMPARE(list.row(0).Genre, QStringLiteral("(255)"));
        QCOMPARE(list.row(2).file, EncodingTexts::message(EncodingTexts::WavMissing));
        QCOMPARE(list.row(0).file, EncodingTexts::message(EncodingTexts::Ready));
        // A time is shown only for a row whose WAV exists.
        QVERIFY(list.row(0).time.isValid());
        QVERIFY(!list.row(2).time.isValid());
        QVERIFY(list.readyToEncode(0));
        QVERIFY(!list.readyToEncode(2));
        QCOMPARE(list.columnCount(), 4);
    }

    // Each row: the columns clicked in order and the sort text expected after them.
    void headerClicks_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("sort");
        QTest::newRow("same column reverses") << QList<int>{0} << QStringLiteral("Filename DESC");
        QTest::newRow("twice back") << QList<int>{0, 0} << QStringLiteral("Filename ASC");
        QTest::newRow("status ascending") << QList<int>{2} << QStringLiteral("file ASC");
        // The edited column starts descending with name ascending as second key; each further
        // click flips both directions.
        QTest::newRow("edited starts descending")
            << QList<int>{3} << QStringLiteral("Bearbeitet DESC, Filename ASC");
        QTest::newRow("edited reverses")
            << QList<int>{3, 3} << QStringLiteral("Bearbeitet ASC, Filename DESC");
        QTest::newRow("edited twice back")
            << QList<int>{3, 3, 3} << QStringLiteral("Bearbeitet DESC, Filename ASC");
    }
    void headerClicks()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, sort);
        EncodingList list;
        QVERIFY(list.build(m_folder));
        for (int c : clicks) {
            list.headerClicked(c);
        }
        QCOMPARE(list.EncodingListSort(), sort);
    }

    void checkColumnWritesTheCatalogue()
    {
        EncodingList list;
        QVERIFY(list.build(m_folder));
        // Row 1 is "b" in the default name order.
        const QModelIndex cell = list.index(1, EncodingList::BearbeitetColumn);
        QVERIFY(list.flags(cell) & Qt::ItemIsUserCheckable);
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QVERIFY(list.setData(cell, Qt::Checked, Qt::CheckStateRole));
        // The check emits exactly one dataChanged.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(list.data(cell, Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(
            CatalogueFixture::column(QStringLiteral("SELECT Bearbeitet FROM mp3titel WHERE Filename = 'b'")),
            QStringLiteral("1"));
        // Sorting by the edited flag, descending, puts the edited row first; names ascending after it.
        list.headerClicked(EncodingList::BearbeitetColumn);
        QCOMPARE(names(list), QStringList({QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("C")}));
    }
};

QTEST_GUILESS_MAIN(test_EncodingList)
#include "test_EncodingList.moc"
