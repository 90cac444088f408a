#include "documents/TimetableDocuments.h"
#include "documents/ColumnWidths.h"
#include "data/LineBreaks.h"

#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/TimetableQueries.h"
#include "data/Vocabulary.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace TimetableDocuments {
namespace {

const QString kWaitingSubject = QStringLiteral("______");
// The teacher table has two blanks in its second and third headers.
const QStringList kTeacherHeaders{
    QT_TRANSLATE_NOOP("Documents", "الأيام"),         QT_TRANSLATE_NOOP("Documents", "الحصة الأولي"),
    QT_TRANSLATE_NOOP("Documents", "الحصة  الثانية"), QT_TRANSLATE_NOOP("Documents", "الحصة  الثالثة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة الرابعة"),  QT_TRANSLATE_NOOP("Documents", "الحصة الخامسة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة السادسة"),  QT_TRANSLATE_NOOP("Documents", "الحصة السابعة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة الثامنة")};
const QStringList kClassHeaders{
    QT_TRANSLATE_NOOP("Documents", "الأيام"),        QT_TRANSLATE_NOOP("Documents", "الحصة الأولي"),
    QT_TRANSLATE_NOOP("Documents", "الحصة الثانية"), QT_TRANSLATE_NOOP("Documents", "الحصة الثالثة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة الرابعة"), QT_TRANSLATE_NOOP("Documents", "الحصة الخامسة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة السادسة"), QT_TRANSLATE_NOOP("Documents", "الحصة السابعة"),
    QT_TRANSLATE_NOOP("Documents", "الحصة الثامنة")};
const QString kTitleFont = QStringLiteral("Times New Roman");

// One lesson position of the week while a teacher or class is written:
// the class name (or the reserve marker) and the subject code.
struct Entry
{
    QString first;
    QVariant second;
};

// The entries 1 .. 5P of one teacher's or class's lessons.
QVector<Entry> gather(const SchoolLookups &lookups, const QVector<TimetableQueries::Lesson> &lessons, bool markReserve)
{
    const int cells = 5 * lookups.periodsPerDay;
    QVector<Entry> entries(cells + 1, Entry{QString(""), QString("")});
    for (const TimetableQueries::Lesson &lesson : lessons) {
        const int k = lesson.column;
        if (k < 1 || k > cells)
            continue;
        Entry &entry = entries[k];
        // Only the reserve code prints as a waiting period; a row without a
        // subject prints as the row it is (the printed timetables always have).
        if (markReserve && lesson.subject.toString() == Vocabulary::ReserveSubject) {
            entry = {Vocabulary::WaitingClass, kWaitingSubject};
            continue;
        }
        QString name;
        if (lookups.className(lesson.classCode, name))
            entry.first = name;
        entry.second = lesson.subject;
    }
    return entries;
}

QVector<Entry> gather(const SchoolLookups &lookups, const QString &timetableKey, TimetableQueries::LessonsOf of,
                      const QString &code, bool markReserve)
{
    QVector<TimetableQueries::Lesson> lessons;
    QString error;
    TimetableQueries::lessons(timetableKey, of, code, lessons, &error);
    return gather(lookups, lessons, markReserve);
}

// A timetable that could not be read: no document, and why.
bool unreadable(const QString &detail, QString *error)
{
    if (error)
        *error = withCrLf(QCoreApplication::translate("TimetableDocuments", "تعذرت قراءة الجدول المدرسي.\n")) + detail;
    return false;
}

struct BlockStyle
{
    QString title;
    int marksAfterTitle;
    double titleSize, headerSize, bodySize, dayColumnSize;
    bool dayColumnFromHeader; // the day column's size also covers «الأيام»
    const QStringList *headers;
    bool classAndSubject; // teachers: class and subject; classes: subject only
};

void writeBlock(Docx::Document &document, const SchoolLookups &lookups, const BlockStyle &style,
                const QVector<Entry> &entries)
{
    document.appendParagraph(style.title, style.titleSize, Docx::Align::Centre, kTitleFont);
    for (int mark = 1; mark < style.marksAfterTitle; ++mark)
        document.appendParagraph({}, style.titleSize, Docx::Align::Centre, kTitleFont);

    Docx::Table &table = document.appendTable(6, 9);
    table.centreColumnsVertically();
    for (int column = 1; column <= 9; ++column)
        table.centreColumn(column);
    table.shadeRow(1);
    table.shadeColumn(1);
    table.setRowSize(1, style.headerSize);
    for (int row = 2; row <= 6; ++row)
        table.setRowSize(row, style.bodySize);
    table.setColumnSize(1, style.dayColumnSize, style.dayColumnFromHeader ? 1 : 2);
    // «الخميس» is wider than any day of the Saturday week: at that size it
    // breaks in two in the day column.
    if (lookups.firstDay == SchoolWeek::FirstDay::Sunday)
        table.setColumnSize(1, style.dayColumnSize * 0.875, 2);
    for (int row = 1; row <= 6; ++row)
        table.setRowBorders(row);
    table.centredOnPage = true;

    for (int column = 1; column <= 9; ++column)
        table.cell(1, column).text = Docx::translated((*style.headers)[column - 1]);
    const QStringList days = SchoolWeek::shownDayNames(lookups.firstDay);
    for (int day = 0; day < 5; ++day)
        table.cell(day + 2, 1).text = days[day];

    int row = 2, column = 1;
    for (int i = 1; i < entries.size(); ++i) {
        if (++column > lookups.periodsPerDay + 1) {
            column = 2;
            ++row;
        }
        if (column > 9)
            continue; // periods past the eighth have no column
        const Entry &entry = entries[i];
        if (entry.second.isNull() || entry.first.isEmpty())
            continue;
        QString &text = table.cell(row, column).text;
        if (!style.classAndSubject)
            text = lookups.subjectName(entry.second);
        else if (entry.first == Vocabulary::WaitingClass)
            text = entry.first;
        else
            text = entry.first + "\r\n" + lookups.subjectName(entry.second);
    }
    ColumnWidths::keepWordsWhole(table, document.page.textWidth());
}

BlockStyle teacherStyle(const QString &name)
{
    return {QCoreApplication::translate("TimetableDocuments", " جدول الاستاذ /  ") + name,
            2,
            12,
            12,
            10,
            16,
            false,
            &kTeacherHeaders,
            true};
}

} // namespace

