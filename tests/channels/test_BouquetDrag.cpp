/*
 * Tests the BouquetDrag controller as a state machine and its drops on tree nodes, with no window.
 * pressBeginEnd walks press, begin, end, pressBeside and reset. acceptsNode checks which nodes
 * take a running drag, judged by list key and node tag. dropOnNode loads a notation database,
 * presses the source dragSourceOf builds, begins, drops, then checks the new contents with
 * describe and the order rules. Each test function and data row gets a fresh database copied from
 * the template by init.
 */
#include "channels/BouquetDrag.h"
#include "tests/channels/BouquetFixture.h"
#include "tests/support/TestEnvironment.h"

#include <QtTest>

using namespace BouquetFixture;

// The drag controller of the bouquet tree and lists, without any window: its states and the drops on a
// tree node, on small databases in the fixture notation.
class TestBouquetDrag : public QObject
{
    Q_OBJECT

private:
    // The environment is created once per run and holds the template database's directory.
    std::unique_ptr<TestEnvironment> m_env;
    QString m_template;

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Only the path is set here; the first init's freshDatabase creates the file.
        m_template = m_env->path() + QStringLiteral("/template.mdb");
    }
    // Each data row starts from a new copy, so rows written by one case cannot reach the next.
    void init() { QVERIFY(freshDatabase(m_template)); }
    void cleanupTestCase() { Database::closeShared(); }

    void pressBeginEnd()
    {
        BouquetDrag drag;
        QObject window, other;
        // begin refuses while nothing has been pressed.
        QVERIFY(!drag.begin()); // nothing pressed: no drag
        QVERIFY(!drag.active());

        DragSource source;
        source.id = 3;
        source.listKey = QStringLiteral("2r");
        source.window = &window;
        drag.press(source);
        QVERIFY(drag.pressedIn(&window));
        QVERIFY(!drag.pressedIn(&other));
        QCOMPARE(drag.hoveredList(), QStringLiteral("2r"));
        // press only records the source; the drag is not active until begin.
        QVERIFY(!drag.active());
        QVERIFY(drag.begin());
        QVERIFY(drag.active());
        // The letter comes from the source's list key "2r".
        QCOMPARE(drag.kindLetter(), QStringLiteral("R"));

        drag.end();
        QVERIFY(!drag.active());
        QVERIFY(!drag.pressed());
        // The popup still acts on the entry pressed last.
        QCOMPARE(drag.source().id, 3);
        QCOMPARE(drag.pressedWindow(), &window);

        // A press beside any entry records the window but no source, so begin refuses, and
        // pressedWindow now reports the later press.
        drag.pressBeside(&other);
        QVERIFY(!drag.begin());
        QCOMPARE(drag.pressedWindow(), &other);
        // reset clears both the window and the source.
        drag.reset();
        QCOMPARE(drag.pressedWindow(), nullptr);
        QCOMPARE(drag.source().listKey, QString());
    }

    // Keys are a number plus t or r, with 5000 for the unassigned list. A node is accepted only
    // when it is a different list of the same kind. The root row uses a key that is not a list
    // key, with the tag "NoList".
    void acceptsNode_data()
    {
        QTest::addColumn<QString>("sourceKey");
        QTest::addColumn<QString>("nodeKey");
        QTest::addColumn<QString>("nodeTag");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("other tv bouquet") << "1t"
                                          << "2t"
                                          << "TV" << true;
        QTest::newRow("own list") << "1t"
                                  << "1t"
                                  << "TV" << false;
        QTest::newRow("radio node for tv service") << "1t"
                                                   << "2r"
                                                   << "Radio" << false;
        QTest::newRow("unassigned of same kind") << "1r"
                                                 << "5000r"
                                                 << "Radio" << true;
        QTest::newRow("from unassigned into bouquet") << "5000t"
                                                      << "3t"
                                                      << "TV" << true;
        QTest::newRow("root") << "1t"
                              << "a3"
                              << "NoList" << false;
    }

    void acceptsNode()
    {
        QFETCH(QString, sourceKey);
        QFETCH(QString, nodeKey);
        QFETCH(QString, nodeTag);
        QFETCH(bool, accepted);
        BouquetDrag drag;
        // Before any press, no node accepts.
        QVERIFY(!drag.acceptsNode(nodeKey, nodeTag)); // no drag running
        DragSource source;
        source.listKey = sourceKey;
        drag.press(source);
        drag.begin();
        QCOMPARE(drag.acceptsNode(nodeKey, nodeTag), accepted);
    }

    void dropOnNode_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cnr");
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("copy");
        // A drop on a node puts the service at the end of that list. With copy set, the original
        // entry stays. The node "5000t" moves the service to the unassigned list.
        QTest::newRow("after the last entry") << "A:t1 t2|B:t3 t4|~t5" << 1 << "2t"
                                              << "A:t2|B:t3 t4 t1|~t5" << false;
        QTest::newRow("copied after the last entry") << "A:t1 t2|B:t3 t4|~t5" << 1 << "2t"
                                                     << "A:t1 t2|B:t3 t4 t1|~t5" << true;
        QTest::newRow("copied into an empty bouquet") << "A:t1 t2|B:|C:t3" << 2 << "2t"
                                                      << "A:t1 t2|B:t2|C:t3" << true;
        QTest::newRow("into an empty bouquet") << "A:t1 t2|B:|C:t3" << 2 << "2t"
                                               << "A:t1|B:t2|C:t3" << false;
        QTest::newRow("unassigned service into a bouquet") << "A:t1|B:t2|~t5" << 5 << "1t"
                                                           << "A:t1 t5|B:t2" << false;
        QTest::newRow("out of its bouquet") << "A:t1 t2|B:t3" << 2 << "5000t"
                                            << "A:t1|B:t3|~t2" << false;
    }

    void dropOnNode()
    {
        QFETCH(QString, before);
        QFETCH(int, cnr);
        QFETCH(QString, node);
        QFETCH(QString, after);
        QFETCH(bool, copy);
        QString error;
        QVERIFY2(load(before, &error), qPrintable(error));
        BouquetDrag drag;
        // The source is the service's first entry, or its unassigned row, as its list window would
        // record it.
        drag.press(dragSourceOf(cnr));
        QVERIFY(drag.begin());
        int newId = 0;
        // newId receives the ID of the entry the drop created.
        QVERIFY2(drag.dropOnNode(node, QStringLiteral("Ziel"), copy, &newId, &error), qPrintable(error));
        // A drop ends the drag whether it moved or copied.
        QVERIFY(!drag.active());
        QCOMPARE(describe(), after);
        QCOMPARE(orderRuleViolation(), QString());
        // A drop into the unassigned list creates no entry, so only bouquet drops check newId and
        // the reference.
        if (!ListKey::parse(node).isUnassigned()) {
            QCOMPARE(number(QStringLiteral("SELECT CNr FROM Channel_Bouquets WHERE ID = ?"), {newId}), cnr);
            QCOMPARE(drag.reference().listKey, node);
        }
    }
};

QTEST_GUILESS_MAIN(TestBouquetDrag)
#include "test_BouquetDrag.moc"
