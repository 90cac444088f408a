// Bookings checked against a timetable that changed since they were made.
#include "TestSupport.h"

#include "planning/BookingCheck.h"

#include <QtTest>

namespace {

// This is the visitor of booking 10. The name has to match TchNam exactly, because the edit below
// finds his teacher code by it and would insert no lesson otherwise.
const QString Abdulilah = QStringLiteral("عبدالإله أحمد القرني");

// Booking 10 of the sample: Mishal observed at TBLCOL 28 (cell 30) in the
// fifth week by Abdulilah and another colleague.
QStringList problemsOf(School &school, const QString &term = QStringLiteral("1"))
{
    // A failed run comes back as one "error: " line instead of an empty list, so a test that
    // expects no problems fails and shows the reason.
    QVector<BookingProblem> problems;
    QString error;
    BookingCheck check(school.p().lookups);
    if (!check.run(term, problems, &error))
        return {QStringLiteral("error: ") + error};
    QStringList lines;
    // One line per problem, as week | cell | visited teacher | text. Tests compare the start of a
    // line or filter on a part of it.
    for (const BookingProblem &problem : problems)
        lines << problem.week + " | " + QString::number(problem.cell) + " | " + problem.visitedTeacher + " | "
                     + problem.what;
    return lines;
}

} // namespace

class BookingCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void unchangedTimetableHasNoProblems()
    {
        School school;
        QCOMPARE(problemsOf(school), QStringList());
        QCOMPARE(problemsOf(school, {}), QStringList());
    }

    // The expected texts are beginnings of lines, not whole lines. The "class changed" row stops
    // at the opening quote, since the new class depends on which row the subquery picks.
    void eachChangeGivesItsProblem_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("expected");
        const QString booking10 = Weeks::Fifth + " | 30 | " + Teachers::Mishal + " | ";
        // The booking stays at cell 30 while the teacher's lesson leaves TBLCOL 28, so the booked
        // period has no lesson behind it.
        QTest::newRow("lesson moved")
            << QStringList{"UPDATE SDBMNTBC SET TBLCOL = 2 WHERE TCHCOD = '4' AND TBLCOL = 28 AND TBLNDX = '0001'"}
            << QStringList{booking10 + QStringLiteral("لم تعد للمعلم المزار حصة في هذا الموعد")};
        // The lesson keeps its period and gets the first other class by rowid, so the check has to
        // compare the stored class and not just look for a lesson.
        QTest::newRow("class changed")
            << QStringList{"UPDATE SDBMNTBC SET SQDCOD = (SELECT SQDCOD FROM SQD WHERE SQDCOD <> SDBMNTBC.SQDCOD "
                           "ORDER BY rowid LIMIT 1) WHERE TCHCOD = '4' AND TBLCOL = 28 AND TBLNDX = '0001'"}
            << QStringList{booking10 + QStringLiteral("تغير الدرس: كان «الأول/1، الرياضيات» وأصبح «")};
        QTest::newRow("visitor given a lesson")
            << QStringList{QStringLiteral(
                               "INSERT INTO SDBMNTBC (TBLNDX, TCHCOD, SQDCOD, SUBCOD, TBLCOL) SELECT '0001', "
                               "TchCod, '101', '1', 28 FROM TECH WHERE TchNam = '%1'")
                               .arg(Abdulilah)}
            << QStringList{booking10 + QStringLiteral("للزائر %1 حصة في هذا الموعد").arg(Abdulilah)};
    }

    void eachChangeGivesItsProblem()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        const QString snapshot = editedSnapshot(folder, "sample/vbwintbl.mdb", edits);
        QVERIFY(!snapshot.isEmpty());
        School school;
        QVERIFY(school.reloadTimetable(snapshot));
        const QStringList problems = problemsOf(school);
        // The sizes are compared first: QCOMPARE leaves the test on a mismatch, so the loop below
        // cannot index past the end of problems.
        QCOMPARE(problems.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(problems[i].startsWith(expected[i]), qPrintable(problems[i]));
    }

    // A teacher who left: as visited teacher and as visitor, every booking.
    void teacherRemoved()
    {
        // Teacher 4 is visited in two bookings and a visitor in three. The total of 5 = 2 + 3
        // leaves no room for another kind of problem.
        QTemporaryDir folder;
        const QString snapshot = editedSnapshot(folder, "sample/vbwintbl.mdb", {"DELETE FROM TECH WHERE TchCod = 4"});
        School school;
        QVERIFY(school.reloadTimetable(snapshot));
        const QStringList problems = problemsOf(school);
        QCOMPARE(problems.filter(QStringLiteral("المعلم المزار لم يعد")).size(), 2);
        QCOMPARE(problems.filter(QStringLiteral("الزائر %1 لم يعد").arg(Teachers::Mishal)).size(), 3);
        QCOMPARE(problems.size(), 5);
    }

    // Two bookings holding one teacher in one period, and a week that no
    // longer exists.
    void doubleBookingAndLostWeek()
    {
        School school;
        Planner &p = school.p();
        // The added row copies the week, day and period of booking 8 and goes into zearah1 alone,
        // so the clash has to be found through the visitor rows. Both bookings involved report it,
        // hence 2 lines.
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // Booking 9's visitor also visits booking 8 in the same period.
        QVERIFY(query.exec(QStringLiteral(R"(INSERT INTO zearah1 SELECT "الفصل_الدراسي", "الاسبوع", "اليوم", "التاريخ",
            "الزمن", "الصف", "المادة", "اسم_المعلم_المزار", 'محمد يحيى المطيري', "رقم_الحصة", "رقم_الجدول"
            FROM zearah WHERE rowid = 8)")));
        QVERIFY(query.exec(QStringLiteral(R"(DELETE FROM week_code WHERE week_name = '%1')").arg(Weeks::Sixth)));
        const QStringList problems = problemsOf(school);
        QCOMPARE(problems.filter(QStringLiteral("محمد يحيى المطيري في حجزين")).size(), 2);
        QCOMPARE(problems.filter(QStringLiteral("لم يعد في أسابيع الفصل")).size(), 8);
        // Sorted by week: the lost week comes last.
        QVERIFY(problems.last().startsWith(Weeks::Sixth));
        Q_UNUSED(p);
    }
};

// Runs the tests under a QCoreApplication, with no display needed. The moc file is included after
// it because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(BookingCheckTest)
#include "test_booking_check.moc"
