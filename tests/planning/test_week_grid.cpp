// Cell numbering, the grid clear and what counts as an occupied lesson.
#include "planning/WeekGrid.h"

#include <QtTest>

// Checks the mapping between a timetable index, which counts the school's own periods day after
// day, and a grid cell, which counts eight to a day. The mapping is tried in both directions, then
// on periods that have no cell. Two tests on hand-made values follow: what clearing the grid
// resets, and when a lesson entry counts as occupied.
class WeekGridTest : public QObject
{
    Q_OBJECT
private slots:
    // A cell is day * 8 + period and an index is day * periodsPerDay + period, both from 0. With 7
    // periods, index 16 is day 2, period 2, so cell 2 * 8 + 2 = 18.
    void conversions_data()
    {
        QTest::addColumn<int>("periodsPerDay");
        QTest::addColumn<int>("timetableIndex");
        QTest::addColumn<int>("cell");
        QTest::newRow("7: first period") << 7 << 0 << 0;
        QTest::newRow("7: Saturday last") << 7 << 6 << 6;
        QTest::newRow("7: Sunday first") << 7 << 7 << 8;
        QTest::newRow("7: Monday third") << 7 << 16 << 18;
        QTest::newRow("7: last") << 7 << 34 << 38;
        QTest::newRow("8: identity") << 8 << 27 << 27;
        QTest::newRow("8: last") << 8 << 39 << 39;
        QTest::newRow("9: Saturday 8th") << 9 << 7 << 7;
        QTest::newRow("9: Sunday 1st") << 9 << 9 << 8;
        QTest::newRow("9: Wednesday 8th") << 9 << 43 << 39;
    }
    void conversions()
    {
        QFETCH(int, periodsPerDay);
        QFETCH(int, timetableIndex);
        QFETCH(int, cell);
        QCOMPARE(test_zp(timetableIndex, periodsPerDay), cell);
        QCOMPARE(test_zp2(cell, WeekGrid::dayOf(cell), periodsPerDay), timetableIndex);
    }

    void periodsPastTheGridHaveNoCell()
    {
        // Period 9 of a 9-period day: no column shows it.
        QCOMPARE(test_zp(8, 9), -1);
        QCOMPARE(test_zp(44, 9), -1);
        // Zero periods per day must give -1 too, since no day can be worked out from such a count.
        QCOMPARE(test_zp(0, 0), -1);
        // With 7 periods the eighth column is never reached.
        QSet<int> painted;
        for (int t = 0; t < 35; ++t)
            painted << test_zp(t, 7);
        for (int cell : {7, 15, 23, 31, 39})
            QVERIFY(!painted.contains(cell));
        QCOMPARE(painted.size(), 35);
    }

    void clearKeepsEnabledFlags()
    {
        WeekGrid grid;
        QCOMPARE(grid.cells[0].status, SlotStatus::Unpainted); // the window shows the boxes' caption
        grid.cells[3] = {SlotStatus::HasVisitors,
                         {},
                         VisitorMark::Free,
                         SecondVisitorMark::FreeOtherWeek,
                         VisitorMark::Free,
                         {},
                         true};
        grid.clear();
        // Text, colours and marks go back to blank, but the last flag stays true: cell 3 remains
        // enabled, while cell 4, never enabled, is not turned on.
        QCOMPARE(grid.look(3), (CellLook{"", Colors::WindowBackground, Colors::Black, false, true}));
        QVERIFY(!grid.cells[4].enabled);
    }

    void occupied()
    {
        LessonEntry entry;
        QVERIFY(!entry.occupied()); // unset
        entry.subjectSet = true;
        entry.subjectValue = QVariant(QMetaType::fromType<QString>());
        QVERIFY(!entry.occupied()); // null
        entry.subjectValue = QString("");
        QVERIFY(!entry.occupied()); // empty text
        entry.subjectValue = QString("001");
        QVERIFY(entry.occupied());
        entry.subjectValue = 5;
        QVERIFY(entry.occupied());
    }
};

QTEST_GUILESS_MAIN(WeekGridTest)
#include "test_week_grid.moc"
