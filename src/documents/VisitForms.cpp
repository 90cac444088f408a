#include "documents/VisitForms.h"
#include "documents/ColumnWidths.h"
#include "data/LineBreaks.h"

#include "data/FormItems.h"
#include "data/HijriCalendar.h"
#include "data/OutcomeQueries.h"
#include "documents/VisitCalendar.h"
#include "planning/OutcomeTable.h"
#include "planning/WeekGrid.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTime>

namespace {

// The texts of this file, under its own context for the translation.
struct VisitFormsText
{
    Q_DECLARE_TR_FUNCTIONS(VisitForms)
};

const QString kBox = QStringLiteral("☐");
const QString kTicked = QStringLiteral("☒");
constexpr double kSize = 13;

QString gregorianOf(const QString &hijri)
{
    const std::optional<HijriDate> date = HijriCalendar::parse(hijri);
    const std::optional<QDate> gregorian = date ? HijriCalendar::toGregorian(*date) : std::nullopt;
    return gregorian ? gregorian->toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

// A labelled table of the visit's particulars, two pairs to a row.
void appendParticulars(Docx::Document &document, const QVector<std::pair<QString, QString>> &pairs)
{
    const int rows = int((pairs.size() + 1) / 2);
    Docx::Table &table = document.appendTable(rows, 4);
    const double width = document.page.textWidth();
    const double widths[] = {width * 0.17, width * 0.33, width * 0.17, width * 0.33};
    for (int column = 1; column <= 4; ++column)
        table.setColumnWidth(column, widths[column - 1]);
    for (int i = 0; i < pairs.size(); ++i) {
        const int row = i / 2 + 1, column = (i % 2) * 2 + 1;
        Docx::Cell &label = table.cell(row, column);
        label.text = pairs[i].first;
        label.shaded = true;
        label.size = kSize;
        Docx::Cell &value = table.cell(row, column + 1);
        value.text = pairs[i].second;
        value.size = kSize;
    }
    ColumnWidths::keepWordsWhole(table, width);
    for (int row = 1; row <= rows; ++row)
        table.setRowBorders(row);
    table.keepRowsWhole = true;
    table.centreColumnsVertically();
}

void appendItems(Docx::Document &document, const QVector<FormItem> &items, const VisitorForm &form)
{
    const QStringList headers{VisitFormsText::tr("البند"), QStringLiteral("1"),
                              QStringLiteral("2"),         QStringLiteral("3"),
                              QStringLiteral("4"),         OutcomeTable::answerText(NotApplicable)};
    const int answers[] = {1, 2, 3, 4, NotApplicable};
    Docx::Table &table = document.appendTable(int(items.size()) + 1, 6);
    const double width = document.page.textWidth();
    // «لا ينطبق» on one line; the ticks' columns as narrow as their heads.
    table.setColumnWidth(1, width - 4 * 36 - 64);
    for (int column = 2; column <= 5; ++column)
        table.setColumnWidth(column, 36);
    table.setColumnWidth(6, 64);
    for (int column = 1; column <= 6; ++column) {
        table.cell(1, column).text = headers[column - 1];
        table.cell(1, column).size = kSize - 1;
    }
    table.shadeRow(1);
    table.centreRow(1);
    for (int i = 0; i < items.size(); ++i) {
        const int row = i + 2;
        table.cell(row, 1).text = items[i].text;
        table.cell(row, 1).size = kSize;
        const int given = form.answers.value(items[i].id, -1);
        for (int a = 0; a < 5; ++a) {
            Docx::Cell &cell = table.cell(row, a + 2);
            cell.text = given == answers[a] ? kTicked : kBox;
            cell.size = kSize + 1;
        }
    }
    ColumnWidths::keepWordsWhole(table, width);
    for (int column = 2; column <= 6; ++column)
        table.centreColumn(column);
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setRowBorders(row);
    table.keepRowsWhole = true;
    table.centreColumnsVertically();
    document.appendParagraph(VisitFormsText::tr("1 يحتاج إلى تحسين، 2 مقبول، 3 جيد، 4 متميز"), kSize - 2);
}

// A heading and the recorded text, or lines to write on.
void appendWritingSpace(Docx::Document &document, const QString &heading, const QString &recorded)
{
    document.appendParagraph(heading, kSize + 1);
    if (!recorded.isEmpty()) {
        document.appendParagraph(recorded, kSize);
        return;
    }
    const QString line(112, QLatin1Char('.'));
    for (int i = 0; i < 4; ++i)
        document.appendParagraph(line, kSize);
}

void appendSignatures(Docx::Document &document, const QString &visitor, const QString &visited)
{
    Docx::Table &table = document.appendTable(3, 3);
    const QStringList who{VisitFormsText::tr("الزائر"), VisitFormsText::tr("المعلم المزار"),
                          VisitFormsText::tr("وكيل المدرسة")};
    const QStringList names{visitor, visited, QString()};
    for (int column = 1; column <= 3; ++column) {
        table.cell(1, column).text = who[column - 1];
        table.cell(1, column).shaded = true;
        table.cell(2, column).text = VisitFormsText::tr("الاسم: %1").arg(names[column - 1]);
        table.cell(3, column).text = withCrLf(VisitFormsText::tr("التوقيع:\n\n"));
        for (int row = 1; row <= 3; ++row)
            table.cell(row, column).size = kSize;
    }
    table.centreRow(1);
    ColumnWidths::keepWordsWhole(table, document.page.textWidth());
    for (int row = 1; row <= 3; ++row)
        table.setRowBorders(row);
    table.keepRowsWhole = true;
}

} // namespace

namespace VisitForms {

bool build(const Selection &selection, Docx::Document &document, int *forms, QString *error)
{
    QVector<RecordedVisit> visits;
    QVector<FormItem> allItems;
    QHash<int, QTime> starts;
    if (!OutcomeQueries::visits(selection.term, selection.week, true, visits, error)
        || !FormItems::read(allItems, error) || !VisitCalendar::periodStarts(starts, error))
        return false;
    const QVector<FormItem> asked = FormItems::asked(allItems);
    document.page = {false, 42, 48, 48, 36};
    int made = 0;
    for (const RecordedVisit &visit : std::as_const(visits)) {
        const BookedVisit &booking = visit.booking;
        if (booking.key.timetableKey != selection.timetableKey
            || (selection.day >= 0 && WeekGrid::dayOf(booking.key.cell) != selection.day))
            continue;
        const bool done = visit.outcome.status == VisitStatus::Done;
        for (const VisitorForm &form : visit.outcome.visitors) {
            // A visitor recorded absent made no visit to write up.
            if (done && !form.attended)
                continue;
            if (made > 0)
                document.appendPageBreak();
            document.appendParagraph(VisitFormsText::tr("نموذج زيارة صفية"), 20, Docx::Align::Centre);
            document.appendParagraph(
                VisitFormsText::tr("مدرسة %1 — الفصل الدراسي %2").arg(selection.schoolName, selection.term), kSize + 1,
                Docx::Align::Centre);
            const int period = WeekGrid::periodOf(booking.key.cell);
            const QTime start = starts.value(period);
            const QString periodText =
                start.isValid()
                    ? VisitFormsText::tr("%1 (%2)").arg(booking.period, start.toString(QStringLiteral("H:mm")))
                    : booking.period;
            const QString gregorian = gregorianOf(booking.date);
            const QString date = gregorian.isEmpty()
                                     ? VisitFormsText::tr("%1 هـ").arg(booking.date)
                                     : VisitFormsText::tr("%1 هـ الموافق %2 م").arg(booking.date, gregorian);
            appendParticulars(document, {{VisitFormsText::tr("المعلم المزار"), booking.key.visited},
                                         {VisitFormsText::tr("الزائر"), form.visitor},
                                         {VisitFormsText::tr("الصف"), booking.className},
                                         {VisitFormsText::tr("المادة"), booking.subject},
                                         {VisitFormsText::tr("الحصة"), periodText},
                                         {VisitFormsText::tr("الأسبوع"), booking.key.week},
                                         {VisitFormsText::tr("اليوم"), booking.day},
                                         {VisitFormsText::tr("التاريخ"), date}});
            document.appendParagraph();
            // The items asked now; an old form also shows the retired items
            // it answered.
            QVector<FormItem> items;
            for (const FormItem &item : std::as_const(allItems))
                if (!item.retired || form.answers.contains(item.id))
                    items << item;
            appendItems(document, items.isEmpty() ? asked : items, form);
            appendWritingSpace(document, VisitFormsText::tr("نقاط القوة:"), form.strengths);
            appendWritingSpace(document, VisitFormsText::tr("التوصيات:"), form.recommendations);
            if (!form.note.isEmpty())
                appendWritingSpace(document, VisitFormsText::tr("ملاحظة:"), form.note);
            document.appendParagraph();
            appendSignatures(document, form.visitor, booking.key.visited);
            ++made;
        }
    }
    if (forms)
        *forms = made;
    return true;
}

} // namespace VisitForms
