// Who could visit a lesson: the hard conditions and the order of the
// candidates, on the sample school (timetable 0001, term 1, week 5,
// visited teacher Mishal, mathematics).
#include "TestSupport.h"

#include "planning/VisitorSuggestions.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class VisitorSuggestionsTest : public QObject
{
    Q_OBJECT

    static VisitorSuggestions load(School &school, bool reserveFree = true)
    {
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        VisitorSuggestions suggestions;
        QString error;
        const VisitorSuggestions::Choice choice{p.term(), p.week(), p.timetableKey(), p.state.visited.list.index,
                                                reserveFree};
        if (!suggestions.load(choice, p.lookups, &error))
            qWarning() << error;
        return suggestions;
    }

    static QStringList names(const QVector<VisitorSuggestions::Candidate> &candidates)
    {
        QStringList out;
        for (const auto &candidate : candidates)
            out << candidate.name;
        return out;
    }

    static void addVisit(const QString &visitor, const QString &visited, const QString &week, int cell)
    {
        QSqlQuery insert(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        insert.prepare("INSERT INTO zearah1 VALUES ('1', ?, 'السبت', '1447/03/02', 'p', 'c', 's', ?, ?, ?, '0001')");
        insert.addBindValue(week);
        insert.addBindValue(visited);
        insert.addBindValue(visitor);
        insert.addBindValue(cell);
        QVERIFY(insert.exec());
    }

private slots:
    // TBLCOL 5: Mishal teaches; Abdulilah (mathematics too) has a reserve
    // period there; Othman and Talal teach elsewhere.
    void hardConditions()
    {
        School school;
        const int cell = sampleCell(5);
        const auto ranked = load(school, true).candidates(cell);
        const QStringList withReserve = names(ranked);
        QVERIFY(!withReserve.contains(Teachers::Mishal));                      // not the visited teacher
        QVERIFY(withReserve.contains(QStringLiteral("عبدالإله أحمد القرني"))); // free in his reserve period
        // The same specialty first.
        QVERIFY(ranked.first().sameSpecialty && !ranked.last().sameSpecialty);
        for (int i = 1; i < ranked.size(); ++i)
            QVERIFY(ranked[i - 1].sameSpecialty || !ranked[i].sameSpecialty);
        const QStringList withoutReserve = names(load(school, false).candidates(cell));
        QVERIFY(!withoutReserve.contains(QStringLiteral("عبدالإله أحمد القرني")));
        for (const QString &name : withoutReserve)
            QVERIFY(withReserve.contains(name));
        // A teacher with a lesson in that period is never offered.
        QVERIFY(!names(load(school).candidates(sampleCell(1))).contains(QStringLiteral("عبدالإله أحمد القرني")));

        // Already in a booking of that cell this week: not offered.
        const QString guest = withReserve.last();
        addVisit(guest, Teachers::Othman, Weeks::Fifth, cell);
        QVERIFY(!names(load(school).candidates(cell)).contains(guest));
        // Another week does not take his time, only his place in the order.
        QVERIFY(names(load(school).candidates(sampleCell(6))).contains(guest));
    }

    // Each ranking key decides between two candidates equal on the keys
    // before it: a visit added for the first sends him behind the second.
    void eachKeyDecides_data()
    {
        QTest::addColumn<QString>("visitedInThatVisit");
        QTest::addColumn<bool>("thisWeek");
        QTest::addColumn<bool>("termVisitsAlreadyEqual");
        QTest::newRow("fewest visits this term") << Teachers::Othman << false << false;
        QTest::newRow("has not visited this teacher") << Teachers::Mishal << false << true;
        QTest::newRow("fewest visits this week") << Teachers::Othman << true << true;
    }
    void eachKeyDecides()
    {
        QFETCH(QString, visitedInThatVisit);
        QFETCH(bool, thisWeek);
        QFETCH(bool, termVisitsAlreadyEqual);
        School school;
        const int cell = sampleCell(6);
        const auto before = load(school).candidates(cell);
        // Two neighbours equal on every key: the order between them is by name.
        int pair = -1;
        for (int i = 0; i + 1 < before.size() && pair < 0; ++i) {
            const auto &a = before[i], &b = before[i + 1];
            if (a.sameSpecialty == b.sameSpecialty && a.visitsThisTerm == b.visitsThisTerm
                && a.visitedHimThisTerm == b.visitedHimThisTerm && a.visitsThisWeek == b.visitsThisWeek
                && !a.visitedHimThisTerm && a.visitsThisWeek == 0)
                pair = i;
        }
        QVERIFY(pair >= 0);
        const QString first = before[pair].name, second = before[pair + 1].name;
        QVERIFY(first < second);
        if (termVisitsAlreadyEqual)
            addVisit(second, Teachers::TalalG, Weeks::First, 3); // both now one visit more than before
        addVisit(first, visitedInThatVisit, thisWeek ? Weeks::Fifth : Weeks::First, thisWeek ? 30 : 2);
        const QStringList after = names(load(school).candidates(cell));
        QVERIFY2(after.indexOf(second) < after.indexOf(first), qPrintable(after.join(", ")));
    }

    void visitedLessonsAndFreeCounts()
    {
        School school;
        const VisitorSuggestions suggestions = load(school);
        const QVector<int> lessons = suggestions.visitedLessons();
        QCOMPARE(lessons.size(), 15); // Mishal's lessons in timetable 0001
        for (int cell : lessons)
            QVERIFY(suggestions.freeCount(cell) > 0);
    }
};

QTEST_GUILESS_MAIN(VisitorSuggestionsTest)
#include "test_visitor_suggestions.moc"
