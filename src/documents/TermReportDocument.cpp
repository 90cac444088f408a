#include "documents/TermReportDocument.h"
#include "documents/ColumnWidths.h"

#include "planning/OutcomeTable.h"
#include "planning/TermReport.h"

#include <QCoreApplication>

namespace {

// The texts of this file, under its own context for the translation.
struct TermReportDocumentText
{
    Q_DECLARE_TR_FUNCTIONS(TermReportDocument)
};

constexpr double kSize = 11;

// A bordered table with a shaded heading row, numbers centred.
void appendTable(Docx::Document &document, const QStringList &headers, const QVector<QStringList> &rows,
                 double firstColumnShare = 0.34)
{
    const int columns = int(headers.size());
    Docx::Table &table = document.appendTable(int(rows.size()) + 1, columns);
    const double width = document.page.textWidth();
    table.setColumnWidth(1, width * firstColumnShare);
    for (int column = 2; column <= columns; ++column)
        table.setColumnWidth(column, width * (1 - firstColumnShare) / (columns - 1));
    for (int column = 1; column <= columns; ++column) {
        table.cell(1, column).text = headers[column - 1];
        table.cell(1, column).size = kSize - 1;
    }
    for (int r = 0; r < rows.size(); ++r)
        for (int column = 1; column <= columns; ++column) {
            table.cell(r + 2, column).text = rows[r].value(column - 1);
            table.cell(r + 2, column).size = kSize;
        }
    ColumnWidths::keepWordsWhole(table, width);
    table.shadeRow(1);
    table.centreRow(1);
    for (int column = 2; column <= columns; ++column)
        table.centreColumn(column);
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setRowBorders(row);
    table.repeatFirstRow = true;
    table.keepRowsWhole = true;
    table.centredOnPage = true;
    table.centreColumnsVertically();
    document.appendParagraph();
}

QStringList countsRow(const QString &name, const TermReport::Counts &counts)
{
    return {name,
            QString::number(counts.booked),
            QString::number(counts.done),
            QString::number(counts.missed),
            QString::number(counts.postponed),
            QString::number(counts.planned())};
}

void heading(Docx::Document &document, const QString &text)
{
    document.appendParagraph(text, kSize + 3);
}

} // namespace

namespace TermReportDocument {

Docx::Document build(const TermReport &report, const QString &schoolName, const QString &term)
{
    Docx::Document document;
    document.page = {false, 48, 42, 42, 48};
    document.appendParagraph(TermReportDocumentText::tr("تقرير الزيارات للفصل"), 20, Docx::Align::Centre);
    document.appendParagraph(TermReportDocumentText::tr("مدرسة %1، الفصل الدراسي %2").arg(schoolName, term), 13,
                             Docx::Align::Centre);
    document.appendParagraph();

    heading(document, TermReportDocumentText::tr("الزيارات الصفية"));
    appendTable(document, TermReport::countHeaders(QString()),
                {countsRow(TermReportDocumentText::tr("المجموع"), report.total())});
    appendTable(document, {TermReportDocumentText::tr("المعلمون"), TermReportDocumentText::tr("العدد")},
                {{TermReportDocumentText::tr("لهم زيارة محجوزة"), QString::number(report.teachersBooked())},
                 {TermReportDocumentText::tr("زيروا مرة على الأقل"), QString::number(report.teachersVisited())}},
                0.6);

    if (!report.reasons().isEmpty()) {
        heading(document, TermReportDocumentText::tr("أسباب عدم تنفيذ الزيارات"));
        QVector<QStringList> rows;
        for (const auto &[reason, number] : report.reasons())
            rows << QStringList{reason == MissReason::None ? TermReportDocumentText::tr("لم يُذكر")
                                                           : OutcomeTable::reasonText(reason),
                                QString::number(number)};
        appendTable(document, {TermReportDocumentText::tr("السبب"), TermReportDocumentText::tr("عدد الزيارات")}, rows,
                    0.6);
    }

    heading(document, TermReportDocumentText::tr("حسب الأسبوع"));
    QVector<QStringList> weeks;
    for (const TermReport::Group &group : report.byWeek())
        weeks << countsRow(group.name, group.counts);
    appendTable(document, TermReport::countHeaders(TermReportDocumentText::tr("الأسبوع")), weeks);

    heading(document, TermReportDocumentText::tr("حسب المادة"));
    QVector<QStringList> subjects;
    for (const TermReport::Group &group : report.bySubject())
        subjects << countsRow(group.name, group.counts);
    appendTable(document, TermReport::countHeaders(TermReportDocumentText::tr("المادة")), subjects);

    heading(document, TermReportDocumentText::tr("الزيارات التي قام بها كل معلم"));
    QVector<QStringList> visitors;
    for (const TermReport::Visitor &visitor : report.visitors())
        visitors << QStringList{visitor.name, QString::number(visitor.booked), QString::number(visitor.made)};
    appendTable(document,
                {TermReportDocumentText::tr("الزائر"), TermReportDocumentText::tr("زيارات محجوزة له"),
                 TermReportDocumentText::tr("زيارات قام بها")},
                visitors, 0.5);

    heading(document, TermReportDocumentText::tr("بنود الملاحظة: توزيع إجابات المدرسة كلها"));
    QVector<QStringList> items;
    for (const TermReport::ItemAnswers &item : report.answers()) {
        QStringList row{item.item};
        for (int n : item.counts)
            row << QString::number(n);
        items << row;
    }
    appendTable(document,
                {TermReportDocumentText::tr("البند"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                 QStringLiteral("4"), OutcomeTable::answerText(NotApplicable)},
                items, 0.45);
    document.appendParagraph(TermReportDocumentText::tr("1 يحتاج إلى تحسين، 2 مقبول، 3 جيد، 4 متميز"), kSize - 1);
    return document;
}

} // namespace TermReportDocument
