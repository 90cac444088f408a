#include "cli/SchoolData.h"

#include "cli/Program.h"
#include "data/LocationRules.h"
#include "data/TimetableQueries.h"

#include <QCoreApplication>

bool SchoolData::open(const QString &dataDir, const QStringList &tables, QString &error)
{
    int importedRows = -1;
    if (!visits.openWithLegacy(dataDir.isEmpty() ? defaultDataDir() : dataDir, importedRows)) {
        error = visits.errorMessage();
        return false;
    }
    const QString location = visits.location().trimmed();
    if (location.isEmpty() || !LocationRules::isValid(location)) {
        error = QCoreApplication::translate("SchoolData",
                                            "لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)، أو لم يعد الملف موجودا");
        return false;
    }
    if (!timetable.load(location, tables)) {
        error = timetable.errorMessage();
        return false;
    }
    if (tables.contains("SDBCLBLC"))
        lookups.build();
    else
        lookups.schoolName = SchoolLookups::readSchoolName();
    return true;
}

QString SchoolData::timetableKey(const QString &number)
{
    QVector<TimetableQueries::Named> timetables;
    QString error;
    if (!TimetableQueries::timetables(timetables, error))
        return {};
    for (const TimetableQueries::Named &timetable : timetables)
        if (number.isEmpty() || timetable.code.toString() == number.trimmed())
            return TimetableQueries::timetableKey(timetable.code);
    return {};
}
