#include "documents/BookingDocuments.h"

#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"
#include "data/VisitsDatabase.h"
#include "documents/VisitDates.h"

#include <QCoreApplication>
#include <functional>

namespace BookingDocuments {
namespace {

const QString kTitleFont = QStringLiteral("Times New Roman");

// One table of a booking list: its size, widths (0: the default width),
// centred columns and headers.
struct TableForm
{
    QString title;
    int rows, columns;
    QVector<double> widths;
    QVector<int> centredColumns;
    QStringList headers;
};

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
    int column;
    QString text;
    double size;
};

using RowCells = std::function<QVector<CellValue>(const DataSource &row, VisitDateFormatter &dates)>;

struct ListForm
{
    const TableForm *table;
    QString afterTable; // visit rules, or nothing
    std::function<bool(const DataSource &row)> filter;
    RowCells cells;
};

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
    table.setRowBorders(1);
    table.centreColumnsVertically();
    for (int column : form.centredColumns)
        table.centreColumn(column);
    table.centreRow(1);
    return table;
}

void appendTextAfterTable(Docx::Document &document, const QString &text)
{
    document.appendParagraph({}, 14);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (const QString &line : lines)
        document.appendParagraph(line, 14);
}

Docx::Document build(const ListForm &form, DataSource &rows, const QString &schoolName, int *listed)
{
    Docx::Document document;
    document.page.landscape = true;
    VisitDateFormatter dates;
    // Blocks are appended after the table, so the builder keeps its index.
    int currentTable = -1;
    auto newTable = [&] {
        appendTitleAndTable(document, *form.table, schoolName);
        currentTable = int(document.blocks.size()) - 1;
    };
    newTable();
    int nextTableRow = 2;
    for (; !rows.atEnd(); rows.moveNext()) {
        if (form.filter && !form.filter(rows))
            continue;
        if (nextTableRow > form.table->rows) {
            appendTextAfterTable(document, form.afterTable);
            document.appendPageBreak();
            newTable();
            nextTableRow = 2;
        }
        Docx::Table &table = std::get<Docx::Table>(document.blocks[currentTable]);
        for (const CellValue &value : form.cells(rows, dates)) {
            table.cell(nextTableRow, value.column).text = value.text;
            table.cell(nextTableRow, value.column).size = value.size;
        }
        table.setRowBorders(nextTableRow);
        ++nextTableRow;
        if (listed)
            ++*listed;
    }
    appendTextAfterTable(document, form.afterTable);
    return document;
}

QString text(const DataSource &row, int position)
{
    return row.field(position).toString(); // NULL shows as empty
}

QString dayAndDate(const DataSource &row, VisitDateFormatter &dates)
{
    return text(row, Schema::BkDay) + "\r\n" + dates.formatVisitDate(text(row, Schema::BkDate));
}

QVector<CellValue> scheduleCells(const DataSource &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16},      {2, text(row, Schema::BkVisitorNames), 14},
            {4, text(row, Schema::BkSubject), 14},      {5, text(row, Schema::BkPeriod), 14},
            {6, text(row, Schema::BkClass), 14},        {7, dayAndDate(row, dates), 14},
            {8, text(row, Schema::BkAdministrator), 14}};
}

QVector<CellValue> visitorCells(const DataSource &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::VrVisitor), 16}, {2, text(row, Schema::BkVisited), 14},
            {4, text(row, Schema::BkSubject), 14}, {5, text(row, Schema::BkPeriod), 14},
            {6, text(row, Schema::BkClass), 14},   {7, dayAndDate(row, dates), 14}};
}

QVector<CellValue> strategyCells(const DataSource &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16}, {4, text(row, Schema::BkSubject), 14},
            {5, text(row, Schema::BkPeriod), 14},  {6, text(row, Schema::BkClass), 14},
            {7, dayAndDate(row, dates), 14},       {8, text(row, Schema::BkAdministrator), 14}};
}

QVector<CellValue> followUpCells(const DataSource &row, VisitDateFormatter &dates)
{
    return {{1, text(row, Schema::BkVisited), 16}, {3, text(row, Schema::BkSubject), 14},
            {4, text(row, Schema::BkPeriod), 14},  {5, text(row, Schema::BkClass), 14},
            {6, dayAndDate(row, dates), 14},       {7, text(row, Schema::BkAdministrator), 14}};
}

Docx::Document list(const QString &table, const QVector<Condition> &conditions, const ListForm &form,
                    const QString &schoolName, QString *error, int *listed)
{
    if (listed)
        *listed = 0;
    DataSource rows(VisitsDatabase::ConnectionName);
    rows.setSelection(table, conditions, {Schema::Date, Schema::CellNumber});
    if (!rows.refresh()) {
        // A list that could not be read is not an empty list.
        if (error)
            *error = QCoreApplication::translate("BookingDocuments", "تعذرت قراءة الحجوزات من قاعدة البيانات.\r\n")
                     + rows.lastError();
        return {};
    }
    return build(form, rows, schoolName, listed);
}

} // namespace

Docx::Document visits(const Selection &selection, QString *error, int *listed)
{
    const ListForm form{&kSchedule, visitRulesText(),
                        [](const DataSource &row) {
                            const QVariant first = row.field(Schema::BkVisitor1);
                            return first.isNull() || first.toString().trimmed() != Vocabulary::StrategyMarker;
                        },
                        scheduleCells};
    return list(Schema::Bookings, {{Schema::Term, selection.term}, {Schema::TimetableKey, selection.timetableKey}},
                form, selection.schoolName, error, listed);
}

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
