// What became of a visit: kept beside its booking, following it when its
// week is renamed and leaving with it; the observation form's items; the
// marks on the grid; the printed forms and the term's report.
#include "DocxReading.h"
#include "TestSupport.h"

#include "data/Backups.h"
#include "data/FormItems.h"
#include "data/OutcomeQueries.h"
#include "documents/DocxWriter.h"
#include "documents/TermReportDocument.h"
#include "documents/VisitForms.h"
#include "planning/OutcomeEditor.h"
#include "planning/PlanProblem.h"
#include "planning/VisitorSuggestions.h"
#include "planning/TermReport.h"
#include "planning/WeeksEditor.h"

#include <QtTest>

namespace {

// A visit of the sample school's bookings: two visitors.
const VisitKey kVisit{"1", Weeks::First, 28, "0001", "معاذ حامد البلوي"};
// The order of these two names matters: they are compared with a visit's visitor list as a whole,
// and index 0 below means this one, index 1 the next.
const QString kFirstVisitor = QStringLiteral("عبدالمجيد حسن المري");
const QString kSecondVisitor = QStringLiteral("صالح زايد الأحمدي");

// A query that fails, as on a table that does not exist, gives -1 and not 0, so comparing with 0
// proves that the table is there and empty. The false keeps the lookup from opening the connection
// itself.
int rows(const QString &table)
{
    QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
    return query.exec("SELECT COUNT(*) FROM " + table) && query.next() ? query.value(0).toInt() : -1;
}

// The visit recorded done, the first visitor's form answered.
VisitOutcome doneWithAForm(const BookedVisit &visit)
{
    // The read comes first because it supplies the key and one form per visitor, and the lines
    // below index both forms. The visit must therefore be a booking with two visitors.
    VisitOutcome outcome;
    OutcomeQueries::read(visit, outcome, nullptr);
    outcome.status = VisitStatus::Done;
    outcome.doneDate = visit.date;
    // Answers go by item id: item 1 is rated 4, item 2 is rated 3 and item 3 does not apply. The
    // other items stay unanswered, which the printed form has to show as empty boxes.
    outcome.visitors[0].answers = {{1, 4}, {2, 3}, {3, NotApplicable}};
    outcome.visitors[0].strengths = QStringLiteral("تنويع الأنشطة");
    // An absent visitor stays in the record but gets no printed form, so one visit with two
    // visitors yields one form.
    outcome.visitors[1].attended = false;
    return outcome;
}

// Whether the booking was found is not passed on, so a key that matches nothing shows up only
// through the visit's contents. Callers pass a key known to be booked.
BookedVisit booked(const VisitKey &key)
{
    BookedVisit visit;
    bool found = false;
    OutcomeQueries::bookedVisit(key, visit, found, nullptr);
    return visit;
}

} // namespace

