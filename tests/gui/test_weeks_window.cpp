// The weeks window offscreen, opened from the main window: it shows the
// term's weeks, refuses a bad day beside the field, saves, and the main
// window's week list follows when it closes.
#include "TestSupport.h"

#include "gui/MainWindow.h"
#include "gui/WeekGeneratorDialog.h"
#include "gui/WeeksWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

class WeeksWindowTest : public QObject
{
    Q_OBJECT

    // TALVORIS_SCREENSHOTS=DIR keeps a picture of the window for a look.
    static void keepPicture(QWidget *widget, const QString &name)
    {
        const QString folder = qEnvironmentVariable("TALVORIS_SCREENSHOTS");
        QCoreApplication::processEvents(); // lay out what the last change asked for
        if (!folder.isEmpty())
            widget->grab().save(QDir(folder).filePath(name));
    }

private slots:
    void initTestCase()
    {
        // The program's own font and direction, so that the pictures are what users see.
        QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 9));
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void editSaveAndTheWeekListFollows()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        p.chooseWeek(Weeks::Fifth); // kept when the window closes
        window.render();
        auto *open = window.findChild<QPushButton *>("CommandWeeks");
        QVERIFY(open);
        QVERIFY(!open->toolTip().isEmpty());
        // Beside the week box, overlapping no other box or button.
        const QRect place = open->geometry();
        QVERIFY(place.right() < window.findChild<QWidget *>("Combo1")->geometry().left());
        for (QWidget *other : window.findChildren<QWidget *>()) {
            if (other != open && other->parentWidget() == window.form() && !qobject_cast<QLabel *>(other))
                QVERIFY2(!other->geometry().intersects(place), qPrintable(other->objectName()));
        }

        bool checked = false;
        QTimer::singleShot(0, this, [&] {
            auto *weeks = qobject_cast<WeeksWindow *>(QApplication::activeModalWidget());
            QVERIFY(weeks);
            auto closeAtEnd = qScopeGuard([&] {
                school.ui.answers.clear(); // leave without saving if a check failed
                weeks->reject();
            });
            QCOMPARE(weeks->windowTitle(), QStringLiteral("أسابيع الفصل الدراسي"));
            QCOMPARE(weeks->layoutDirection(), Qt::RightToLeft);
            auto *table = weeks->findChild<QTableWidget *>("WeeksTable");
            auto *save = weeks->findChild<QPushButton *>("WeeksSave");
            QCOMPARE(table->rowCount(), 16);
            QCOMPARE(table->item(0, WeeksWindow::NameColumn)->text(), Weeks::First);
            QCOMPARE(table->item(0, WeeksWindow::StartGregorianColumn)->text(), QStringLiteral("الاثنين 2025/08/25"));
            QCOMPARE(table->item(0, WeeksWindow::EndGregorianColumn)->text(), QStringLiteral("الجمعة 2025/08/29"));
            QVERIFY(!save->isEnabled());
            keepPicture(weeks, "weeks-window.png");

            table->item(0, WeeksWindow::StartDayColumn)->setText("31");
            QCOMPARE(table->item(0, WeeksWindow::ProblemColumn)->text(),
                     QStringLiteral("يوم البداية: اليوم رقم من 1 إلى 30"));
            QCOMPARE(table->item(0, WeeksWindow::StartDayColumn)->toolTip(), QStringLiteral("اليوم رقم من 1 إلى 30"));
            QVERIFY(!save->isEnabled());
            keepPicture(weeks, "weeks-window-refused.png");

            table->item(0, WeeksWindow::StartDayColumn)->setText("3");
            QVERIFY(table->item(0, WeeksWindow::ProblemColumn)->text().isEmpty());
            QCOMPARE(table->item(0, WeeksWindow::StartGregorianColumn)->text(), QStringLiteral("الثلاثاء 2025/08/26"));
            QTest::mouseClick(weeks->findChild<QPushButton *>("WeeksAdd"), Qt::LeftButton);
            QCOMPARE(table->rowCount(), 17);
            QVERIFY(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            QVERIFY(!save->isEnabled());
            QCOMPARE(weeks->findChild<QLabel *>("WeeksStatus")->text(), QStringLiteral("حفظت التغييرات"));

            // Unsaved changes: closing asks, and Cancel keeps the window.
            table->item(1, WeeksWindow::NameColumn)->setText(QStringLiteral("اسبوع"));
            school.ui.answers = {MessageAnswer::Cancel};
            weeks->reject();
            QVERIFY(weeks->isVisible());
            QCOMPARE(school.ui.messages.last().title, QStringLiteral("تحذير"));
            checked = true;
        });
        QTest::mouseClick(open, Qt::LeftButton);
        QVERIFY(checked);

        // Closed: the week list of the term again, the week shown kept.
        QCOMPARE(p.state.week.items.size(), 17);
        QCOMPARE(p.state.week.items.at(1), QStringLiteral("الاسبوع الثاني")); // the unsaved rename is gone
        QCOMPARE(window.findChild<QComboBox *>("Combo1")->count(), 17);
        QCOMPARE(window.findChild<QComboBox *>("Combo1")->currentText(), Weeks::Fifth);
        p.chooseWeek(Weeks::First); // its saved start day
        window.render();
        QCOMPARE(
            window.windowTitle(),
            QStringLiteral("Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ 3 / 3 / 1447 وحتى تاريخ 6 / 3 / 1447"));
        keepPicture(&window, "main-window-weeks-button.png");
    }

    // A week moves up and down with its buttons and stays selected; the
    // term's weeks sort by their start dates.
    void weeksMoveAndSort()
    {
        School school;
        WeeksWindow weeks(school.ui, VisitsDatabase::ConnectionName, "1");
        weeks.show();
        auto *table = weeks.findChild<QTableWidget *>("WeeksTable");
        auto name = [&](int row) { return table->item(row, WeeksWindow::NameColumn)->text(); };
        const QString second = name(1), third = name(2);
        table->setCurrentCell(2, WeeksWindow::NameColumn);
        QTest::mouseClick(weeks.findChild<QPushButton *>("WeeksUp"), Qt::LeftButton);
        QCOMPARE(name(1), third);
        QCOMPARE(name(2), second);
        QCOMPARE(table->currentRow(), 1);
        QTest::mouseClick(weeks.findChild<QPushButton *>("WeeksUp"), Qt::LeftButton);
        QCOMPARE(name(0), third);
        QVERIFY(weeks.findChild<QPushButton *>("WeeksSave")->isEnabled());
        keepPicture(&weeks, "weeks-window-moved.png");
        QTest::mouseClick(weeks.findChild<QPushButton *>("WeeksSort"), Qt::LeftButton);
        QCOMPARE(name(0), Weeks::First);
        school.ui.answers = {MessageAnswer::Ok}; // leave without saving
    }

    void generatorRefusesBesideTheField()
    {
        WeekGeneratorDialog dialog("1", SchoolWeek::FirstDay::Saturday);
        dialog.show();
        auto *start = dialog.findChild<QLineEdit *>("GenStart");
        auto *startProblem = dialog.findChild<QLabel *>("GenStartProblem");
        auto *ok = dialog.findChild<QPushButton *>("GenOk");
        QVERIFY(startProblem->text().isEmpty()); // nothing typed yet is no mistake
        QVERIFY(!ok->isEnabled());

        QTest::keyClicks(start, "1447/03/02");
        QCOMPARE(startProblem->text(),
                 QStringLiteral("التاريخ 1447/03/02 يوافق الاثنين 2025/08/25، والأسبوع يبدأ يوم السبت"));
        start->setText("1447/02/29");
        QCOMPARE(startProblem->text(), QStringLiteral("السبت 2025/08/23 م"));
        QTest::keyClicks(dialog.findChild<QLineEdit *>("GenCount"), "3");
        QVERIFY(ok->isEnabled());
        QTest::keyClicks(dialog.findChild<QLineEdit *>("GenSkip"), "5");
        QCOMPARE(dialog.findChild<QLabel *>("GenSkipProblem")->text(),
                 QStringLiteral("الأسبوع 5 بعد آخر أسبوع دراسي (3)"));
        QVERIFY(!ok->isEnabled());
        keepPicture(&dialog, "week-generator.png");
        QTest::keyClick(dialog.findChild<QLineEdit *>("GenSkip"), Qt::Key_Backspace);
        QTest::keyClicks(dialog.findChild<QLineEdit *>("GenSkip"), "2");
        QVERIFY(ok->isEnabled());
        // The first school day can be changed here: the Saturday is refused.
        auto *firstDay = dialog.findChild<QComboBox *>("GenFirstDay");
        firstDay->setCurrentIndex(firstDay->findText(QStringLiteral("الأحد")));
        QCOMPARE(startProblem->text(),
                 QStringLiteral("التاريخ 1447/02/29 يوافق السبت 2025/08/23، والأسبوع يبدأ يوم الأحد"));
        QVERIFY(!ok->isEnabled());
        start->setText("1447/03/01");
        QCOMPARE(startProblem->text(), QStringLiteral("الأحد 2025/08/24 م"));
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.request().skip, (QVector<int>{2}));
        QCOMPARE(dialog.request().count, 3);
        QCOMPARE(dialog.request().firstDay, SchoolWeek::FirstDay::Sunday);
    }
};

QTEST_MAIN(WeeksWindowTest)
#include "test_weeks_window.moc"
