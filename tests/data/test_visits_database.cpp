// Our own database: its tables, the legacy import, the stored location and
// the data source operations the handlers rely on.
#include "TestSupport.h"

#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/Vocabulary.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

// Takes the visits database through its life in temporary folders: creation, reopening, import of
// an older Access file, cursor edits, rollback, stored paths and a folder that cannot be made. A
// test first opens a VisitsDatabase, and from then on db(), DataSource and countRows reach the
// tables through the connection name alone. The VisitsDatabase object therefore has to stay open
// for as long as they are used. The expected counts and values of the import tests come from the
// legacy fixture and change with it.
class VisitsDatabaseTest : public QObject
{
    Q_OBJECT

    static QSqlDatabase db() { return QSqlDatabase::database(VisitsDatabase::ConnectionName); }

    // The names come in the order the driver reports the fields, which the position checks depend
    // on. QSqlDatabase::record gives an empty record for a table it does not find, so a missing
    // table shows up as an empty list and a failed comparison.
    static QStringList columnsOf(const QString &table)
    {
        QStringList names;
        const QSqlRecord record = db().record(table);
        for (int i = 0; i < record.count(); ++i)
            names << record.fieldName(i);
        return names;
    }

private slots:
    void createsTheFourTablesInColumnOrder()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        QVERIFY(visits.wasCreated());
        QCOMPARE(columnsOf("zearah"),
                 QStringList({"الفصل_الدراسي", "الاسبوع", "اليوم", "التاريخ", "الزمن", "الصف", "المادة",
                              "اسم_المعلم_المزار", "اسم_الزائر_الاول", "اسم_الزائر_الثاني", "اسم_الزائر_الثالث",
                              "اسماء_الزائرين", "الاداري_المتابع", "رقم_الحصة", "رقم_الجدول"}));
        QCOMPARE(columnsOf("zearah1"),
                 QStringList({"الفصل_الدراسي", "الاسبوع", "اليوم", "التاريخ", "الزمن", "الصف", "المادة",
                              "اسم_المعلم_المزار", "اسم_المعلم_الزائر", "رقم_الحصة", "رقم_الجدول"}));
        QCOMPARE(columnsOf("week_code"), QStringList({"week_id", "term_id", "week_name", "start_day", "start_month",
                                                      "start_year", "end_day", "end_month", "end_year"}));
        QCOMPARE(columnsOf("prt"), QStringList({"file"}));
        // Readers address the booking columns by these positions.
        const QStringList bookings = columnsOf("zearah"), visitorRows = columnsOf("zearah1");
        // The size is compared before the indexing below: a failed QCOMPARE leaves the test
        // function, so a table with too few columns never leads to a read past the end of the
        // list.
        QCOMPARE(bookings.size(), int(Schema::BookingColumnCount));
        QCOMPARE(bookings[Schema::BkVisited], Schema::VisitedTeacher);
        QCOMPARE(bookings[Schema::BkVisitor1], Schema::FirstVisitor);
        QCOMPARE(bookings[Schema::BkAdministrator], Schema::Administrator);
        QCOMPARE(bookings[Schema::BkCell], Schema::CellNumber);
        QCOMPARE(bookings[Schema::BkTimetable], Schema::TimetableKey);
        QCOMPARE(visitorRows.size(), int(Schema::VisitorColumnCount));
        QCOMPARE(visitorRows[Schema::VrVisitor], Schema::VisitingTeacher);
        QCOMPARE(visitorRows[Schema::VrCell], Schema::CellNumber);
        // Closed before the second object opens the same folder, because both work under the one
        // connection name.
        visits.close();
        VisitsDatabase again;
        QVERIFY(again.open(folder.path()));
        QVERIFY(!again.wasCreated());
    }

    void importsTheLegacyDatabaseInStoredOrder()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        // The import returns the rows of the four tables added up: 31 weeks, 25 bookings, and 43
        // and 1 from the other two, 100 in total.
        QCOMPARE(visits.importLegacy(fixture("legacy/zeart.mdb")), 31 + 25 + 43 + 1);

        DataSource weeks(VisitsDatabase::ConnectionName);
        weeks.setTable(Schema::Weeks);
        QVERIFY(weeks.refresh());
        QCOMPARE(weeks.rowCount(), 31);
        weeks.moveLast();
        QCOMPARE(weeks.field("week_id").toInt(), 5); // stored last, listed last
        weeks.moveFirst();
        // Twenty steps from the first row reach the 21st, whose week_id is 22. Together with id 5
        // in the last row this shows that rows come back as stored and not sorted by id.
        for (int i = 0; i < 20; ++i)
            weeks.moveNext();
        QCOMPARE(weeks.field("week_id").toInt(), 22);
        // An empty legacy value has to arrive as NULL, not as 0 or empty text.
        QVERIFY(weeks.field("end_month").isNull());

        DataSource bookings(VisitsDatabase::ConnectionName);
        bookings.setSelection(Schema::Bookings, {{Schema::Week, QStringLiteral("الاسبوع الثالث")}});
        // refresh() runs the selection and leaves the cursor on its first row, so the fields below
        // are read without a move.
        QVERIFY(bookings.refresh());
        QCOMPARE(bookings.rowCount(), 2);
        QVERIFY(bookings.field(Schema::BkVisitor1).isNull()); // booking 4: second visitor only
        // The line break at the end belongs to the stored value; an import that trimmed text would
        // fail here.
        QCOMPARE(bookings.field(Schema::BkVisitorNames).toString(), QStringLiteral("معاذ حامد البلوي\r\n"));
        QCOMPARE(bookings.field(Schema::BkCell).toInt(), 29);
        QCOMPARE(visits.location(), QStringLiteral("C:\\Program Files\\Timetable\\vbwintbl.mdb"));
    }

    void legacyImportOnceAtFirstOpening()
    {
        QTemporaryDir folder;
        QFile::copy(fixture("legacy/zeart.mdb"), folder.filePath("zeart.mdb"));
        int imported = -1;
        {
            // The inner block destroys this object before the next one opens the same folder, as a
            // restart of the program would.
            VisitsDatabase visits;
            QVERIFY(visits.openWithLegacy(folder.path(), imported));
            QCOMPARE(imported, 100);
        }
        VisitsDatabase again; // not new any more: nothing imported twice
        QVERIFY(again.openWithLegacy(folder.path(), imported));
        // The variable still held 100 from the first opening, so -1 must have been written by this
        // call: it means that no import took place.
        QCOMPARE(imported, -1);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {}), 25);

        // A damaged legacy file: named, and the new database removed so that
        // the next start tries again.
        QTemporaryDir damaged;
        QFile broken(damaged.filePath("zeart.mdb"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(QByteArray(5000, 'x'));
        broken.close();
        VisitsDatabase visits;
        QVERIFY(!visits.openWithLegacy(damaged.path(), imported));
        QVERIFY(visits.errorMessage().contains("zeart.mdb"));
        QVERIFY(!QFile::exists(damaged.filePath(VisitsDatabase::FileName)));
    }

    // A condition that a column differs from a value never selects NULL.
    void nullRuleAndCounting()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        visits.importLegacy(fixture("legacy/zeart.mdb"));
        // Conditions in one list must hold together. Of the 25 imported bookings, 22 pass the
        // follow-up condition alone; the other 3 hold that marker or NULL. Adding the strategy
        // condition removes 2 more and leaves 20.
        const QVector<Condition> notMarkers{{Schema::FirstVisitor, Vocabulary::StrategyMarker, Condition::NotEqual},
                                            {Schema::FirstVisitor, Vocabulary::FollowUpMarker, Condition::NotEqual}};
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, notMarkers), 20);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings,
                           {{Schema::FirstVisitor, Vocabulary::FollowUpMarker, Condition::NotEqual}}),
                 22);
        // The cell number compares as a number.
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {{Schema::CellNumber, 11}}), 2);
    }

    void cursorAddEditDelete()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        DataSource source(VisitsDatabase::ConnectionName);
        source.setTable(Schema::BookingVisitors);
        QVERIFY(source.refresh());
        // On an empty table the cursor is at the end straight after refresh().
        QVERIFY(source.atEnd());
        QVERIFY(source.field(0).isNull()); // reading at the end gives nothing, not a crash
        // Eleven values, one for each column in table order. The {} entries are null variants and
        // must be stored as NULL, which field(2) confirms below. The rows are told apart by
        // visitor, v0 to v3.
        for (int i = 0; i < 4; ++i)
            QVERIFY(source.addRow({"1", "w", {}, {}, {}, {}, {}, "T", QString("v%1").arg(i), i, "0001"}));
        // Rows added through the source are looked at only after a new refresh(), which puts the
        // cursor on v0.
        source.setSelection(Schema::BookingVisitors, {{Schema::Term, "1"}});
        QVERIFY(source.refresh());
        QCOMPARE(source.rowCount(), 4);
        QVERIFY(source.field(2).isNull());
        source.moveNext();
        QVERIFY(source.editCurrent(Schema::VrVisitor, "changed"));
        // Delete, move next until the end empties the selection from the cursor.
        QVERIFY(source.deleteCurrent());
        // The cursor stays in the place of the deleted row, so one step leads to v2. If
        // deleteCurrent() moved on by itself, this step would skip v2 and land on v3.
        source.moveNext();
        QCOMPARE(source.field(Schema::VrVisitor).toString(), QStringLiteral("v2"));
        // Deletes v2 and v3. The row edited to "changed" went before, so v0, which lies ahead of
        // the cursor's path, is the one left.
        QVERIFY(source.deleteToEnd());
        QVERIFY(source.refresh());
        QCOMPARE(source.rowCount(), 1);
        QCOMPARE(source.field(Schema::VrVisitor).toString(), QStringLiteral("v0"));
        source.movePrevious();
        QVERIFY(source.atBeginning());
        // Two steps, because the move back may have left the cursor in front of v0: the first can
        // return to the row, and the second then passes it.
        source.moveNext();
        source.moveNext();
        QVERIFY(source.atEnd());
    }

    void transactionRollsBackEveryRow()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        DataSource source(VisitsDatabase::ConnectionName);
        source.setTable(Schema::Bookings);
        // A callback that returns false makes inTransaction() undo its work and return false as
        // well.
        QVERIFY(!visits.inTransaction([&] {
            source.addRow({"1", "w"});
            return false;
        }));
        // An empty condition list counts the whole table, so a row that had been committed would
        // give 1 here.
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, Schema::Bookings, {}), 0);
    }

    void location()
    {
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        QVERIFY(!visits.hasLocation());
        QVERIFY(visits.addLocation("/a/vbwintbl.mdb"));
        QVERIFY(visits.addLocation("/b/vbwintbl.mdb"));
        // With several paths stored, location() gives the one added first, and
        // deleteFirstLocation() takes away that same one, which brings /b forward.
        QCOMPARE(visits.location(), QStringLiteral("/a/vbwintbl.mdb"));
        QVERIFY(visits.deleteFirstLocation());
        QCOMPARE(visits.location(), QStringLiteral("/b/vbwintbl.mdb"));
        QVERIFY(visits.replaceLocation("/c/vbwintbl.mdb"));
        QCOMPARE(visits.location(), QStringLiteral("/c/vbwintbl.mdb"));
        QVERIFY(visits.deleteFirstLocation());
        // One deletion is enough to empty the table, so replaceLocation() put /c in the place of
        // /b and did not add a second row.
        QVERIFY(!visits.hasLocation());
    }

    void unwritableFolderIsReported()
    {
        // A folder that cannot be made, whoever runs the test: its parent
        // is a file.
        QTemporaryDir folder;
        QFile blocker(folder.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        VisitsDatabase visits;
        QVERIFY(!visits.open(folder.filePath("file/data")));
        // The message has to speak of the data folder, which ties the failure to making the folder
        // and not to a later step.
        QVERIFY(visits.errorMessage().contains(QStringLiteral("مجلد البيانات")));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, so the tests run without a display and nothing
// they call may create a widget. The moc include after it is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(VisitsDatabaseTest)
#include "test_visits_database.moc"
