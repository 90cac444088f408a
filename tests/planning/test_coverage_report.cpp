// The coverage report against bookings counted by hand: visits, strategy
// lessons and follow-ups kept apart, a visit without a first visitor, the
// last week in the term's order, the matrix and the CSV.
#include "TestSupport.h"

#include "data/CsvText.h"
#include "data/Vocabulary.h"
#include "planning/CoverageReport.h"
#include "data/SuggestionQueries.h"
#include "documents/VisitCalendar.h"

#include <QTimeZone>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

class CoverageReportTest : public QObject
{
    Q_OBJECT

    static void booking(const QString &term, const QString &week, const QString &visited, const QVariant &first,
                        const QString &timetable = "0001")
    {
        QSqlQuery insert(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        insert.prepare("INSERT INTO zearah VALUES (?, ?, 'السبت', '1447/03/02', 'p', 'c', 's', ?, ?, NULL, NULL, "
                       "'', 'مدير المدرسة', 3, ?)");
        for (const QVariant &value : {QVariant(term), QVariant(week), QVariant(visited), first, QVariant(timetable)})
            insert.addBindValue(value);
        QVERIFY(insert.exec());
    }

    static void visitor(const QString &week, const QString &visited, const QString &guest,
                        const QString &timetable = "0001")
    {
        QSqlQuery insert(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        insert.prepare("INSERT INTO zearah1 VALUES ('1', ?, 'السبت', '1447/03/02', 'p', 'c', 's', ?, ?, 3, ?)");
        for (const QString &value : {week, visited, guest, timetable})
            insert.addBindValue(value);
        QVERIFY(insert.exec());
    }

private slots:
    // A teacher visits and is visited in the term whatever timetable was
    // current: Othman visits Mishal once under each of the sample's two
    // timetables, and every count of the term holds both; a timetable
    // asked for narrows them.
    void aTermSpansItsTimetables()
    {
        School school;
        QSqlQuery clear(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(clear.exec("DELETE FROM zearah") && clear.exec("DELETE FROM zearah1"));
        for (const QString &timetable : {QStringLiteral("0001"), QStringLiteral("00012")}) {
            const QString week = timetable == "0001" ? Weeks::First : Weeks::Fifth;
            booking("1", week, Teachers::Mishal, Teachers::Othman, timetable);
            visitor(week, Teachers::Mishal, Teachers::Othman, timetable);
        }
        const auto countsOf = [&](const QString &timetable) {
            CoverageReport report;
            QString error;
            if (!report.load("1", timetable, &error))
                return QPair<int, int>(-1, -1);
            int received = 0, made = 0;
            for (const CoverageReport::Row &row : report.rows()) {
                if (row.name == Teachers::Mishal)
                    received = row.timesVisited;
                if (row.name == Teachers::Othman)
                    made = row.visitsMade;
            }
            return QPair<int, int>(received, made);
        };
        using Counts = QPair<int, int>; // visits received by Mishal, made by Othman
        QCOMPARE(countsOf(QString()), Counts(2, 2));
        QCOMPARE(countsOf("0001"), Counts(1, 1));

        QHash<QString, int> inTerm, inWeek;
        QSet<QString> visitors;
        QString error;
        const SuggestionWeek week{"1", Weeks::First, "0001"};
        QVERIFY(SuggestionQueries::visitsMade(week, inTerm, inWeek, &error));
        QCOMPARE(inTerm.value(Teachers::Othman), 2);
        QCOMPARE(inWeek.value(Teachers::Othman), 1);
        QVERIFY(SuggestionQueries::visitorsOf({"1", Weeks::Fifth, "0001"}, Teachers::Mishal, visitors, &error));
        QCOMPARE(visitors, QSet<QString>{Teachers::Othman});

        VisitCalendar::Calendar calendar;
        QVERIFY2(VisitCalendar::build("1", QString(), Teachers::Othman, QTimeZone("Asia/Riyadh"), calendar, &error),
                 qPrintable(error));
        QCOMPARE(calendar.events.size(), 2);
        QVERIFY(calendar.events[0].uid != calendar.events[1].uid);
    }

    // "Last week visited" is the latest by the weeks' dates, whatever
    // order the week rows were stored in.
    void lastWeekFollowsTheDates()
    {
        School school;
        QSqlQuery edit(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(edit.exec("DELETE FROM zearah") && edit.exec("DELETE FROM zearah1"));
        booking("1", Weeks::First, Teachers::Mishal, Teachers::Othman);
        booking("1", Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        const auto lastOf = [] {
            CoverageReport report;
            QString error;
            report.load("1", QString(), &error);
            for (const CoverageReport::Row &row : report.rows())
                if (row.name == Teachers::Mishal)
                    return row.lastWeekVisited;
            return QString();
        };
        QCOMPARE(lastOf(), Weeks::Fifth);
        // The first week's row now starts a year later.
        QVERIFY(edit.exec(QStringLiteral("UPDATE week_code SET start_year = start_year + 1, end_year = end_year + 1 "
                                         "WHERE week_name = '%1' AND term_id = 1")
                              .arg(Weeks::First)));
        QCOMPARE(lastOf(), Weeks::First);
    }

    void countsByHand()
    {
        School school;
        QSqlQuery clear(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(clear.exec("DELETE FROM zearah") && clear.exec("DELETE FROM zearah1"));
        // Mishal: a visit in week 5, then one in week 1 without a first
        // visitor, a strategy lesson; Othman: a follow-up; TalalG: a visit
        // in term 2 only.
        booking("1", Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        booking("1", Weeks::First, Teachers::Mishal, QVariant());
        booking("1", Weeks::First, Teachers::Mishal, Vocabulary::StrategyMarker);
        booking("1", Weeks::First, Teachers::Othman, Vocabulary::FollowUpMarker);
        booking("2", Weeks::First, Teachers::TalalG, Teachers::Othman);
        visitor(Weeks::Fifth, Teachers::Mishal, Teachers::Othman);
        visitor(Weeks::First, Teachers::Mishal, Teachers::Othman);
        visitor(Weeks::First, Teachers::Mishal, Teachers::TalalG);
        visitor(Weeks::First, Teachers::Othman, Teachers::Mishal);

        CoverageReport report;
        QString error;
        QVERIFY2(report.load("1", "0001", &error), qPrintable(error));
        auto row = [&](const QString &name) {
            for (const CoverageReport::Row &r : report.rows())
                if (r.name == name)
                    return r;
            return CoverageReport::Row{};
        };
        const CoverageReport::Row mishal = row(Teachers::Mishal), othman = row(Teachers::Othman),
                                  talal = row(Teachers::TalalG);
        QCOMPARE(mishal.timesVisited, 2);
        QCOMPARE(mishal.strategies, 1);
        QCOMPARE(mishal.followUps, 0);
        QCOMPARE(mishal.visitsMade, 1);
        QCOMPARE(mishal.lastWeekVisited, Weeks::Fifth); // the week order, not the order of the rows
        QCOMPARE(mishal.specialty, QStringLiteral("الرياضيات"));
        QCOMPARE(othman.timesVisited, 0);
        QCOMPARE(othman.followUps, 1);
        QCOMPARE(othman.visitsMade, 2);
        QCOMPARE(othman.lastWeekVisited, QString());
        QCOMPARE(talal.timesVisited, 0); // term 2 is another report
        QCOMPARE(talal.visitsMade, 1);
        QCOMPARE(report.rows().size(), 30); // every teacher, visited or not

        // Rows and columns in the timetable's order: Othman (1), TalalG (3), Mishal (4).
        const CoverageReport::Matrix matrix = report.matrix();
        QCOMPARE(matrix.visited, (QStringList{Teachers::Othman, Teachers::Mishal}));
        QCOMPARE(matrix.visitors, (QStringList{Teachers::Othman, Teachers::TalalG, Teachers::Mishal}));
        QCOMPARE(matrix.counts, (QVector<QVector<int>>{{0, 0, 1}, {2, 1, 0}}));
        QCOMPARE(matrix.largest, 2);
        // Within one specialty only its teachers' visits to each other count:
        // Mishal's visitors teach other subjects.
        QVERIFY(report.matrix(QStringLiteral("الرياضيات")).visited.isEmpty());

        QVERIFY(report.rowsCsv().startsWith(CsvText::ByteOrderMark));
        const QStringList lines = QString::fromUtf8(report.rowsCsv().mid(3)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.first(), CoverageReport::rowHeaders().join(','));
        QVERIFY(lines.contains(
            QStringList{Teachers::Mishal, "الرياضيات", "2", "1", "1", "0", Weeks::Fifth, "0", "0", "2"}.join(',')));
        QCOMPARE(QString::fromUtf8(report.matrixCsv().mid(3)).section(QStringLiteral("\r\n"), 0, 0),
                 QStringList({"المعلم المزار", Teachers::Othman, Teachers::TalalG, Teachers::Mishal}).join(','));
        QCOMPARE(CsvText::line({"a,b", "say \"x\"", "plain"}), QStringLiteral("\"a,b\",\"say \"\"x\"\"\",plain\r\n"));
        // What a spreadsheet would run as a formula is kept as text; numbers stay numbers.
        QCOMPARE(CsvText::line({"=HYPERLINK(\"x\",\"y\")", "+1+1", "@SUM(A1)", "-2", "-2-cmd", "\tx", "a=b"}),
                 QStringLiteral("\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\",'+1+1,'@SUM(A1),-2,'-2-cmd,'\tx,a=b\r\n"));
        QCOMPARE(CsvText::unneutralised("'=x"), QStringLiteral("=x"));
        QCOMPARE(CsvText::unneutralised("'x"), QStringLiteral("'x"));

        // Mishal's visit of week 5 done: one done, one still planned, and he
        // leaves the teachers without a visit done (not those not visited).
        QSqlQuery done(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(done.exec(QStringLiteral("INSERT INTO visit_outcomes VALUES ('1', '%1', 3, '0001', '%2', 'done', "
                                         "'1447/03/02', '', '')")
                              .arg(Weeks::Fifth, Teachers::Mishal)));
        QVERIFY(report.load("1", "0001", &error));
        const CoverageReport::Row visited = row(Teachers::Mishal);
        QCOMPARE(visited.done, 1);
        QCOMPARE(visited.missed, 0);
        QCOMPARE(visited.planned(), 1);
        auto names = [&](CoverageReport::Which which) {
            QStringList found;
            for (const CoverageReport::Row &r : report.rows(which))
                found << r.name;
            return found;
        };
        QVERIFY(!names(CoverageReport::Which::NoVisitDone).contains(Teachers::Mishal));
        QVERIFY(names(CoverageReport::Which::NoVisitDone).contains(Teachers::Othman));
        QCOMPARE(names(CoverageReport::Which::NoVisitDone).size(), 29);
        QCOMPARE(names(CoverageReport::Which::NotVisited).size(), 29);
    }
};

QTEST_GUILESS_MAIN(CoverageReportTest)
#include "test_coverage_report.moc"
