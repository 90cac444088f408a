/*
 * Brings the text of week fields into one comparable form and judges it. Most paths start with
 * normalised: fieldError checks its result, sameTerm and termKey compare it, and storedValue
 * converts it for binding. problems runs fieldError over the selected rows and adds a message for
 * a name shared within a term, grouping terms by termKey. No state is kept between calls, but
 * storedValue relies on its text having passed fieldError.
 */
#include "data/WeekRules.h"

#include "data/StoredText.h"

#include <QHash>
#include <QPair>
#include <cmath>

#include <QCoreApplication>

namespace {

// ASCII digits only, so "+5", "-5" and "5.0" are refused although toInt would take the first two.
// Leading zeros pass: "07" is 7.
bool wholeNumber(const QString &text, int low, int high, int *value = nullptr)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < '0' || c > '9')
            return false;
    // A run of digits too long for an int leaves ok false, so it is refused and not wrapped into
    // the range.
    bool ok = false;
    const int number = text.toInt(&ok);
    if (value)
        *value = number;
    return ok && number >= low && number <= high;
}

} // namespace

namespace WeekRules {

QString normalised(const QString &text)
{
    QString result = text.trimmed();
    for (QChar &c : result) {
        // Both digit blocks run from 0 to 9 in order, so the distance from the block's zero is the
        // digit: U+0663 - U+0660 = 3 gives '3'.
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar('0' + (c.unicode() - 0x0660));
        else if (c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9)
            c = QChar('0' + (c.unicode() - 0x06F0));
    }
    return result;
}

QString repeatedName()
{
    return QCoreApplication::translate("WeekRules", "في هذا الفصل أسبوع آخر بالاسم نفسه");
}

QString fieldName(WeekField field)
{
    switch (field) {
    case WeekField::Term: return QCoreApplication::translate("WeekRules", "الفصل الدراسي");
    case WeekField::Name: return QCoreApplication::translate("WeekRules", "اسم الأسبوع");
    case WeekField::StartDay: return QCoreApplication::translate("WeekRules", "يوم البداية");
    case WeekField::StartMonth: return QCoreApplication::translate("WeekRules", "شهر البداية");
    case WeekField::StartYear: return QCoreApplication::translate("WeekRules", "سنة البداية");
    case WeekField::EndDay: return QCoreApplication::translate("WeekRules", "يوم النهاية");
    case WeekField::EndMonth: return QCoreApplication::translate("WeekRules", "شهر النهاية");
    case WeekField::EndYear: return QCoreApplication::translate("WeekRules", "سنة النهاية");
    }
    return {};
}

QString fieldError(WeekField field, const QString &text)
{
    const QString value = normalised(text);
    switch (field) {
    case WeekField::Term:
        // wholeNumber refuses empty text, so a term is required; the date parts below test for
        // empty first.
        return wholeNumber(value, 1, 99)
                   ? QString()
                   : QCoreApplication::translate("WeekRules", "الفصل الدراسي رقم صحيح مثل 1 أو 2");
    case WeekField::Name:
        // The text is trimmed by now: a name of spaces counts as empty, and outer spaces do not
        // count towards the length.
        if (value.isEmpty())
            return QCoreApplication::translate("WeekRules", "اكتب اسم الأسبوع");
        // A name is shown in lists and printed in headings: a line of
        // printable text. (A name of megabytes slowed every start.)
        if (value.size() > MaximumNameLength)
            return QCoreApplication::translate("WeekRules", "اسم الأسبوع أطول من %1 حرفا").arg(MaximumNameLength);
        if (StoredText::hasControlCharacter(value))
            return QCoreApplication::translate("WeekRules", "في اسم الأسبوع حرف تحكم لا يُكتب");
        return {};
    case WeekField::StartDay:
    case WeekField::EndDay:
        return value.isEmpty() || wholeNumber(value, 1, 30)
                   ? QString()
                   : QCoreApplication::translate("WeekRules", "اليوم رقم من 1 إلى 30");
    case WeekField::StartMonth:
    case WeekField::EndMonth:
        return value.isEmpty() || wholeNumber(value, 1, 12)
                   ? QString()
                   : QCoreApplication::translate("WeekRules", "الشهر رقم من 1 إلى 12");
    case WeekField::StartYear:
    case WeekField::EndYear:
        return value.isEmpty() || wholeNumber(value, 1000, 9999)
                   ? QString()
                   : QCoreApplication::translate("WeekRules", "السنة رقم من أربعة أرقام مثل 1447");
    }
    return {};
}

// "1" and "1.0" are the same term. When either side is not a number the texts are compared.
bool sameTerm(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const double numberA = normalised(a).toDouble(&okA);
    const double numberB = normalised(b).toDouble(&okB);
    return okA && okB ? numberA == numberB : normalised(a) == normalised(b);
}

// The first letter keeps text terms ('t') apart from numeric ones ('n'). "1" and "1.0" both give
// "n1".
QString termKey(const QString &term)
{
    const QString text = normalised(term);
    bool number = false;
    const double value = text.toDouble(&number);
    if (!number)
        return QLatin1Char('t') + text;
    // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QLatin1Char('n') + QString::number(qint64(value));
    // 17 significant digits tell any two different doubles apart.
    return QLatin1Char('n') + QString::number(value, 'g', 17);
}

// Rows that checked() leaves out get no messages but still count as holders of their names, so a
// changed week is caught repeating an unchanged one. Problems come in row order, and within a row
// in field order with the repeated name last.
QVector<Problem> problems(const QVector<WeekRecord> &rows, const std::function<bool(int)> &checked)
{
    // Weeks per term and name, counted once: a file of many weeks is
    // checked in linear time.
    QHash<QPair<QString, QString>, int> named;
    for (const WeekRecord &row : rows)
        if (!row.name.trimmed().isEmpty())
            ++named[{termKey(row.term), row.name.trimmed()}];
    QVector<Problem> found;
    for (int row = 0; row < rows.size(); ++row) {
        if (!checked(row))
            continue;
        for (int f = 0; f < WeekFieldCount; ++f) {
            const WeekField field = WeekField(f);
            const QString message = fieldError(field, rows[row].field(field));
            if (!message.isEmpty())
                found << Problem{row, field, message};
        }
        const QString name = rows[row].name.trimmed();
        // fieldError has already reported the missing name, and weeks without names are not
        // repeats of each other.
        if (name.isEmpty())
            continue;
        if (named.value({termKey(rows[row].term), name}) > 1)
            found << Problem{row, WeekField::Name, repeatedName()};
    }
    return found;
}

QVariant storedValue(WeekField field, const QString &text)
{
    if (field == WeekField::Name)
        return text.trimmed(); // the week list matches names without outer spaces
    const QString value = normalised(text);
    // A null of type int, so that an empty date part is bound as SQL NULL and not as 0.
    if (value.isEmpty())
        return QVariant(QMetaType::fromType<int>());
    // Text that is not a number would become 0 here, which is why fieldError must come first.
    return value.toInt();
}

} // namespace WeekRules
