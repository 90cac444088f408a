// The booking lists: visit schedule, visited teacher, visitor, strategy
// lessons and follow-ups, read back from the package.
#include "DocxReading.h"
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "documents/BookingDocuments.h"
#include "documents/ColumnWidths.h"
#include "documents/DocxWriter.h"
#include "documents/ExportCommands.h"
#include "documents/VisitDates.h"

#include <QSqlQuery>
#include <QtTest>
#include <numeric>

namespace {

// Checks the booking lists by building them from the database, packaging them as .docx, unzipping
// the package and reading its main XML part back into paragraphs and tables. Tests that touch
// bookings create a School first, since book() and the document builders work on the database it
// provides. Most then write a few bookings with book() and compare cells, page breaks, borders and
// widths. Others use the sample school's own bookings, or run the export commands against a sink
// that counts deliveries.
ReadDocument readBack(const Docx::Document &document)
{
    return readDocument(unzipPackage(Docx::package(document)).value("word/document.xml"));
}

// A booking written straight into the tables, as the booking commands do.
void book(const QString &visited, const QVariant &first, const QString &names, const QString &date, int cell,
          const QString &administrator = QStringLiteral("مدير المدرسة"), const QString &week = QStringLiteral("w"))
{
    DataSource bookings(VisitsDatabase::ConnectionName);
    bookings.setTable(Schema::Bookings);
    // The values are given by position, so their order must follow the columns of the bookings
    // table. The leading "1" and the closing "0001" are the same values that selection() asks for;
    // a booking with others would not match it.
    bookings.addRow({"1",
                     week,
                     "السبت",
                     date,
                     "الحصة الاولي",
                     "c",
                     "s",
                     visited,
                     first,
                     {},
                     {},
                     names,
                     administrator,
                     cell,
                     "0001"});
    DataSource visitors(VisitsDatabase::ConnectionName);
    visitors.setTable(Schema::BookingVisitors);
    // Without a first visitor the row takes the first line of the names: "second only\r\n" gives
    // "second only". The visitors table thus holds a name even where the booking has a null.
    visitors.addRow({"1", week, "السبت", date, "الحصة الاولي", "c", "s", visited,
                     first.isNull() ? QVariant(names.section("\r\n", 0, 0)) : first, cell, "0001"});
}

BookingDocuments::Selection selection(const QString &teacher = {})
{
    // The teacher stays empty for the lists that are not about one person.
    return {"1", "0001", QStringLiteral("مدرسة الاختبار"), teacher};
}

class KeptDocuments : public DocumentSink
{
public:
    int delivered = 0;
    void deliver(const Docx::Document &, const QString &) override { ++delivered; }
    // Returns an empty std::function, which throws if it is called without being tested first.
    std::function<bool(int, int)> progress(const QString &) override { return {}; }
    void deliverCalendar(const QByteArray &, const QString &) override {}
};

} // namespace

class BookingDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void visitRulesText()
    {
        // The leading :: is needed because this slot has the same name and would hide the free
        // function.
        const QString rules = ::visitRulesText();
        // The exact length guards the odd spacing too, such as the double blank and the run of 34
        // blanks checked below.
        QCOMPARE(rules.size(), 364);
        QCOMPARE(rules.count("\r\n"), 3);
        QVERIFY(rules.endsWith("\r\n"));
        QVERIFY(rules.contains(QStringLiteral("بالجدول  والاستمارات")));
        QVERIFY(rules.contains(QStringLiteral("زائر") + QString(34, ' ') + QStringLiteral("4-  أن")));
    }

    void visitDates()
    {
        // One formatter serves all the calls because it remembers its last result, so the order of
        // these lines matters.
        VisitDateFormatter dates;
        QCOMPARE(dates.formatVisitDate(""), QString()); // nothing converted yet
        QCOMPARE(dates.formatVisitDate("1430/03/05"), QStringLiteral("05/03 / 1430"));
        QCOMPARE(dates.formatVisitDate("1430/3/5"), QStringLiteral("5/3 / 1430"));
        QCOMPARE(dates.formatVisitDate("1430/3/15"), QStringLiteral("15/3 / 1430"));
        // As long as the date before it, nine characters, so length alone cannot tell a two-digit
        // day from a two-digit month.
        QCOMPARE(dates.formatVisitDate("1430/11/5"), QStringLiteral("5/11 / 1430"));
        QCOMPARE(dates.formatVisitDate(""), QStringLiteral("5/11 / 1430"));        // repeats the last
        // Read like "1430/3/5": characters 1 to 4 are the year "garb", the 6th is the month "g"
        // and the 8th is the day "!". Nothing checks that they are digits.
        QCOMPARE(dates.formatVisitDate("garbage!"), QStringLiteral("!/g / garb")); // eight characters are a shape
    }

    void fiveToAPageAndTheSixthStartsAnother()
    {
        // The counts below rely on the schedule holding just the bookings that this test writes.
        School school("sample/vbwintbl.mdb", false);
        for (int i = 0; i < 5; ++i)
            book(QStringLiteral("T%1").arg(i), "V", "V\r\n", QStringLiteral("1447/03/0%1").arg(i + 1), i);
        // Strategy lessons take no row, even with blanks around the marker.
        book("S", QStringLiteral(" درس فى الاستراتيجية "), Vocabulary::StrategyMarker, "1447/03/01", 9);
        book("S2", Vocabulary::StrategyMarker, Vocabulary::StrategyMarker, "1447/03/01", 10);
        ReadDocument read = readBack(BookingDocuments::visits(selection()));
        QCOMPARE(read.tables.size(), 1);
        QCOMPARE(read.pageBreaks, 0);
        QVERIFY(read.landscape);
        // The word for school appears twice because the heading puts it before a school name that
        // already begins with it.
        QCOMPARE(read.paragraphs.mid(0, 2), (QStringList{QStringLiteral("جـــدول الزيـــارات المتبــادلة"),
                                                         QStringLiteral(" مدرسة مدرسة الاختبار")}));
        QCOMPARE(read.paragraphs.size(), 2 + 1 + 3); // title, school, empty paragraph, three rules
        QCOMPARE(read.paragraphs[2], QString());

        // The sixth listed booking, so it opens a second table. In SQL a null compared with the
        // marker is neither equal nor unequal, so a filter that only asks for inequality would
        // lose this row.
        book("T5", QVariant(), QStringLiteral("second only\r\n"), "1447/03/09", 3); // null first visitor: listed
        read = readBack(BookingDocuments::visits(selection()));
        QCOMPARE(read.tables.size(), 2);
        QCOMPARE(read.pageBreaks, 1);
        const ReadTable &second = read.tables[1];
        QCOMPARE(second.rows[1][0], QStringLiteral("T5"));
        // The CRLF stored between names comes back from the document as a single LF.
        QCOMPARE(second.rows[1][1], QStringLiteral("second only\n"));
        QVERIFY(second.borders[1][0]);
        QVERIFY(!second.borders[2][0]); // empty rows have no borders
        QVERIFY(second.shaded[0][3] && !second.shaded[1][3]);
        QCOMPARE(second.rows[0], (QStringList{"المعلم المزار", "المعلمون الزائرون", "التوقيع", "المادة", "الحصة",
                                              "الصف", "اليوم والتاريخ", "الإداري المشاهد", "ملاحظات"}));
        // 100, 180 and 60 points, narrowed to the text width with the rest,
        // and room taken from them for the heading «ملاحظات» to stay whole.
        const QVector<int> &widths = second.gridWidths;
        // The two columns keep their 100 to 180 proportion. The tolerance of 180 is what one unit
        // of rounding in the first width makes: 1000 and 1800 differ by 0, 1001 and 1800 by 180.
        QVERIFY2(std::abs(widths[0] * 180 - widths[1] * 100) <= 180,
                 qPrintable(QString::number(widths[0]) + " " + QString::number(widths[1])));
        QVERIFY(widths[0] < 1842);
        // Grid widths are in twentieths of a point, hence the factor 20; the 1 allows for
        // rounding.
        QVERIFY(widths[8] >= ColumnWidths::longestWord(QStringLiteral("ملاحظات"), 14) * 20 - 1);
        Docx::PageSetup landscape;
        landscape.landscape = true;
        QVERIFY(std::accumulate(widths.cbegin(), widths.cend(), 0) <= landscape.textWidth() * 20);
    }

    // A list that cannot be read is no empty list: it says why.
    void unreadableBookingsAreNoEmptyList()
    {
        School school("sample/vbwintbl.mdb", false);
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // With its table renamed the query must fail, which tells a read error apart from a week
        // without bookings.
        QVERIFY(query.exec("ALTER TABLE zearah RENAME TO zearah_gone"));
        QString error;
        const Docx::Document document = BookingDocuments::visits(selection(), &error);
        QVERIFY(error.contains("zearah"));
        QVERIFY(document.blocks.isEmpty());
    }

    // Long lists: every table fits the landscape page's text width, its
    // header row repeats on each page and no row breaks across pages.
    void listsFitThePageAndRepeatTheirHeaders()
    {
        School school("sample/vbwintbl.mdb", false);
        // An ordinary visit, a strategy lesson and a follow-up, so that all five lists below have
        // a row to show.
        book("T", "V", "V\r\n", "1447/03/02", 1);
        book("T", Vocabulary::StrategyMarker, Vocabulary::StrategyMarker, "1447/03/02", 2);
        book("T", Vocabulary::FollowUpMarker, Vocabulary::FollowUpMarker, "1447/03/02", 3);
        const Docx::Document documents[] = {
            BookingDocuments::visits(selection()),     BookingDocuments::visitedTeacher(selection("T")),
            BookingDocuments::visitor(selection("V")), BookingDocuments::strategies(selection()),
            BookingDocuments::followUps(selection()),
        };
        for (const Docx::Document &document : documents) {
            const ReadDocument read = readBack(document);
            QVERIFY(!read.tables.isEmpty());
            for (const ReadTable &table : read.tables) {
                int total = 0;
                for (int width : table.gridWidths)
                    total += width;
                // The grid total is compared with the page setup of the document itself, so a
                // change of margins or orientation is followed.
                QVERIFY2(total <= qRound(document.page.textWidth() * 20), qPrintable(QString::number(total)));
                QCOMPARE(table.headerRows.first(), true);
                // The first row is the header and no other row is marked as one, or it would be
                // repeated on every page as well.
                QCOMPARE(table.headerRows.count(true), 1);
                QCOMPARE(table.unsplitRows.count(true), table.rows.size());
            }
        }
    }

    void orderedByDateThenCell()
    {
        School school("sample/vbwintbl.mdb", false);
        // Booked out of order on purpose, so that the order of insertion cannot pass for sorting.
        // The two bookings of one date differ in their cells, 9 before 8.
        book("late", "V", "V\r\n", "1447/03/09", 1);
        book("second period", "V", "V\r\n", "1447/03/02", 9);
        book("first period", "V", "V\r\n", "1447/03/02", 8);
        book("empty date", "V", "V\r\n", "", 0);
        const ReadTable table = readBack(BookingDocuments::visits(selection())).tables[0];
        QCOMPARE(table.rows[1][0], QStringLiteral("empty date"));
        QCOMPARE(table.rows[2][0], QStringLiteral("first period"));
        QCOMPARE(table.rows[3][0], QStringLiteral("second period"));
        QCOMPARE(table.rows[4][0], QStringLiteral("late"));
        // The line break after the day's name stays even when no date follows it.
        QCOMPARE(table.rows[1][6], QStringLiteral("السبت\n")); // an empty date first: the day alone
        QCOMPARE(table.rows[2][6], QStringLiteral("السبت\n02/03 / 1447"));
    }

    void theSampleSchoolsLists()
    {
        School school;
        // The schedule: 23 bookings (25 less two strategy lessons), follow-ups included.
        ReadDocument read = readBack(BookingDocuments::visits(selection()));
        // At five rows to a page, 23 bookings fill four tables and leave three for a fifth.
        QCOMPARE(read.tables.size(), 5);
        int followUps = 0;
        for (const ReadTable &table : read.tables)
            for (const QStringList &row : table.rows)
                followUps += row.value(1) == Vocabulary::FollowUpMarker;
        QCOMPARE(followUps, 2);
        // Mishal is visited twice.
        read = readBack(BookingDocuments::visitedTeacher(selection(Teachers::Mishal)));
        QCOMPARE(read.tables.size(), 1);
        QCOMPARE(read.tables[0].rows[2][0], Teachers::Mishal);
        // An empty third row shows that there are exactly two visits and the rest is padding.
        QCOMPARE(read.tables[0].rows[3][0], QString());
        // A visited teacher's strategy lesson is listed with its marker.
        read = readBack(BookingDocuments::visitedTeacher(selection(QStringLiteral("صالح زايد الأحمدي"))));
        QCOMPARE(read.tables[0].rows[1][1], Vocabulary::StrategyMarker);
        // The strategy lessons and the follow-ups, no rules under them.
        read = readBack(BookingDocuments::strategies(selection()));
        QCOMPARE(read.paragraphs.first(), QStringLiteral("جـــدول الاستراتيجيات"));
        QCOMPARE(read.tables[0].rows[0][2], QStringLiteral("نوع الاسترتيجية"));
        QCOMPARE(read.tables[0].rows[2][0], QStringLiteral("صالح زايد الأحمدي"));
        // The title, the school and an empty paragraph; the visit schedule has three more for its
        // rules.
        QCOMPARE(read.paragraphs.size(), 3);
        read = readBack(BookingDocuments::followUps(selection()));
        QCOMPARE(read.paragraphs.first(), QStringLiteral("جدول زيارات الادارين للمعلمين"));
        // One column fewer than the nine of the visit schedule; the administrator stands in the
        // seventh.
        QCOMPARE(read.tables[0].rows[0].size(), 8);
        QCOMPARE(read.tables[0].rows[1][6], QStringLiteral("وكيل المدرسة"));
    }

    void movedFollowUpShowsItsNewAdministrator()
    {
        School school;
        Planner &p = school.p();
        // The week, the teacher and the cell pick the booking, and the new name goes into the
        // state before reassignAdministrator() is called. The list is built afterwards from the
        // database, so it shows what was saved.
        p.chooseWeek(Weeks::Third);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Talal); // booking 5: a follow-up at cell 1
        p.selectCell(1);
        p.state.administrator.text = QStringLiteral("وكيل المدرسة الثاني");
        p.reassignAdministrator();
        const ReadTable table = readBack(BookingDocuments::followUps(selection())).tables[0];
        QCOMPARE(table.rows[1][0], Teachers::Talal);
        QCOMPARE(table.rows[1][6], QStringLiteral("وكيل المدرسة الثاني"));
    }

    void visitorDocumentSevenToAPage()
    {
        School school("sample/vbwintbl.mdb", false);
        const QString guest = QStringLiteral("الزائر");
        for (int i = 0; i < 7; ++i)
            book(QStringLiteral("T%1").arg(i), guest, guest + "\r\n", QStringLiteral("1447/03/0%1").arg(i + 1), i);
        ReadDocument read = readBack(BookingDocuments::visitor(selection(guest)));
        QCOMPARE(read.tables.size(), 1);
        // The header and seven visits. The bookings have ascending dates, so T6 is in the last
        // row.
        QCOMPARE(read.tables[0].rows.size(), 8);
        QCOMPARE(read.tables[0].rows[0][1], QStringLiteral("المعلم المزار ")); // its trailing blank
        QCOMPARE(read.tables[0].rows[7][0], guest);
        QCOMPARE(read.tables[0].rows[7][1], QStringLiteral("T6"));
        book("T7", QVariant(), guest + "\r\n", "1447/03/09", 9); // as second visitor: listed too
        read = readBack(BookingDocuments::visitor(selection(guest)));
        // The eighth visit goes to a new table, whose unused rows have no borders, as in the
        // schedule.
        QCOMPARE(read.tables.size(), 2);
        QCOMPARE(read.tables[1].rows[1][1], QStringLiteral("T7"));
        QVERIFY(!read.tables[1].borders[2][0]);
    }

    void missingTeacherMessages()
    {
        School school;
        KeptDocuments sink;
        ExportCommands commands(school.p().state, school.p().lookups, school.ui, sink);
        commands.run("visited-teacher");
        commands.run("visitor");
        QCOMPARE(sink.delivered, 0);
        // One message for each refused command. No teacher has been chosen, so neither document
        // reaches the sink.
        QCOMPARE(school.ui.messages.size(), 2);
        QCOMPARE(school.ui.messages[0].text, QStringLiteral("لم تختار اسم المعلم المزار"));
        QCOMPARE(school.ui.messages[1].text, QStringLiteral("لم تختار اسم المعلم الزائر"));
        QCOMPARE(school.ui.messages[1].title, QStringLiteral("تنبيه"));
        // This list needs no teacher. Its delivery also shows that the sink does count, so the
        // zero above means a refusal.
        commands.run("visits");
        QCOMPARE(sink.delivered, 1);
    }
};

QTEST_MAIN(BookingDocumentsTest)
#include "test_booking_documents.moc"
