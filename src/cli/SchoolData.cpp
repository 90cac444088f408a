/*
 * Opens what a command needs in a fixed order: our own database, the timetable location stored in
 * it, the timetable itself, then the lookups and the first day from the settings. Each step uses
 * what the one before it found, and the first failure ends open() with its reason in error. The
 * two static methods turn a name or number typed by the user into the code or key that the queries
 * work with.
 */
#include "cli/SchoolData.h"

#include "data/ErrorText.h"
#include "cli/Program.h"
#include "data/LocationRules.h"
#include "data/SchoolSettings.h"
#include "data/TimetableQueries.h"

#include <QCoreApplication>

bool SchoolData::open(const QString &dataDir, const QStringList &tables, QString *error, Access access)
{
    int importedRows = -1;
    const QString folder = dataDir.isEmpty() ? defaultDataDir() : dataDir;
    // The read-only way is tried first when asked for. If it fails or yields no usable location,
    // the full open below decides, so a ReadOnly caller can still end up with a database opened by
    // openWithLegacy().
    bool opened = access == Access::ReadOnly ? visits.openForReading(folder, importedRows)
                                             : visits.openWithLegacy(folder, importedRows);
    QString location = opened ? visits.location().trimmed() : QString();
    if (access == Access::ReadOnly && (!opened || location.isEmpty() || !LocationRules::isValid(location))) {
        // What stopped a read is told as a full open tells it: a damaged
        // database says so, not that it has no location.
        visits.close();
        opened = visits.openWithLegacy(folder, importedRows);
        location = opened ? visits.location().trimmed() : QString();
    }
    if (!opened) {
        setError(error, visits.errorMessage());
        return false;
    }
    if (location.isEmpty() || !LocationRules::isValid(location)) {
        setError(error, QCoreApplication::translate(
                            "SchoolData", "لم يُحدَّد مكان قاعدة بيانات المدرسة (vbwintbl.mdb)، أو لم يعد الملف موجودا"));
        return false;
    }
    // Set before load(), so that the load can use the snapshots kept in this data folder.
    timetable.setCacheFolder(TimetableDatabase::cacheFolderIn(folder));
    if (!timetable.load(location, tables)) {
        setError(error, timetable.errorMessage());
        return false;
    }
    // The lookups read every table; a command that reads fewer needs only
    // the school's name.
    if (tables != TimetableDatabase::requiredTables()) {
        // List equality also compares order, so the full lookups are built only for exactly the
        // list requiredTables() returns.
        lookups.schoolName = SchoolLookups::readSchoolName();
    } else if (QString why; !lookups.build(&why)) {
        setError(error, QCoreApplication::translate("SchoolData", "تعذرت قراءة بيانات المدرسة:\n") + why);
        return false;
    }
    SchoolSettings::Values settings;
    // The settings' reader fills error itself, so nothing is added here.
    if (!SchoolSettings::read(settings, error))
        return false;
    lookups.firstDay = settings.firstDay;
    return true;
}

// Names are compared exactly, and the first match wins.
QString SchoolData::teacherCode(const QString &name)
{
    QVector<TimetableQueries::Named> teachers;
    QString error;
    TimetableQueries::teachers(teachers, &error);
    for (const TimetableQueries::Named &teacher : teachers)
        if (teacher.name == name)
            return teacher.code.toString();
    return {};
}

// The number is compared as text after trimming: " 2 " finds the code 2, "02" does not. An empty
// number takes the first timetable listed. A failed read gives an empty key too, just as no match
// does.
QString SchoolData::timetableKey(const QString &number)
{
    QVector<TimetableQueries::Named> timetables;
    QString error;
    if (!TimetableQueries::timetables(timetables, &error))
        return {};
    for (const TimetableQueries::Named &timetable : timetables)
        if (number.isEmpty() || timetable.code.toString() == number.trimmed())
            return TimetableQueries::timetableKey(timetable.code);
    return {};
}
