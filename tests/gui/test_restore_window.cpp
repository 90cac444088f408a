// The backups window: a backup made now, and one restored in place of the
// present state, which is kept in a backup of its own first.
#include "TestSupport.h"

#include "data/Backups.h"
#include "gui/RestoreWindow.h"

#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

class RestoreWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void backUpDeleteAndRestore()
    {
        School school;
        Planner &p = school.p();
        p.deleteAllBookings(); // keeps the 25 bookings in a backup first
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), 0);

        RestoreWindow window(school.folder.path(), school.ui);
        bool reloaded = false;
        window.restored = [&] { reloaded = true; };
        window.show();
        auto *table = window.findChild<QTableWidget *>();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("25"));
        window.backUpNow();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("0")); // newest first

        school.ui.messages.clear();
        window.restoreRow(1);
        QCOMPARE(school.ui.messages.first().buttons, MessageRequest::OkCancel);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), 25);
        QVERIFY(reloaded);
        QCOMPARE(table->rowCount(), 3); // the state before the restore, kept
        // The highlight follows the restored backup, now a row further down.
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
        window.grab().save(QDir::temp().filePath("talvoris-backups-window.png"));
    }

    // Where the timetable database lies is this computer's setting: a
    // backup made before it was stored does not take it away.
    void restoreKeepsTheTimetableLocation()
    {
        School school;
        QVERIFY(QSqlQuery(QSqlDatabase::database(VisitsDatabase::ConnectionName)).exec("DELETE FROM prt"));
        Backups backups(school.folder.path());
        QString made;
        QVERIFY(backups.make(QStringLiteral("manual"), &made));
        const QString location = school.folder.filePath("school/vbwintbl.mdb");
        QVERIFY(school.visits.replaceLocation(location));
        QVERIFY2(backups.restore(made), qPrintable(backups.errorMessage()));
        QCOMPARE(school.visits.location(), location);
    }
};

QTEST_MAIN(RestoreWindowTest)
#include "test_restore_window.moc"
