/*
 * Checks two clocks. A ManualClock's wall time and monotonic count move only through advance() and
 * setNow(), and its callAt() callbacks fire in time order as advance() passes their due times. The
 * SystemClock reports real local time and a monotonic count that grows on its own.
 */
#include "platform/Clock.h"

#include <QTest>

class TestClock : public QObject
{
    Q_OBJECT

private slots:
    void manualClockMovesOnlyWhenAdvanced()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 30));
        ManualClock clock(start);
        QCOMPARE(clock.now(), start);
        // A new ManualClock's monotonic count starts at zero, whatever wall time it was given.
        QCOMPARE(clock.monotonicMs(), 0);
        clock.advance(1500);
        QCOMPARE(clock.now(), start.addMSecs(1500));
        QCOMPARE(clock.monotonicMs(), 1500);
        // Setting the wall time does not move monotonic time.
        clock.setNow(start.addDays(-1));
        QCOMPARE(clock.monotonicMs(), 1500);
        clock.advance(10);
        QCOMPARE(clock.now(), start.addDays(-1).addMSecs(10));
    }

    void callbacksRunInTimeOrderAtTheirTime()
    {
        ManualClock clock;
        QList<QPair<int, qint64>> calls;
        // Callbacks are registered as 30, 10, 100 to show that they fire by due time, not by
        // registration order; the one at 100 stays pending until the second advance reaches it.
        clock.callAt(30, [&] { calls.append({3, clock.monotonicMs()}); });
        clock.callAt(10, [&] {
            calls.append({1, clock.monotonicMs()});
            // A callback may schedule another one that is still due in this advance.
            clock.callAt(20, [&] { calls.append({2, clock.monotonicMs()}); });
        });
        clock.callAt(100, [&] { calls.append({4, clock.monotonicMs()}); });
        clock.advance(50);
        // Inside each callback monotonicMs() equals that callback's due time, not the advance
        // target of 50, so time steps through each due point in turn.
        QCOMPARE(calls, (QList<QPair<int, qint64>>{{1, 10}, {2, 20}, {3, 30}}));
        QCOMPARE(clock.monotonicMs(), 50);
        clock.advance(50);
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls.last(), (QPair<int, qint64>{4, 100}));
    }

    // The real clock: local wall time, and monotonic time that moves on its own.
    void systemClockMoves()
    {
        const SystemClock clock;
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = clock.now();
        QVERIFY(now >= before && now <= QDateTime::currentDateTime());
        QCOMPARE(now.timeSpec(), Qt::LocalTime);
        const qint64 a = clock.monotonicMs();
        QTest::qWait(5);
        QVERIFY(clock.monotonicMs() > a);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "test_Clock.moc"