// Tests that read or write visits make their own School and count rows from an empty set of
// outcomes. Tables are therefore compared with exact numbers, such as 0 or 1, and not with a count
// taken beforehand.
class VisitOutcomesTest : public QObject
{
    Q_OBJECT

private slots:
    void outcomeFollowsItsBookingAndLeavesWithIt()
    {
        School school;
        const BookedVisit visit = booked(kVisit);
        // Checks the fixture before it is used: the forms are filled by position, so a changed
        // visitor list would make the later checks meaningless.
        QCOMPARE(visit.visitors, (QStringList{kFirstVisitor, kSecondVisitor}));
        QString error;
        QVERIFY2(OutcomeQueries::write(doneWithAForm(visit), &error), qPrintable(error));

        // Renamed in the weeks window: the record goes with the bookings.
        WeeksEditor weeks(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(weeks.load());
        weeks.setTerm("1");
        // The shown rows are indexes into all rows, not rows themselves, so the same number serves
        // both to read the name and to set it.
        const int first = weeks.shownRows().first();
        QCOMPARE(weeks.rows()[first].name, Weeks::First);
        weeks.setText(first, WeekField::Name, "الاسبوع الاول المعدل");
        QVERIFY(weeks.save());
        // The week's name is part of the key, so after the rename the booking is looked up with a
        // changed copy and the original key no longer fits.
        VisitKey renamed = kVisit;
        renamed.week = "الاسبوع الاول المعدل";
        VisitOutcome moved;
        // Had the record stayed under the old week name, this read would not bring back the done
        // status, the answer 4 or the absence checked below.
        QVERIFY(OutcomeQueries::read(booked(renamed), moved, &error));
        QCOMPARE(moved.status, VisitStatus::Done);
        QCOMPARE(moved.visitors[0].answers.value(1), 4);
        QCOMPARE(moved.visitors[0].strengths, QStringLiteral("تنويع الأنشطة"));
        QVERIFY(!moved.visitors[1].attended);

        // Deleted from the grid: its record goes in the same transaction.
        Planner &p = school.p();
        // Deleting takes no arguments and acts on the current selection, so week, teacher and cell
        // are chosen first, and the command must be enabled before it is called.
        p.chooseWeek(renamed.week);
        p.chooseTeacher(TeacherRole::Visited, renamed.visited);
        p.selectCell(renamed.cell);
        QVERIFY(p.state.commands.deleteVisit);
        p.deleteVisit();
        for (const char *table : {"visit_outcomes", "visit_visitors", "visit_answers"})
            QCOMPARE(rows(table), 0);
    }

    void backupOfAnEarlierReleaseRestores()
    {
        School school;
        QVERIFY(OutcomeQueries::write(doneWithAForm(booked(kVisit)), nullptr));
        // A backup made before the outcomes: a copy without their tables.
        const QString earlier = school.folder.filePath("earlier.sqlite");
        QVERIFY(QFile::copy(school.visits.filePath(), earlier));
        {
            // The connection and the query live in this inner block so that both are destroyed
            // before the connection is removed. Qt warns that a connection is still in use when
            // objects referring to it remain.
            QSqlDatabase copy = QSqlDatabase::addDatabase("QSQLITE", "earlier");
            copy.setDatabaseName(earlier);
            QVERIFY(copy.open());
            QSqlQuery query(copy);
            for (const char *statement : {"DROP TABLE visit_outcomes", "DROP TABLE visit_visitors",
                                          "DROP TABLE visit_answers", "DROP TABLE form_items"})
                QVERIFY(query.exec(statement));
        }
        QSqlDatabase::removeDatabase("earlier");
        Backups backups(school.folder.path());
        QVERIFY2(backups.restore(earlier), qPrintable(backups.errorMessage()));
        // The visit was recorded before the copy was made, yet the count is 0: its table was
        // dropped from the copy, so the restored database has it made anew and empty. A table left
        // missing would give -1.
        QCOMPARE(rows("visit_outcomes"), 0);
        // The item table was dropped too, so these seven items are put back by the restore and do
        // not come from the backup.
        QCOMPARE(rows("form_items"), 7);
    }

    void writesAreRefusedWhenTheBookingIsGoneAndBlankLeavesNothing()
    {
        School school;
        const BookedVisit visit = booked(kVisit);
        VisitOutcome outcome = doneWithAForm(visit);
        QString error;
        QVERIFY(OutcomeQueries::write(outcome, &error));
        // Back to planned with nothing said: nothing stays.
        VisitOutcome blank;
        // The blank outcome still carries its key and its visitors' names. Only what was said
        // about the visit is empty, and that is what counts as blank.
        blank.key = kVisit;
        for (const QString &name : visit.visitors)
            blank.visitors << VisitorForm{name, true, {}, {}, {}, {}};
        QVERIFY(blank.isBlank());
        // Writing a blank outcome succeeds and removes the rows stored by the write before it, so
        // the counts return to 0 and no empty record is kept.
        QVERIFY(OutcomeQueries::write(blank, &error));
        QCOMPARE(rows("visit_outcomes"), 0);
        QCOMPARE(rows("visit_visitors"), 0);

        // This outcome is still marked done, so it is not blank. Only the cell differs, 29 in
        // place of 28, which leaves the absent booking as the reason for the refusal.
        outcome.key.cell = 29; // no booking there
        QVERIFY(!OutcomeQueries::write(outcome, &error));
        QVERIFY(error.contains("لم يعد هذا الحجز موجودًا"));
        QCOMPARE(rows("visit_outcomes"), 0);
    }

    void formItemsAreRenamedReorderedAndRetiredWithoutLosingAnswers()
    {
        School school;
        QVector<FormItem> items;
        QString error;
        QVERIFY(FormItems::read(items, &error));
        QCOMPARE(items.size(), 7);
        QCOMPARE(items.first().text, QStringLiteral("التخطيط للدرس ووضوح أهدافه"));
        QVERIFY(OutcomeQueries::write(doneWithAForm(booked(kVisit)), &error));

        // The first renamed and moved last, the second retired, one added.
        FormItem planning = items.takeFirst();
        planning.text = "التخطيط للدرس";
        // With item 1 taken out, index 0 is now the former second item. The saved order becomes
        // that item, the five after it, item 1 and the new one: eight in all, with item 1 at index
        // 6.
        items[0].retired = true;
        // An id of 0 marks an item not stored yet. Saving gives it the next id, 8, while the moved
        // item keeps id 1 and so keeps its answers.
        items << planning << FormItem{0, "الوسائل التعليمية", false};
        QVERIFY2(FormItems::save(items, &error), qPrintable(error));
        QVector<FormItem> stored;
        QVERIFY(FormItems::read(stored, &error));
        QCOMPARE(stored.size(), 8);
        QCOMPARE(stored[6].text, QStringLiteral("التخطيط للدرس"));
        QCOMPARE(stored[6].id, 1);
        QCOMPARE(stored[7].id, 8);
        QVERIFY(stored[0].retired);
        // Of the eight stored items one is retired, so seven are asked on a new form.
        QCOMPARE(FormItems::asked(stored).size(), 7);

        // The old answers keep their items; the retired one answered is
        // still shown with this visit.
        OutcomeEditor editor(school.ui);
        QVERIFY(editor.load(kVisit));
        QCOMPARE(editor.outcome().visitors[0].answers.value(1), 4);
        QCOMPARE(editor.outcome().visitors[0].answers.value(2), 3);
        // Seven items are asked, and the retired one joins them because this visit has an answer
        // to it, which makes eight.
        QCOMPARE(editor.items().size(), 8);
    }

    void editorSaysWhatStopsASave_data()
    {
        // A reason of 0 stands for none chosen. An empty problem text means that the save must go
        // through.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("problem");
        QTest::newRow("done, no such date") << int(VisitStatus::Done) << "1447/02/30x" << 0 << "تاريخ";
        QTest::newRow("done, day 30 of a 29-day month") << int(VisitStatus::Done) << "1447/02/30" << 0 << "تاريخ";
        QTest::newRow("missed without a reason") << int(VisitStatus::Missed) << "" << 0 << "سبب";
        QTest::newRow("postponed with one")
            << int(VisitStatus::Postponed) << "" << int(MissReason::SchoolActivity) << "";
        // Month and day are written without leading zeros on purpose: the date must be accepted
        // and stored as 1447/03/05.
        QTest::newRow("done on a real date") << int(VisitStatus::Done) << "1447/3/5" << 0 << "";
    }

    void editorSaysWhatStopsASave()
    {
        QFETCH(int, status);
        QFETCH(QString, date);
        QFETCH(int, reason);
        QFETCH(QString, problem);
        School school;
        OutcomeEditor editor(school.ui);
        QVERIFY(editor.load(kVisit));
        editor.setStatus(VisitStatus(status));
        if (!date.isEmpty())
            editor.setDoneDate(date);
        editor.setReason(MissReason(reason));
        // Every text contains the empty string, so the check after this one proves nothing for the
        // rows that should save. Comparing the two for emptiness covers those.
        QCOMPARE(editor.problem().isEmpty(), problem.isEmpty());
        QVERIFY(editor.problem().contains(problem));
        QCOMPARE(editor.save(), problem.isEmpty());
        // A refused save leaves no row behind, and an accepted one leaves exactly one.
        QCOMPARE(rows("visit_outcomes"), problem.isEmpty() ? 1 : 0);
        if (status == int(VisitStatus::Done) && problem.isEmpty()) {
            VisitOutcome stored;
            QVERIFY(OutcomeQueries::read(editor.visit(), stored, nullptr));
            QCOMPARE(stored.doneDate, QStringLiteral("1447/03/05"));
        }
    }

    void gridsMarkWhatBecameOfAVisit()
    {
        School school;
        Planner &p = school.p();
        p.chooseTeacher(TeacherRole::Visited, kVisit.visited);
        VisitOutcome outcome = doneWithAForm(::booked(kVisit));
        QVERIFY(OutcomeQueries::write(outcome, nullptr));
        p.bookingsChanged(false); // as the outcome window does after a save
        // This reference is used only until the week is shown again. After that the cell is looked
        // up afresh, since rebuilding the grid may replace the cells it points into.
        const CellState &cell = p.state.grid.cells[kVisit.cell];
        QCOMPARE(cell.outcome, VisitStatus::Done);
        QCOMPARE(lookOf(cell).text, QStringLiteral("✔ تمت الزيارة"));
        QCOMPARE(describe(cell), QStringLiteral("المعلم لديه زوار، تمت الزيارة"));

        outcome.status = VisitStatus::Missed;
        // The same outcome object is reused, so the done date is cleared when the status changes
        // to missed and a reason takes its place.
        outcome.doneDate.clear();
        outcome.reason = MissReason::TeacherAbsent;
        QVERIFY(OutcomeQueries::write(outcome, nullptr));
        p.showWeek();
        // A missed visit still occupies its cell as a booking of the week; only the mark on it
        // changes.
        QCOMPARE(p.state.grid.cells[kVisit.cell].status, SlotStatus::WeekVisit);
        QCOMPARE(lookOf(p.state.grid.cells[kVisit.cell]).text, QStringLiteral("✘ لم تتم الزيارة"));
    }

    // A missed visit is owed again: the plan counts it as not received
    // (unless told to), and the suggestions offer the visited teacher's
    // lessons of a later week where its visitors are free.
    void missedVisitIsOwedAgain()
    {
        School school;
        VisitOutcome missed;
        QVERIFY(OutcomeQueries::read(booked(kVisit), missed, nullptr));
        missed.status = VisitStatus::Missed;
        missed.reason = MissReason::TeacherAbsent;
        QVERIFY(OutcomeQueries::write(missed, nullptr));
        Planner &p = school.p();

        PlanProblem::Request request;
        request.term = "1";
        request.timetableKey = kVisit.timetableKey;
        request.firstWeek = Weeks::Third;
        request.lastWeek = Weeks::Fourth;
        // The same single visit is counted both ways: by default 0 received and 1 owed, and with
        // the option on 1 received and 0 owed.
        for (const bool counted : {false, true}) {
            request.missedCountAsReceived = counted;
            PlanProblem problem;
            QString error;
            QVERIFY2(problem.load(request, p.lookups, &error), qPrintable(error));
            const auto teacher = std::find_if(problem.teachers().begin(), problem.teachers().end(),
                                              [](const PlanProblem::Teacher &t) { return t.name == kVisit.visited; });
            QVERIFY(teacher != problem.teachers().end());
            QCOMPARE(teacher->visitsReceived, counted ? 1 : 0);
            QCOMPARE(problem.visitsOwedFromMissed(), counted ? 0 : 1);
        }

        p.chooseWeek(Weeks::Third);
        p.chooseTeacher(TeacherRole::Visited, kVisit.visited);
        VisitorSuggestions suggestions;
        QString error;
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(p.state), p.lookups, &error));
        QCOMPARE(suggestions.owedVisits().size(), 1);
        QCOMPARE(suggestions.owedVisits().first().week, Weeks::First);
        QCOMPARE(suggestions.owedVisits().first().visitors, (QStringList{kFirstVisitor, kSecondVisitor}));
        // Offered exactly where both visitors are among the free candidates.
        int offered = 0;
        for (int cell : suggestions.visitedLessons()) {
            QStringList free;
            for (const VisitorSuggestions::Candidate &candidate : suggestions.candidates(cell))
                free << candidate.name;
            const bool bothFree = free.contains(kFirstVisitor) && free.contains(kSecondVisitor);
            QCOMPARE(!suggestions.owedVisitsFreeAt(cell).isEmpty(), bothFree);
            // Adds 1 for each lesson where both visitors are free. The comparison above would also
            // hold if nothing were ever offered, so the check after the loop demands at least one
            // such lesson.
            offered += bothFree;
        }
        QVERIFY(offered > 0);

