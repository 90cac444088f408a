/*
 * Builds the booking lists as landscape Word documents whose pages are produced on demand while
 * the document is being written. Each public function pairs a table layout with a function that
 * maps a database row to cells, adds its SQL conditions, and hands both to list(). That opens the
 * query, reads the first row so that a failing query is reported at once, and returns a Document
 * whose more callback draws one page per call. The callback keeps the query, the page templates
 * and the column widths alive between calls, so pages come in order and once.
 */
#include "documents/BookingDocuments.h"
#include "documents/ColumnWidths.h"
#include "data/LineBreaks.h"

#include "data/ErrorText.h"
#include "data/DataSource.h"
#include "data/FastRows.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "data/VisitsDatabase.h"
#include "documents/VisitDates.h"

#include <QCoreApplication>
#include <functional>
#include <memory>

namespace BookingDocuments {
namespace {

const QString kTitleFont = QStringLiteral("Times New Roman");

// One table of a booking list: its size, widths (0: the default width),
// centred columns and headers.
struct TableForm
{
    // Untranslated source text, like the headers: QT_TRANSLATE_NOOP just marks it, and
    // Docx::translated looks it up when a document is built. These constants exist before main
    // runs, too early for an installed translator.
    QString title;
    // rows counts the header row, so 6 rows hold 5 bookings per page.
    int rows, columns;
    // Needs one entry per column, as do the headers: both are indexed with column - 1 without a
    // bounds check.
    QVector<double> widths;
    // Numbered from 1, as in Docx::Table.
    QVector<int> centredColumns;
    QStringList headers;
};

// Five bookings to a page. The subject, column 4, has width 0 and so keeps the table's default
// width.
const TableForm kSchedule{
    QT_TRANSLATE_NOOP("Documents", "جـــدول الزيـــارات المتبــادلة"),
    6,
    9,
    {100, 180, 60, 0, 60, 50, 90, 80, 60},
    {3, 4, 5, 6, 7, 8},
    {QT_TRANSLATE_NOOP("Documents", "المعلم المزار"), QT_TRANSLATE_NOOP("Documents", "المعلمون الزائرون"),
     QT_TRANSLATE_NOOP("Documents", "التوقيع"), QT_TRANSLATE_NOOP("Documents", "المادة"),
     QT_TRANSLATE_NOOP("Documents", "الحصة"), QT_TRANSLATE_NOOP("Documents", "الصف"),
     QT_TRANSLATE_NOOP("Documents", "اليوم والتاريخ"), QT_TRANSLATE_NOOP("Documents", "الإداري المشاهد"),
     QT_TRANSLATE_NOOP("Documents", "ملاحظات")}};
// Eight rows give seven bookings to a page: 15 bookings fill pages of 7, 7 and 1.
const TableForm kVisitor{QT_TRANSLATE_NOOP("Documents", "جـــدول الزيـــارات المتبــادلة"),
                         8,
                         8,
                         {180, 180, 60, 0, 60, 50, 90, 90},
                         {3, 4, 5, 6, 7},
                         {QT_TRANSLATE_NOOP("Documents", "المعلم الزائر"),
                          QT_TRANSLATE_NOOP("Documents", "المعلم المزار "), QT_TRANSLATE_NOOP("Documents", "التوقيع"),
                          QT_TRANSLATE_NOOP("Documents", "المادة"), QT_TRANSLATE_NOOP("Documents", "الحصة"),
                          QT_TRANSLATE_NOOP("Documents", "الصف"), QT_TRANSLATE_NOOP("Documents", "اليوم والتاريخ"),
                          QT_TRANSLATE_NOOP("Documents", "ملاحظات")}};
const TableForm kStrategies{
    QT_TRANSLATE_NOOP("Documents", "جـــدول الاستراتيجيات"),
    6,
    9,
    {100, 150, 90, 0, 60, 50, 90, 80, 60},
    {3, 4, 5, 6, 7, 8},
    {QT_TRANSLATE_NOOP("Documents", "اسم المعلم"), QT_TRANSLATE_NOOP("Documents", "موضوع الدرس"),
     QT_TRANSLATE_NOOP("Documents", "نوع الاسترتيجية"), QT_TRANSLATE_NOOP("Documents", "المادة"),
     QT_TRANSLATE_NOOP("Documents", "الحصة"), QT_TRANSLATE_NOOP("Documents", "الصف"),
     QT_TRANSLATE_NOOP("Documents", "اليوم والتاريخ"), QT_TRANSLATE_NOOP("Documents", "الإداري المتابع"),
     QT_TRANSLATE_NOOP("Documents", "ملاحظات")}};
// One column fewer than kStrategies, so from the subject on each column number is one lower;
// followUpCells follows that numbering.
const TableForm kFollowUps{QT_TRANSLATE_NOOP("Documents", "جدول زيارات الادارين للمعلمين"),
                           6,
                           8,
                           {100, 200, 80, 0, 60, 100, 80, 60},
                           {3, 4, 5, 6, 7, 8},
                           {QT_TRANSLATE_NOOP("Documents", "اسم المعلم"), QT_TRANSLATE_NOOP("Documents", "موضوع الدرس"),
                            QT_TRANSLATE_NOOP("Documents", "المادة"), QT_TRANSLATE_NOOP("Documents", "الحصة"),
                            QT_TRANSLATE_NOOP("Documents", "الصف"), QT_TRANSLATE_NOOP("Documents", "اليوم والتاريخ"),
                            QT_TRANSLATE_NOOP("Documents", "الإداري المتابع"),
                            QT_TRANSLATE_NOOP("Documents", "ملاحظات")}};

// A cell of a data row: its column, the text and its size.
struct CellValue
{
    // From 1, and it must match the header order of the TableForm used with it.
    int column;
    QString text;
    double size;
};

using RowCells = std::function<QVector<CellValue>(const FastRows &row, VisitDateFormatter &dates)>;

// What sets one list apart from another. ListPages keeps its own copy, because pages are made
// after the function that filled this in has returned.
struct ListForm
{
    // Not owned: it must point to something that outlives the document, as the constants above do.
    const TableForm *table;
    QString afterTable; // visit rules, or nothing
    // Returns true for a row to show; left empty, it lets every row through.
    std::function<bool(const FastRows &row)> filter;
    RowCells cells;
};

// Leaves the table as the last block, which nextPage relies on. The returned reference points into
// the document, so finish with it before appending anything more.
Docx::Table &appendTitleAndTable(Docx::Document &document, const TableForm &form, const QString &schoolName)
{
    document.appendParagraph(Docx::translated(form.title), 30, Docx::Align::Centre, kTitleFont);
    document.appendParagraph(QCoreApplication::translate("BookingDocuments", " مدرسة ") + schoolName, 16,
                             Docx::Align::Start, kTitleFont);
    Docx::Table &table = document.appendTable(form.rows, form.columns);
    for (int column = 1; column <= form.columns; ++column)
        if (form.widths[column - 1] > 0)
            table.setColumnWidth(column, form.widths[column - 1]);
    // The lists are wider than the landscape page's text: narrow them, and
    // keep each row whole with the headers on every page it reaches.
    table.fitToWidth(document.page.textWidth());
    table.repeatFirstRow = true;
    table.keepRowsWhole = true;
    table.shadeRow(1);
    table.centredOnPage = true;
    for (int column = 1; column <= form.columns; ++column) {
        table.cell(1, column).text = Docx::translated(form.headers[column - 1]);
        table.cell(1, column).size = 14;
    }
    // Comes after the header texts are set, since the words in the cells decide how wide a column
    // has to be.
    ColumnWidths::keepWordsWhole(table, document.page.textWidth());
    table.setRowBorders(1);
    table.centreColumnsVertically();
    for (int column : form.centredColumns)
        table.centreColumn(column);
    table.centreRow(1);
    return table;
}

// An empty text still adds the one blank paragraph, so the strategy and follow-up lists end their
// pages with it.
void appendTextAfterTable(Docx::Document &document, const QString &text)
{
    document.appendParagraph({}, 14);
    // Text ending in a line break splits into a last empty piece, dropped here: "a\r\nb\r\n" gives
    // a, b and an empty string, and two paragraphs are written. Empty text gives a single empty
    // piece and so no further paragraph.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        document.appendParagraph(line, 14);
}

// The pages of a list, made one at a time as the document is written: a
// list of a hundred thousand bookings is never whole in memory.
class ListPages
{
public:
    // listed may be null. Otherwise it is set to 0 here and grows as pages are made, so its total
    // is final only once the document has been written, and the int must live until then.
    ListPages(const ListForm &form, const QString &schoolName, std::unique_ptr<FastRows> rows, int *listed)
        : m_form(form), m_rows(std::move(rows)), m_listed(listed)
    {
        if (m_listed)
            *m_listed = 0;
        // Every page has the same title, headers and text under the table:
        // made once, copied to each page.
        Docx::Document head;
        head.page.landscape = true;
        const Docx::Table &headTable = appendTitleAndTable(head, *m_form.table, schoolName);
        // The widths are read back after fitting, so m_preferred holds what the header table
        // really got, not the raw numbers of the form.
        m_textWidth = head.page.textWidth();
        for (int column = 1; column <= headTable.columnCount(); ++column)
            m_preferred.append(headTable.columnWidth(column));
        m_longest = ColumnWidths::longestWords(headTable);
        m_head = head.blocks;
        Docx::Document tail;
        appendTextAfterTable(tail, m_form.afterTable);
        m_tail = tail.blocks;
        Docx::Document pageBreak;
        pageBreak.appendPageBreak();
        m_pageBreak = pageBreak.blocks;
    }

