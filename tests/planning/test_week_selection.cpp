// Term and week: the week list, the caption and the detail boxes.
#include "TestSupport.h"

#include "data/Schema.h"

#include <QtTest>

class WeekSelectionTest : public QObject
{
    Q_OBJECT

    static const QString captionOf(const QString &start, const QString &end)
    {
        return QStringLiteral("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ ") + start
               + QStringLiteral(" وحتى تاريخ ") + end;
    }

private slots:
    void startsOnTheFirstWeekOfTermOne()
    {
        School school;
        const Planner &p = school.p();
        QCOMPARE(p.week(), Weeks::First);
        QCOMPARE(p.form.at("Combo1").items.size(), 16);
        QCOMPARE(p.form.at("Combo1").items.last(), Weeks::Fifth); // table order
        QCOMPARE(p.form.caption, captionOf("2 / 3 / 1447", "6 / 3 / 1447"));
        QCOMPARE(p.form.text("Text15"), QStringLiteral("متوسطة الأندلس النموذجية"));
        QCOMPARE(p.form.text("DataCombo5"), QStringLiteral("الجدول الأساسي"));
        QVERIFY(p.teacherView());
    }

    void captions_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("week");
        QTest::addColumn<QString>("caption");
        QTest::newRow("term 2") << "2" << Weeks::First << captionOf("10 / 7 / 1447", "14 / 7 / 1447");
        QTest::newRow("null end month") << "2" << Weeks::Sixth << " لم تسجل تاريخ هذا الاسبوع فى معارف ";
        QTest::newRow("no weeks") << "3" << "" << " هذا الفصل الدراسي لم تسجل له اسابيع فى معارف";
        QTest::newRow("not a number") << "x" << "" << " هذا الفصل الدراسي لم تسجل له اسابيع فى معارف";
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
        QCOMPARE(p.form.caption, caption);
    }

    void termTwoListsOnlyItsWeeks()
    {
        School school;
        Planner &p = school.p();
        p.chooseTerm("2");
        QCOMPARE(p.form.at("Combo1").items.size(), 15);
        QCOMPARE(p.week(), Weeks::First);
    }

    void typedUnknownWeekKeepsTheDates()
    {
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Third);
        p.setWeekText(QStringLiteral("اسبوع غير موجود"));
        QCOMPARE(p.form.caption, captionOf("16 / 3 / 1447", "20 / 3 / 1447"));
        // A kept part that is missing gives the notice.
        p.chooseTerm("2");
        p.chooseWeek(Weeks::Sixth);
        p.setWeekText(QStringLiteral("اسبوع"));
        QCOMPARE(p.form.caption, QStringLiteral(" لم تسجل تاريخ هذا الاسبوع فى معارف "));
    }

    void choosingKeepsDetailsTypingEmptiesThem()
    {
        School school;
        Planner &p = school.p();
        p.form["Text7"].text = "class";
        p.setText12("teacher");
        QVERIFY(p.form.at("Label23").visible);
        p.chooseWeek(Weeks::Third);
        QCOMPARE(p.form.text("Text7"), QStringLiteral("class"));
        p.setWeekText(Weeks::Third);
        QCOMPARE(p.form.text("Text7"), QString());
        QVERIFY(!p.form.at("Label23").visible);
    }

    void text4DisplayRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("background");
        QTest::addColumn<bool>("captionVisible");
        QTest::newRow("visitors") << "a\r\n" << quint32(Colors::VisitorsPink) << true;
        QTest::newRow("follow-up") << Schema::FollowUpMarker << quint32(Colors::FollowUpBlue) << false;
        QTest::newRow("strategy") << Schema::StrategyMarker << quint32(Colors::StrategyGrey) << false;
        QTest::newRow("empty") << "" << quint32(Colors::ButtonFace) << true;
    }
    void text4DisplayRule()
    {
        QFETCH(QString, text);
        QFETCH(quint32, background);
        QFETCH(bool, captionVisible);
        School school;
        Planner &p = school.p();
        p.setText4(text);
        QCOMPARE(p.form.at("Text4").background, background);
        QCOMPARE(p.form.at("Label19").visible, captionVisible);
    }

    void weekChangeInWeekViewFollowsTheTeacherChoice()
    {
        School school;
        Planner &p = school.p();
        p.showWeek();
        p.chooseWeek(Weeks::Fourth);
        QCOMPARE(p.grid.cells[11].text, QStringLiteral("مشتركه"));
        p.setListText("DataCombo1", Teachers::Mishal);
        QVERIFY(p.teacherView());
        p.chooseWeek(Weeks::Fifth);
        QCOMPARE(p.grid.cells[sampleCell(28)].text, QStringLiteral("المعلم لديه زوار"));
    }
};

QTEST_GUILESS_MAIN(WeekSelectionTest)
#include "test_week_selection.moc"
