// The main window on a PostgreSQL server: another user's booking appears in
// the grid without a restart, and the settings window keeps the server's
// address but never a password.
#include "PostgresServer.h"
#include "TestSupport.h"

#include "data/PostgresStore.h"
#include "gui/GridCellWidget.h"
#include "gui/MainFormInventory.h"
#include "gui/MainWindow.h"
#include "gui/SettingsWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

namespace {

const int Cell24 = 26;

void choose(MainWindow &window, const char *list, const QString &text)
{
    auto *combo = window.findChild<QComboBox *>(list);
    combo->setCurrentIndex(combo->findText(text));
    emit combo->activated(combo->currentIndex());
    emit combo->textActivated(text);
}

} // namespace

class ServerWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PostgresServer> m_server;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName("TalvorisTest");
        QCoreApplication::setApplicationName("server-window");
        m_server = std::make_unique<PostgresServer>();
        if (!m_server->usable())
            QSKIP(qPrintable(m_server->reason()));
    }

    void cleanup() { StoreChoice::set({}); }

    void anotherUsersBookingIsPainted()
    {
        StoreChoice::set(m_server->address(QStringLiteral("نافذة")));
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        choose(window, "Combo1", Weeks::Fifth);
        choose(window, "DataCombo1", Teachers::Mishal);
        auto *cell = window.findChild<GridCellWidget *>(MainForm::cellName(Cell24));
        QVERIFY(cell->text() != QStringLiteral("المعلم لديه زوار"));
        QVERIFY(window.windowTitle().contains(QStringLiteral("على الخادم")));

        // Another user's copy of the program books Othman to visit that lesson.
        QString error;
        QVERIFY2(PostgresStore::open("other-user", StoreChoice::current(), &error), qPrintable(error));
        {
            QSqlQuery other(QSqlDatabase::database("other-user"));
            QVERIFY(other.exec(
                QStringLiteral(
                    R"(INSERT INTO zearah SELECT "الفصل_الدراسي", '%1', "اليوم", "التاريخ", "الزمن", "الصف", "المادة",
                   '%2', '%3', NULL, NULL, '%3', "الاداري_المتابع", %4, "رقم_الجدول" FROM zearah LIMIT 1)")
                    .arg(Weeks::Fifth, Teachers::Mishal, Teachers::Othman)
                    .arg(Cell24)));
        }
        QSqlDatabase::database("other-user").close();
        QSqlDatabase::removeDatabase("other-user");
        QTRY_COMPARE_WITH_TIMEOUT(cell->text(), QStringLiteral("المعلم لديه زوار"), 5000);
        window.grab().save(QDir::temp().filePath("talvoris-server-window.png"));
    }

    // The server restarts mid-session: the next action reaches it again.
    void serverBackAfterARestartIsReachedAgain()
    {
        StoreChoice::set(m_server->address(QStringLiteral("إعادة_تشغيل")));
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        choose(window, "Combo1", Weeks::Fifth);
        choose(window, "DataCombo1", Teachers::Mishal);
        m_server->stop();
        choose(window, "DataCombo2", Teachers::Talal); // its counts cannot be read
        QVERIFY(!QSqlDatabase::database(VisitsDatabase::ConnectionName).isOpen());
        QVERIFY(m_server->start());
        choose(window, "DataCombo2", Teachers::Othman);
        QVERIFY(QSqlDatabase::database(VisitsDatabase::ConnectionName).isOpen());
        QTest::mouseClick(window.findChild<GridCellWidget *>(MainForm::cellName(Cell24)), Qt::LeftButton);
        emit window.findChild<QPushButton *>("Command2")->clicked(); // "اضافة  الى الزيارات"
        QCOMPARE(school.ui.beeps, 1);
    }

    void settingsKeepTheServerButNoPassword()
    {
        ScriptedUi ui;
        School school;
        SettingsWindow settings(ui);
        auto *server = settings.findChild<QLineEdit *>("SettingsServer");
        auto *save = settings.findChild<QPushButton *>("SettingsSave");
        server->setText("postgresql://deputy:secret@db.school.local/district");
        QVERIFY(!save->isEnabled());
        server->setText("postgresql://deputy@db.school.local:5433/district");
        settings.findChild<QLineEdit *>("SettingsServerSchool")->setText(QStringLiteral("ثانوية_الملك_فهد"));
        QVERIFY(save->isEnabled());
        settings.grab().save(QDir::temp().filePath("talvoris-settings-server.png"));
        emit save->clicked();
        const ServerAddress saved = StoreChoice::saved();
        QCOMPARE(saved.url(), QStringLiteral("postgresql://deputy@db.school.local:5433/district"));
        QCOMPARE(saved.school, QStringLiteral("ثانوية_الملك_فهد"));
        QVERIFY(!ui.messages.isEmpty()); // taken at the next start, it says
        server->clear();
        emit save->clicked();
        QVERIFY(!StoreChoice::saved().isSet());
        QSettings().clear();
    }
};

QTEST_MAIN(ServerWindowTest)
#include "test_server_window.moc"