    // Reads the first row: a query that cannot run fails before anything
    // is written.
    bool start(QString *error)
    {
        // Also leaves the first shown row loaded for nextPage. No rows at all is a success: the
        // first page then comes out with its headers and empty rows.
        advance();
        setError(error, m_rows->errorMessage());
        return !m_rows->failed();
    }

    // One page: its title and table, the rows that fit, the text under
    // the table and, when rows remain, a page break.
    bool nextPage(QVector<Docx::Block> &blocks, QString *error)
    {
        // page.last() detaches this copy from m_head, so the template stays blank for the next
        // page. std::get throws if the last block is not a table.
        QVector<Docx::Block> page = m_head;
        Docx::Table &table = std::get<Docx::Table>(page.last());
        // Row 1 is the header. The loop ends when the page is full or the rows run out; rows left
        // over on the last page stay empty.
        for (int row = 2; row <= m_form.table->rows && m_hasRow; ++row) {
            for (const CellValue &value : m_form.cells(*m_rows, m_dates)) {
                table.cell(row, value.column).text = value.text;
                table.cell(row, value.column).size = value.size;
            }
            table.setRowBorders(row);
            if (m_listed)
                ++*m_listed;
            // Reading one row ahead tells whether another page is needed. With 10 bookings at 5 a
            // page, the tenth is followed by a failed advance, so page 2 gets no page break and no
            // empty page 3 follows.
            advance();
        }
        // A column widens for a longer word than the pages before had, and
        // stays as wide: the pages differ only where they must.
        const QVector<double> longest = ColumnWidths::longestWords(table);
        // The maximum never shrinks: if a column's longest word measures 40, 55 and 30 on three
        // pages, the widths are worked out from 40, 55 and 55.
        for (qsizetype column = 0; column < longest.size(); ++column)
            m_longest[column] = std::max(m_longest[column], longest[column]);
        ColumnWidths::setWidths(table, m_preferred, m_longest, m_textWidth);
        // The rows also stop when reading fails, so this check keeps a cut-off list from passing
        // as complete. The half-filled page is not handed over. False is returned for the last
        // page too; the error text tells the two apart.
        if (m_rows->failed()) {
            setError(error, withCrLf(QCoreApplication::translate("BookingDocuments",
                                                                 "تعذرت قراءة الحجوزات من قاعدة البيانات.\n"))
                                + m_rows->errorMessage());
            return false;
        }
        page += m_tail;
        if (m_hasRow)
            page += m_pageBreak;
        blocks += page;
        return m_hasRow;
    }

private:
    // To the next row the list shows.
    void advance()
    {
        // Rows the filter rejects are skipped here, so they take no table row and are not counted
        // in m_listed. At the end or on a failure the loop stops before the filter sees a row that
        // is not there.
        do
            m_hasRow = m_rows->next();
        while (m_hasRow && m_form.filter && !m_form.filter(*m_rows));
    }

