/*
 * Copies the small tables of the school timetable into memory once, then answers subject and class
 * lookups without further SQL. build reads periods first, because the last cell and the final
 * position check depend on them, then the school name, subjects and classes, and ends its class
 * step by indexing the list. What does not fit is gathered in leftOut instead of failing the
 * build. Subject codes go through the same number parsing and rounding when stored and when looked
 * up.
 */
#include "data/SchoolLookups.h"

#include "data/TimetableDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cfenv>
#include <cmath>

long long SchoolLookups::roundHalfEven(double value)
{
    // nearbyint follows the thread's current rounding mode, so the mode is forced to nearest-even
    // and then put back for other code. 2.5 gives 2 and 3.5 gives 4, where std::round would give 3
    // and 4.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(previous);
    return static_cast<long long>(rounded);
}

// Goes through text, so a code stored as a number or as padded text parses alike. Null and text
// that is not a number give false.
static bool toNumber(const QVariant &value, double &number)
{
    if (value.isNull())
        return false;
    bool ok = false;
    number = value.toString().trimmed().toDouble(&ok);
    return ok;
}

QString SchoolLookups::readSchoolName()
{
    // The false keeps Qt from opening a closed connection here. An empty table and a failed read
    // both end in an empty name, and build carries on with it.
    QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName, false));
    if (query.exec("SELECT sclnam FROM SDBBDBDD ORDER BY rowid LIMIT 1") && query.next())
        return query.value(0).toString();
    return {};
}

bool SchoolLookups::build(QString *error)
{
    QSqlDatabase db = QSqlDatabase::database(TimetableDatabase::ConnectionName, false);
    QSqlQuery query(db);
    leftOut.clear();
    // A table that cannot be read is named with the engine's words: a
    // failed read is never an empty table.
    auto failed = [&](const char *table) {
        // All the reads in build share one query object, so its error has to be taken before the
        // next statement runs.
        if (error)
            *error = QCoreApplication::translate("SchoolLookups", "تعذرت قراءة الجدول %1 من جدول المدرسة: %2")
                         .arg(QString::fromLatin1(table), query.lastError().text());
        return false;
    };

    periodsPerDay = 0;
    if (!query.exec("SELECT LSNNBR FROM SDBCLBLC ORDER BY rowid"))
        return failed("SDBCLBLC");
    while (query.next())
        periodsPerDay = std::max(periodsPerDay, query.value(0).toInt());
    // Cells count from 0 across five days: 7 periods give 34 as the last index, and no periods
    // give -1.
    lastCellIndex = 5 * periodsPerDay - 1;
    if (periodsPerDay > GridPeriods)
        leftOut << QCoreApplication::translate("SchoolLookups",
                                               "عدد حصص اليوم %1، ويعرض الجدول الحصص الثماني الأولى فقط")
                       .arg(periodsPerDay);

    schoolName = readSchoolName();

    subjectNames.fill(QString(), SubjectCount);
    QStringList skippedCodes;
    if (!query.exec("SELECT SUBCOD, SUBNAM FROM SDBSBBDD ORDER BY rowid"))
        return failed("SDBSBBDD");
    while (query.next()) {
        double number = 0;
        // Text that is no number becomes -1 and so falls into the same range check. 12.5 is kept
        // as 12, while 900.6 rounds to 901 and is skipped.
        const long long code = toNumber(query.value(0), number) ? roundHalfEven(number) : -1;
        if (code < 0 || code >= SubjectCount) {
            skippedCodes << (query.value(0).isNull() ? QCoreApplication::translate("SchoolLookups", "(فارغ)")
                                                     : query.value(0).toString());
            continue;
        }
        // When two rows round to the same code, the later row's name stays.
        subjectNames[int(code)] = query.value(1).toString();
    }
    if (!skippedCodes.isEmpty())
        leftOut << QCoreApplication::translate("SchoolLookups", "مواد برموز خارج المدى من 0 إلى 900 لم تُقرأ: %1")
                       .arg(skippedCodes.join("، "));

    classList.fill(ClassEntry{}, ClassCapacity);
    classCount = 0;
    int skippedClasses = 0;
    if (!query.exec("SELECT SQDCOD, SQDNAM FROM SQD ORDER BY rowid"))
        return failed("SQD");
    while (query.next()) {
        // Reading goes on past the limit only to count the classes for the message.
        if (classCount >= ClassCapacity) {
            ++skippedClasses;
            continue;
        }
        classList[classCount++] = {query.value(0).toString(), query.value(1).toString()};
    }
    if (skippedClasses > 0)
        leftOut << QCoreApplication::translate("SchoolLookups", "في المدرسة أكثر من 100 فصل؛ لم يُقرأ %1 منها")
                       .arg(skippedClasses);
    indexClasses();

    // Positions count from 1, so 7 periods allow 1 to 35. With no periods every position would
    // look out of range, hence the guard. A failure of this count does not fail the build.
    if (periodsPerDay > 0) {
        query.prepare("SELECT COUNT(*) FROM SDBMNTBC WHERE TBLCOL < 1 OR TBLCOL > ?");
        query.addBindValue(5 * periodsPerDay);
        if (query.exec() && query.next() && query.value(0).toInt() > 0)
            leftOut << QCoreApplication::translate("SchoolLookups", "حصص في مواضع خارج أيام الأسبوع لم تُعرض: %1")
                           .arg(query.value(0).toInt());
    }
    return true;
}

void SchoolLookups::indexClasses()
{
    // Equivalent to scanning the 100 entries with the last match winning.
    m_classByCode.clear();
    // insert replaces an equal key, which makes the last entry win. Unused slots share the empty
    // code, so with fewer than 100 classes that code maps to an empty name.
    for (const ClassEntry &entry : classList)
        m_classByCode.insert(entry.code, entry.name);
}

QString SchoolLookups::subjectName(const QVariant &code) const
{
    double number = 0;
    if (!toNumber(code, number))
        return {};
    const long long index = roundHalfEven(number);
    return index >= 0 && index < SubjectCount ? subjectNames[int(index)] : QString();
}

bool SchoolLookups::className(const QVariant &classCode, QString &name) const
{
    if (classCode.isNull())
        return false;
    const auto found = m_classByCode.constFind(classCode.toString());
    if (found == m_classByCode.constEnd())
        return false;
    // name is written only on a match; an unused slot's empty name counts as one.
    name = found.value();
    return true;
}
