// Term and week: the week list, the caption and the detail boxes.
#include "TestSupport.h"

#include "data/Schema.h"
#include "data/Vocabulary.h"

#include <QtTest>

// Drives the planner through term, week and teacher choices on a fresh sample school and compares
// the state it leaves for the window: the week list, the caption, the detail boxes and the grid. A
// term choice fills the week list and a week choice then sets the caption, so the tests choose in
// that order. Choosing a week and typing one are separate calls with different effects, and two of
// the tests turn on that difference.
class WeekSelectionTest : public QObject
{
    Q_OBJECT

    static const QString captionOf(const QString &start, const QString &end)
    {
        // Empty arguments leave gaps after the fixed words, which is the caption expected when no
        // week matches.
        return QStringLiteral("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
               + QStringLiteral(" وحتى تاريخ ") + end;
    }

private slots:
    void startsOnTheFirstWeekOfTermOne()
    {
        School school;
        const Planner &p = school.p();
        QCOMPARE(p.week(), Weeks::First);
        QCOMPARE(p.state.week.items.size(), 16);
        QCOMPARE(p.state.week.items.last(), Weeks::Fifth); // table order
        QCOMPARE(p.state.caption, captionOf("2 / 3 / 1447", "6 / 3 / 1447"));
        QCOMPARE(p.state.schoolName, QStringLiteral("متوسطة الأندلس النموذجية"));
        QCOMPARE(p.state.timetable.text, QStringLiteral("الجدول الأساسي"));
        QVERIFY(p.teacherView());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("caption");
        QTest::newRow("term 2") << "2" << Weeks::First << captionOf("10 / 7 / 1447", "14 / 7 / 1447");
        // One missing part, here the end month, replaces the whole caption with the notice; the
        // parts that are stored are not shown.
        QTest::newRow("null end month") << "2" << Weeks::Sixth << " لم تسجل تاريخ هذا الاسبوع فى معارف ";
        QTest::newRow("no weeks") << "3"
                                  << ""
                                  << " هذا الفصل الدراسي لم تسجل له اسابيع فى معارف";
        // A term that is not a number gets the same answer as a term without weeks.
        QTest::newRow("not a number") << "x"
                                      << ""
                                      << " هذا الفصل الدراسي لم تسجل له اسابيع فى معارف";
    }
    void captions()
    {
        QFETCH(QString, term);
        QFETCH(QString, week);
        QFETCH(QString, caption);
        School school;
        Planner &p = school.p();
        p.chooseTerm(term);
        p.chooseWeek(week);
        QCOMPARE(p.state.caption, caption);
    }

    void termTwoListsOnlyItsWeeks()
    {
        School school;
        Planner &p = school.p();
        p.chooseTerm("2");
        QCOMPARE(p.state.week.items.size(), 15);
        QCOMPARE(p.week(), Weeks::First);
    }

    // A typed name that matches no week leaves the dates' places empty (the
    // earlier week's dates are not this one's), and no day has a date.
    void typedUnknownWeekShowsNoDates()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Third);
        QVERIFY(!p.cellDate().isEmpty());
        p.typeWeek(QStringLiteral("اسبوع غير موجود"));
        QCOMPARE(p.state.caption, captionOf("", ""));
        QCOMPARE(p.cellDate(), QString());
        // A kept part that is missing gives the notice.
        p.chooseTerm("2");
        p.chooseWeek(Weeks::Sixth);
        // The sixth week of term 2 has no end month. That gap is kept when the typed name matches
        // nothing, so the notice comes instead of the caption with empty places.
        p.typeWeek(QStringLiteral("اسبوع"));
        QCOMPARE(p.state.caption, QStringLiteral(" لم تسجل تاريخ هذا الاسبوع فى معارف "));
    }

    void choosingKeepsDetailsTypingEmptiesThem()
    {
        School school;
        Planner &p = school.p();
        p.state.details.className = "class";
        p.state.details.visitedTeacher = "teacher";
        QVERIFY(p.state.details.showsVisitedCaption());
        p.chooseWeek(Weeks::Third);
        QCOMPARE(p.state.details.className, QStringLiteral("class"));
        // The same week is typed again, so it is the typing itself, not a change of week, that
        // empties the boxes.
        p.typeWeek(Weeks::Third);
        QCOMPARE(p.state.details.className, QString());
        QVERIFY(!p.state.details.showsVisitedCaption());
    }

    // The colour and the caption both follow from the text alone: plain names and an empty box
    // keep the caption, while each of the two markers brings its own colour and hides it.
    void text4DisplayRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<bool>("captionVisible");
        QTest::newRow("visitors") << "a\r\n" << quint32(Colors::VisitorsPink) << true;
        QTest::newRow("follow-up") << Vocabulary::FollowUpMarker << quint32(Colors::FollowUpBlue) << false;
        QTest::newRow("strategy") << Vocabulary::StrategyMarker << quint32(Colors::StrategyGrey) << false;
        QTest::newRow("empty") << "" << quint32(Colors::ButtonFace) << true;
    }
    void text4DisplayRule()
    {
        QFETCH(QString, text);
        QFETCH(quint32, background);
        QFETCH(bool, captionVisible);
        School school;
        Planner &p = school.p();
        p.setVisitorNames(text);
        QCOMPARE(p.state.details.visitorsBackground(), background);
        QCOMPARE(p.state.details.showsVisitorsCaption(), captionVisible);
    }

    void weekChangeInWeekViewFollowsTheTeacherChoice()
    {
        School school;
        Planner &p = school.p();
        p.showWeek();
        p.chooseWeek(Weeks::Fourth);
        // Cell 11 is shared in the fourth week, so this text shows that the week change repainted
        // the week view.
        QCOMPARE(p.state.grid.look(11).text, QStringLiteral("مشتركه"));
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        QVERIFY(p.teacherView());
        p.chooseWeek(Weeks::Fifth);
        // Choosing the visited teacher left the week view, so this week change paints Mishal's own
        // lessons.
        QCOMPARE(p.state.grid.look(sampleCell(28)).text, QStringLiteral("المعلم لديه زوار"));
    }
};

QTEST_GUILESS_MAIN(WeekSelectionTest)
#include "test_week_selection.moc"