    ListForm m_form;
    QVector<Docx::Block> m_head, m_tail, m_pageBreak;
    double m_textWidth = 0;
    QVector<double> m_preferred, m_longest; // by column: the form's widths, the longest word so far
    std::unique_ptr<FastRows> m_rows;
    int *m_listed;
    VisitDateFormatter m_dates;
    bool m_hasRow = false;
};

QString text(const FastRows &row, int position)
{
    return row.text(position); // NULL shows as empty
}

// The day and the formatted date on two lines of one cell; the 2 in reserve is the line break.
QString dayAndDate(const FastRows &row, VisitDateFormatter &dates)
{
    QString cell = text(row, Schema::BkDay);
    const QString date = dates.formatVisitDate(text(row, Schema::BkDate));
    cell.reserve(cell.size() + 2 + date.size());
    return cell.append(u"\r\n").append(date);
}

// Columns 3 and 9, the signature and the notes, are left blank.
QVector<CellValue> scheduleCells(const FastRows &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16},      {2, text(row, Schema::BkVisitorNames), 14},
            {4, text(row, Schema::BkSubject), 14},      {5, text(row, Schema::BkPeriod), 14},
            {6, text(row, Schema::BkClass), 14},        {7, dayAndDate(row, dates), 14},
            {8, text(row, Schema::BkAdministrator), 14}};
}