        // Not in the week it was missed.
        p.chooseWeek(Weeks::First);
        // Changing the week keeps the visited teacher, so the suggestions can be loaded again
        // without choosing him anew.
        QCOMPARE(p.visitedTeacher(), kVisit.visited);
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(p.state), p.lookups, &error));
        QVERIFY(suggestions.owedVisits().isEmpty());

        // Booked again in the third week with its visitors: no longer owed.
        p.chooseWeek(Weeks::Third);
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(p.state), p.lookups, &error));
        // Stays at -1 until the first lesson where the owed visit fits, and later ones are passed
        // over. One exists because nothing was booked since the third week was checked above.
        int again = -1;
        for (int cell : suggestions.visitedLessons())
            if (again < 0 && !suggestions.owedVisitsFreeAt(cell).isEmpty())
                again = cell;
        p.chooseTeacher(TeacherRole::FirstVisitor, kFirstVisitor);
        p.chooseTeacher(TeacherRole::SecondVisitor, kSecondVisitor);
        p.selectCell(again);
        QVERIFY(p.state.commands.addVisit);
        p.addVisit();
        // Asked from a later week than the new booking, so the empty list comes from the visit
        // having been made up and not from looking at the week in which it was missed.
        p.chooseWeek(Weeks::Fourth);
        QCOMPARE(p.visitedTeacher(), kVisit.visited);
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(p.state), p.lookups, &error));
        QVERIFY(suggestions.owedVisits().isEmpty());
    }

    void formsOfAWeekHoldEveryField()
    {
        School school;
        QVERIFY(OutcomeQueries::write(doneWithAForm(booked(kVisit)), nullptr));
        Docx::Document document;
        int forms = 0;
        QString error;
        // The last value picks the day: -1 takes the whole week, and from 0 on it counts the days,
        // so 3 is the fourth day.
        QVERIFY2(VisitForms::build({"1", Weeks::First, "0001", "مدرسة الاختبار", -1}, document, &forms, &error),
                 qPrintable(error));
        // The absent second visitor has no form.
        QCOMPARE(forms, 1);
        // The document is packed and read back from its XML, so the checks see what the file would
        // hold and not the builder's own objects.
        const ReadDocument read = readDocument(unzipPackage(Docx::package(document)).value("word/document.xml"));
        QStringList cells;
        for (const ReadTable &table : read.tables)
            for (const QStringList &row : table.rows)
                cells << row;
        const QString all = (read.paragraphs + cells).join('\n');
        for (const QString &expected :
             {kVisit.visited, kFirstVisitor, QStringLiteral("الثالث/2"), QStringLiteral("اللغة العربية"),
              QStringLiteral("الحصة الخامسة"), QStringLiteral("1447/03/05 هـ الموافق 2025/08/28 م"),
              QStringLiteral("مدرسة الاختبار"), QStringLiteral("تنويع الأنشطة"), QStringLiteral("غلق الدرس"),
              QStringLiteral("وكيل المدرسة"), QStringLiteral("التوقيع:")})
            QVERIFY2(all.contains(expected), qPrintable(expected));
        // The recorded answers ticked: 4 for the first item, "does not apply"
        // for the third.
        const ReadTable &items = read.tables[1];
        // Row 0 is the heading, so row n belongs to item n, and the first cell with the item's
        // text is skipped. The boxes are ratings 1 to 4 and then "does not apply", so a 4 ticks
        // the fourth.
        QCOMPARE(items.rows[1].mid(1), (QStringList{"☐", "☐", "☐", "☒", "☐"}));
        QCOMPARE(items.rows[3].mid(1), (QStringList{"☐", "☐", "☐", "☐", "☒"}));
        QCOMPARE(items.rows[4].mid(1), (QStringList{"☐", "☐", "☐", "☐", "☐"}));

        // One day of the week: the visit's day (Tuesday, the fourth) or none.
        QVERIFY(VisitForms::build({"1", Weeks::First, "0001", "م", 3}, document, &forms, &error));
        QCOMPARE(forms, 1);
        // A day without visits is no error: the build succeeds and reports 0 forms.
        QVERIFY(VisitForms::build({"1", Weeks::First, "0001", "م", 0}, document, &forms, &error));
        QCOMPARE(forms, 0);
    }

    void termReportCountsAgreeWithTheTables()
    {
        School school;
        // Three visits recorded: done, missed, postponed.
        QVector<RecordedVisit> visits;
        QVERIFY(OutcomeQueries::visits("1", {}, false, visits, nullptr));
        // Guards the loop below, which takes the first three visits by index.
        QVERIFY(visits.size() >= 3);
        const VisitStatus statuses[] = {VisitStatus::Done, VisitStatus::Missed, VisitStatus::Postponed};
        for (int i = 0; i < 3; ++i) {
            VisitOutcome outcome = visits[i].outcome;
            outcome.status = statuses[i];
            if (statuses[i] == VisitStatus::Done) {
                outcome.doneDate = visits[i].booking.date;
                outcome.visitors[0].answers = {{2, 2}};
            } else {
                outcome.reason = MissReason::VisitorAbsent;
            }
            QVERIFY(OutcomeQueries::write(outcome, nullptr));
        }
        TermReport report;
        QString error;
        QVERIFY(report.load("1", &error));

        // Counted again in SQL, apart from the program's reads.
        QSqlQuery sql(QSqlDatabase::database(VisitsDatabase::ConnectionName, false));
        // COALESCE matters here: a null first visitor compared by NOT IN gives null, and the
        // booking would drop out of the count. The two listed texts are entries in the visitor
        // column that the report does not count as visits.
        QVERIFY(sql.exec(R"(SELECT COUNT(*) FROM zearah WHERE "الفصل_الدراسي" = '1' AND "رقم_الحصة" IS NOT NULL
            AND COALESCE("اسم_الزائر_الاول", '') NOT IN ('درس فى الاستراتيجية', 'متابعة ادارية'))")
                && sql.next());
        QCOMPARE(report.total().booked, sql.value(0).toInt());
        QVERIFY(sql.exec("SELECT status, COUNT(*) FROM visit_outcomes GROUP BY status"));
        QHash<QString, int> byStatus;
        while (sql.next())
            byStatus.insert(sql.value(0).toString(), sql.value(1).toInt());
        QCOMPARE(report.total().done, byStatus.value("done"));
        QCOMPARE(report.total().missed, byStatus.value("missed"));
        QCOMPARE(report.total().postponed, byStatus.value("postponed"));
        // The missed and the postponed visit were given the same reason, so there is one reason
        // with a count of 2.
        QCOMPARE(report.reasons().size(), 1);
        QCOMPARE(report.reasons().first().second, 2);
        int weekSum = 0;
        for (const TermReport::Group &week : report.byWeek())
            weekSum += week.counts.booked;
        // Each counted booking must fall into exactly one week's group; one left out or counted
        // twice would make the sum differ from the total.
        QCOMPARE(weekSum, report.total().booked);
        // Both lists start at 0, so index 1 is the second item and, within it, the rating 2.
        QCOMPARE(report.answers()[1].counts[1], 1); // item 2 answered 2 once
        // Only the visit recorded done makes its teacher count as visited; the missed, postponed
        // and merely booked ones do not.
        QCOMPARE(report.teachersVisited(), 1);

        // The document names no teacher beside a rating: its last table,
        // the answers, holds items and numbers only.
        const Docx::Document document = TermReportDocument::build(report, "م", "1");
        const ReadDocument read = readDocument(unzipPackage(Docx::package(document)).value("word/document.xml"));
        const ReadTable &answers = read.tables.last();
        // One heading row and seven items.
        QCOMPARE(answers.rows.size(), 8);
        // The same single answer as in the report's counts: the 1 stands in the column for rating
        // 2, and the other columns show 0 rather than a blank.
        QCOMPARE(answers.rows[2], (QStringList{"تنوع استراتيجيات التدريس", "0", "1", "0", "0", "0"}));
    }
};

QTEST_MAIN(VisitOutcomesTest)
#include "test_visit_outcomes.moc"