bool teachers(const SchoolLookups &lookups, const QString &timetableKey, Docx::Document &document,
              const Progress &progress, QString *error)
{
    document = Docx::Document{};
    document.page = {false, 20, 20, 20, 20};
    QVector<TimetableQueries::Named> teachers;
    QHash<QString, QVector<TimetableQueries::Lesson>> lessons;
    QString failure;
    if (!TimetableQueries::teachers(teachers, &failure)
        || !TimetableQueries::lessonsByCode(timetableKey, TimetableQueries::LessonsOf::Teacher, lessons, &failure))
        return unreadable(failure, error);
    QVector<QPair<QString, QString>> all;
    for (const TimetableQueries::Named &teacher : teachers)
        all.append({teacher.code.toString(), teacher.name});
    int exportCount = 0;
    for (const auto &[code, name] : all) {
        if (progress && !progress(exportCount, int(all.size())))
            return false;
        writeBlock(document, lookups, teacherStyle(name), gather(lookups, lessons.value(code.trimmed()), true));
        ++exportCount;
        if (exportCount % 3 == 0) {
            document.appendPageBreak();
        } else {
            document.appendParagraph();
            document.appendParagraph();
        }
    }
    return true;
}

Docx::Document teacher(const SchoolLookups &lookups, const QString &timetableKey, const QString &teacherCode,
                       const QString &shownName)
{
    Docx::Document document;
    document.page = {false, 20, 20, 20, 20};
    writeBlock(document, lookups, teacherStyle(shownName),
               gather(lookups, timetableKey, TimetableQueries::LessonsOf::Teacher, teacherCode, true));
    document.appendParagraph();
    document.appendParagraph();
    return document;
}

bool classes(const SchoolLookups &lookups, const QString &timetableKey, ClassForm form, Docx::Document &document,
             const Progress &progress, QString *error)
{
    document = Docx::Document{};
    const bool landscape = form == ClassForm::OneToPage;
    document.page = landscape ? Docx::PageSetup{true, 60, 20, 20, 60} : Docx::PageSetup{false, 5, 20, 20, 0};
    QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName, false));
    QVector<QPair<QString, QString>> all;
    if (!query.exec("SELECT SQDCOD, SQDNAM FROM SQD ORDER BY SQDCOD, rowid"))
        return unreadable(query.lastError().text(), error);
    while (query.next())
        all.append({query.value(0).toString(), query.value(1).toString()});
    QHash<QString, QVector<TimetableQueries::Lesson>> lessons;
    QString failure;
    if (!TimetableQueries::lessonsByCode(timetableKey, TimetableQueries::LessonsOf::Class, lessons, &failure))
        return unreadable(failure, error);
    const int copies = form == ClassForm::FourCopies ? 4 : 1;
    int exportCount = 0;
    for (int index = 0; index < all.size(); ++index) {
        if (progress && !progress(index, int(all.size())))
            return false;
        const auto &[code, name] = all[index];
        const QVector<Entry> entries = gather(lookups, lessons.value(code.trimmed()), false);
        const QString title = QCoreApplication::translate("TimetableDocuments", " جدول الصف  ") + name;
        const BlockStyle style = landscape ? BlockStyle{title, 2, 24, 24, 20, 24, false, &kClassHeaders, false}
                                           : BlockStyle{title, 1, 12, 10, 12, 16, true, &kClassHeaders, false};
        for (int copy = 0; copy < copies; ++copy) {
            writeBlock(document, lookups, style, entries);
            ++exportCount;
            if (landscape || exportCount % 4 == 0)
                document.appendPageBreak();
            else
                document.appendParagraph();
        }
    }
    return true;
}

} // namespace TimetableDocuments