// Bk positions are used here on rows of BookingVisitors, so that table must have these columns in
// the same places as Bookings. Columns 3 and 8 stay blank.
QVector<CellValue> visitorCells(const FastRows &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::VrVisitor), 16}, {2, text(row, Schema::BkVisited), 14},
            {4, text(row, Schema::BkSubject), 14}, {5, text(row, Schema::BkPeriod), 14},
            {6, text(row, Schema::BkClass), 14},   {7, dayAndDate(row, dates), 14}};
}

// Columns 2, 3 and 9 (lesson topic, kind of strategy, notes) stay blank.
QVector<CellValue> strategyCells(const FastRows &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16}, {4, text(row, Schema::BkSubject), 14},
            {5, text(row, Schema::BkPeriod), 14},  {6, text(row, Schema::BkClass), 14},
            {7, dayAndDate(row, dates), 14},       {8, text(row, Schema::BkAdministrator), 14}};
}

// Columns 2 and 8, the lesson topic and the notes, stay blank.
QVector<CellValue> followUpCells(const FastRows &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16}, {3, text(row, Schema::BkSubject), 14},
            {4, text(row, Schema::BkPeriod), 14},  {5, text(row, Schema::BkClass), 14},
            {6, dayAndDate(row, dates), 14},       {7, text(row, Schema::BkAdministrator), 14}};
}

Docx::Document list(const QString &table, const QVector<Condition> &conditions, const ListForm &form,
                    const QString &schoolName, QString *error, int *listed)
{
    auto rows = std::make_unique<FastRows>(
        VisitsDatabase::ConnectionName, selectionSql(table, conditions, {Schema::Date, Schema::CellNumber}).toUtf8());
    // Parameters count from 1 and follow the order of conditions, the same list the SQL was made
    // from. Each value is bound as text.
    for (int i = 0; i < conditions.size(); ++i)
        rows->bind(i + 1, conditions[i].value.toString());
    auto pages = std::make_shared<ListPages>(form, schoolName, std::move(rows), listed);
    QString failure;
    if (!pages->start(&failure)) {
        // A list that could not be read is not an empty list.
        if (error)
            *error =
                withCrLf(QCoreApplication::translate("BookingDocuments", "تعذرت قراءة الحجوزات من قاعدة البيانات.\n"))
                + failure;
        return {};
    }
    Docx::Document document;
    document.page.landscape = true;
    // The lambda shares ownership of the pages, which keeps the query open after list() returns.
    // Copies of it share one position in the rows.
    document.more = [pages](QVector<Docx::Block> &blocks, QString *pageError) {
        return pages->nextPage(blocks, pageError);
    };
    return document;
}

} // namespace

Docx::Document visits(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kSchedule, visitRulesText(),
                        [](const FastRows &row) {
                            // Keeps every booking except those marked as a strategy, blanks around
                            // the marker ignored. A null first visitor counts as a visit; a plain
                            // SQL <> would have dropped such rows.
                            return row.isNull(Schema::BkVisitor1)
                                   || row.text(Schema::BkVisitor1).trimmed() != Vocabulary::StrategyMarker;
                        },
                        scheduleCells};
    return list(Schema::Bookings, {{Schema::Term, selection.term}, {Schema::TimetableKey, selection.timetableKey}},
                form, selection.schoolName, error, listed);
}

// Same layout as visits() for one visited teacher, but unfiltered, so that teacher's strategy
// bookings are listed too.
Docx::Document visitedTeacher(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kSchedule, visitRulesText(), {}, scheduleCells};
    return list(Schema::Bookings,
                {{Schema::Term, selection.term},
                 {Schema::VisitedTeacher, selection.teacher},
                 {Schema::TimetableKey, selection.timetableKey}},
                form, selection.schoolName, error, listed);
}

Docx::Document visitor(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kVisitor, visitRulesText(), {}, visitorCells};
    return list(Schema::BookingVisitors,
                {{Schema::Term, selection.term},
                 {Schema::VisitingTeacher, selection.teacher},
                 {Schema::TimetableKey, selection.timetableKey}},
                form, selection.schoolName, error, listed);
}

Docx::Document strategies(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kStrategies, {}, {}, strategyCells};
    return list(Schema::Bookings,
                {{Schema::Term, selection.term},
                 {Schema::TimetableKey, selection.timetableKey},
                 {Schema::FirstVisitor, Vocabulary::StrategyMarker}},
                form, selection.schoolName, error, listed);
}

Docx::Document followUps(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kFollowUps, {}, {}, followUpCells};
    return list(Schema::Bookings,
                {{Schema::Term, selection.term},
                 {Schema::TimetableKey, selection.timetableKey},
                 {Schema::FirstVisitor, Vocabulary::FollowUpMarker}},
                form, selection.schoolName, error, listed);
}

} // namespace BookingDocuments
