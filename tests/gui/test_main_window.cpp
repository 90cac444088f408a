// The real windows, offscreen: every control with its caption, and the
// painted grid against the model.
#include "TestSupport.h"

#include "data/ExportFolder.h"
#include "data/SchoolSettings.h"
#include "data/Vocabulary.h"
#include "gui/DesktopDocumentSink.h"
#include "gui/GridCellWidget.h"
#include "gui/LocationDialog.h"
#include "gui/MainFormInventory.h"
#include "gui/ListNoteDelegate.h"
#include "gui/MainWindow.h"
#include "gui/SearchableList.h"
#include "gui/PlanWindow.h"
#include "gui/QtUserInterface.h"
#include "gui/SettingsWindow.h"
#include "gui/Translations.h"
#include "documents/ExportCommands.h"
#include "data/Backups.h"
#include "data/HijriCalendar.h"
#include "data/WeekRules.h"
#include "data/WeeksStore.h"
#include "planning/CurrentWeek.h"
#include "planning/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScrollBar>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlQuery>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "data/DataSource.h"

// Chooses an entry of a list as a user does.
static void choose(MainWindow &window, const char *list, const QString &text)
{
    auto *combo = window.findChild<QComboBox *>(list);
    combo->setCurrentIndex(combo->findText(text));
    emit combo->activated(combo->currentIndex());
    emit combo->textActivated(text);
}

// Types Arabic text as a keyboard does (QTest's key clicks take Latin-1 only).
static void type(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : widget, &press);
    }
}

// A sink that keeps the names of the documents delivered to it.
struct KeptNames : DocumentSink
{
    QStringList names;
    QVector<QByteArray> calendars;
    QVector<int> tableRows; // of each document's first table
    void deliver(const Docx::Document &document, const QString &name) override
    {
        names << name;
        for (const Docx::Block &block : document.blocks)
            if (const auto *table = std::get_if<Docx::Table>(&block)) {
                tableRows << table->rowCount();
                break;
            }
    }
    std::function<bool(int, int)> progress(const QString &) override { return {}; }
    void deliverCalendar(const QByteArray &ics, const QString &name) override
    {
        names << name;
        calendars << ics;
    }
};

class MainWindowTest : public QObject
{
    Q_OBJECT

    static QString captionOf(QWidget *widget)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        if (auto *label = qobject_cast<QLabel *>(widget))
            return label->text();
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return box->text();
        if (auto *list = qobject_cast<QComboBox *>(widget))
            return list->currentText();
        return {};
    }

private slots:
    void everyControlWithItsCaption()
    {
        School school("sample/vbwintbl.mdb", false);
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QCOMPARE(window.size(), QSize(1018, 675));
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        int checked = 0;
        for (const ControlSpec &spec : MainForm::controls()) {
            QWidget *widget = window.findChild<QWidget *>(spec.name);
            QVERIFY2(widget, qPrintable(spec.name));
            if (spec.kind == ControlSpec::Button || spec.kind == ControlSpec::Label
                || spec.kind == ControlSpec::LegendBox || spec.kind == ControlSpec::CheckBox) {
                if (spec.name.startsWith("Label2") || spec.name.startsWith("Label3") || spec.name == "Label40")
                    continue; // counters already show numbers
                QCOMPARE(captionOf(widget), spec.caption);
                ++checked;
            }
        }
        QVERIFY(checked > 50);
        QCOMPARE(captionOf(window.findChild<QWidget *>("Command3")),
                 QStringLiteral("     تصدير جداول المعلمين    لـ Wod"));
        QCOMPARE(captionOf(window.findChild<QWidget *>("Combo3")), QStringLiteral("مدير المدرسة"));
        QCOMPARE(captionOf(window.findChild<QWidget *>("DataCombo5")), QStringLiteral("الجدول الأساسي"));
        QVERIFY(!window.findChild<QWidget *>("Command2")->isEnabled());
        QVERIFY(window.findChild<QWidget *>("Command7")->isEnabled());
        QVERIFY(window.findChild<QCheckBox *>("Ch1")->isChecked());
        QVERIFY(window.findChild<QWidget *>("Label23")->isHidden());

        LocationDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("اختر ملف قاعدة البيانات لبرنامج Brenvik"));
        QCOMPARE(dialog.size(), QSize(382, 48));
        QCOMPARE(dialog.findChild<QPushButton *>("Command1")->text(), QStringLiteral("000"));
        QVERIFY(dialog.findChild<QLineEdit *>("Text1")->text().isEmpty());
    }

    void paintedCellsFollowTheModel()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        choose(window, "Combo1", Weeks::Fifth);
        choose(window, "DataCombo1", Teachers::Mishal);
        choose(window, "DataCombo2", Teachers::Othman);
        choose(window, "DataCombo3", Teachers::TalalG);
        choose(window, "DataCombo4", Teachers::Talal);
        QCOMPARE(p.state.visitors[2].list.text, Teachers::Talal);
        for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
            auto *widget = window.findChild<GridCellWidget *>(MainForm::cellName(cell));
            QCOMPARE(widget->look(), p.state.grid.look(cell));
            QCOMPARE(widget->isEnabled(), p.state.grid.look(cell).enabled);
            // Readable without knowing the class: properties and accessibility.
            QCOMPARE(widget->property("text").toString(), p.state.grid.look(cell).text);
            QCOMPARE(widget->property("background").toUInt(), p.state.grid.look(cell).background);
            QCOMPARE(widget->property("textColour").toUInt(), p.state.grid.look(cell).textColour);
            QCOMPARE(widget->property("flat").toBool(), p.state.grid.look(cell).flat);
            QCOMPARE(widget->accessibleDescription(), describe(p.state.grid.cells[cell]));
        }
        auto *booked = window.findChild<GridCellWidget *>(MainForm::cellName(sampleCell(28)));
        QCOMPARE(booked->accessibleName(), QStringLiteral("المعلم لديه زوار"));
        // A click on a lesson cell reaches the handler.
        auto *lesson = window.findChild<GridCellWidget *>(MainForm::cellName(sampleCell(24)));
        QTest::mouseClick(lesson, Qt::LeftButton);
        QCOMPARE(p.state.selectedCell, sampleCell(24));
        QCOMPARE(window.findChild<QLineEdit *>("Text5")->text(), Vocabulary::periodCaptions()[sampleCell(24) % 8]);
        window.grab().save(QDir::temp().filePath("talvoris-teacher-view.png"));
        emit window.findChild<QPushButton *>("Command7")->clicked();
        QVERIFY(!window.findChild<QPushButton *>("Command7")->isEnabled());
        window.grab().save(QDir::temp().filePath("talvoris-week-view.png"));
    }

    // In the real window: book a visit for two visitors, see it in both
    // views, delete it, and find the tables as they were.
    void bookAndDeleteAVisitEndToEnd()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        auto click = [&](const char *name) {
            QTest::mouseClick(window.findChild<QPushButton *>(name), Qt::LeftButton);
        };
        auto cell = [&](int index) { return window.findChild<GridCellWidget *>(MainForm::cellName(index)); };
        const int before = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        const int visitorsBefore = countRows(VisitsDatabase::ConnectionName, "zearah1", {});

        choose(window, "Combo1", Weeks::First);
        choose(window, "DataCombo1", Teachers::Mishal);
        choose(window, "DataCombo2", Teachers::Othman);
        choose(window, "DataCombo4", Teachers::Talal);
        const int lesson = sampleCell(24);
        QTest::mouseClick(cell(lesson), Qt::LeftButton);
        QVERIFY(window.findChild<QPushButton *>("Command2")->isEnabled());
        click("Command2");
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before + 1);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah1", {}), visitorsBefore + 2);
        QCOMPARE(cell(lesson)->look().text, QStringLiteral("المعلم لديه زوار"));
        QCOMPARE(school.ui.beeps, 1);

        click("Command7");
        QCOMPARE(cell(lesson)->look().text, QStringLiteral("توجد زيارة"));

        choose(window, "DataCombo1", Teachers::Mishal);
        QTest::mouseClick(cell(lesson), Qt::LeftButton);
        QVERIFY(window.findChild<QPushButton *>("Command4")->isEnabled());
        click("Command4");
        QCOMPARE(school.ui.messages.last().title, QStringLiteral("تحذير"));
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah1", {}), visitorsBefore);
        QCOMPARE(cell(lesson)->look().text, QStringLiteral("الأول/3\r\nالرياضيات"));
    }

    // Every export button reaches its document.
    void exportButtons()
    {
        KeptNames sink;
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.setDocumentSink(&sink);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        p.chooseTeacher(TeacherRole::FirstVisitor, Teachers::Othman);
        window.render();
        for (const char *name : {"Command11", "Command13", "Command12", "Command3", "Command9", "Command15", "Command8",
                                 "Command21", "Command18", "Command5", "CommandCalendar"})
            QTest::mouseClick(window.findChild<QPushButton *>(name), Qt::LeftButton);
        QCOMPARE(sink.names.size(), 11);
        QVERIFY(school.ui.messages.isEmpty());
        QCOMPARE(sink.names[5], QStringLiteral("جدول المعلم ") + Teachers::Mishal);
        // The visited teacher's visits for his calendar.
        QCOMPARE(sink.names[10], QStringLiteral("تقويم ") + Teachers::Mishal);
        QVERIFY(sink.calendars.value(0).contains("BEGIN:VEVENT"));
    }

    // Enter in the term box keeps the week list; a long visited teacher's
    // name shows from its start, whole in the tooltip.
    void termEnterAndLongNames()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        const QStringList weeks = p.state.week.items;
        QVERIFY(!weeks.isEmpty());
        auto *term = window.findChild<QComboBox *>("Combo2");
        term->lineEdit()->selectAll();
        QTest::keyClicks(term->lineEdit(), "2");
        QCOMPARE(p.term(), QStringLiteral("2"));
        QTest::keyClick(term->lineEdit(), Qt::Key_Return);
        QCOMPARE(p.state.week.items, weeks);

        const QString longName = QStringLiteral("عبدالرحمن بن عبدالعزيز بن محمد آل الشيخ الحربي");
        p.state.details.visitedTeacher = longName;
        window.render();
        auto *box = window.findChild<QLineEdit *>("Text12");
        QCOMPARE(box->cursorPosition(), 0);
        QCOMPARE(box->toolTip(), longName);
    }

    // A start on a changed timetable says nothing when every booking still
    // fits; otherwise it offers the check window, whose double-click takes
    // the main window to the booking.
    void checkAtStartAndGoToBooking()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        window.checkBookingsAtStart();
        QVERIFY(school.ui.messages.isEmpty());

        // Booking 9's visitor also made a visitor of booking 8, same period.
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(query.exec(QStringLiteral(R"(INSERT INTO zearah1 SELECT "الفصل_الدراسي", "الاسبوع", "اليوم", "التاريخ",
            "الزمن", "الصف", "المادة", "اسم_المعلم_المزار", 'محمد يحيى المطيري', "رقم_الحصة", "رقم_الجدول"
            FROM zearah WHERE rowid = 8)")));
        school.ui.answers = {MessageAnswer::Ok};
        window.checkBookingsAtStart();
        QCOMPARE(school.ui.messages.size(), 1);
        QVERIFY(school.ui.messages[0].text.contains(QStringLiteral("حجزان")));
        auto *checkWindow = window.findChild<QDialog *>("BookingCheckWindow");
        QVERIFY(checkWindow && checkWindow->isVisible());
        auto *table = checkWindow->findChild<QTableWidget *>();
        QCOMPARE(table->rowCount(), 2);
        emit table->cellDoubleClicked(0, 0);
        QCOMPARE(p.week(), Weeks::Fourth);
        QCOMPARE(p.state.selectedCell, 11);
        QCOMPARE(p.visitedTeacher(), table->item(0, 3)->text());
        QVERIFY(p.state.commands.deleteVisit);
        checkWindow->grab().save(QDir::temp().filePath("talvoris-check-window.png"));

        // The listed booking goes from the check window itself, asked as the
        // delete command asks, its visitor rows with it.
        const int bookings = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        const int visitorRows = countRows(VisitsDatabase::ConnectionName, "zearah1", {});
        // (selectRow() finds no column to start from in a right-to-left table offscreen.)
        table->selectionModel()->select(table->model()->index(0, 0),
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        school.ui.messages.clear();
        QTest::mouseClick(checkWindow->findChild<QPushButton *>("DeleteCheckedBookings"), Qt::LeftButton);
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].text,
                 QStringLiteral("سوف يقوم البرنامج بحذف هذه \r\nالزيـارة هل أنت متأكد من ذلك"));
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), bookings - 1);
        QVERIFY(countRows(VisitsDatabase::ConnectionName, "zearah1", {}) < visitorRows);
        QCOMPARE(table->rowCount(), 0); // the other booking clashes no more
    }

    // What the eye can catch: a numbered badge per free visitor, a tooltip
    // naming who is free and who is not, and a frame on the clicked cell
    // until the grid is painted anew.
    void badgesTooltipsAndTheSelectedCell()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        choose(window, "Combo1", Weeks::Fifth);
        choose(window, "DataCombo1", Teachers::Mishal);
        choose(window, "DataCombo2", Teachers::Othman);
        choose(window, "DataCombo3", Teachers::TalalG);
        choose(window, "DataCombo4", Teachers::Othman);
        const QString digits = QStringLiteral("١٢٣");
        int withBadges = 0;
        for (int cell = 0; cell < WeekGrid::CellCount; ++cell) {
            auto *widget = window.findChild<GridCellWidget *>(MainForm::cellName(cell));
            QString expected;
            for (int visitor = 0; visitor < 3; ++visitor)
                if (visitorFree(p.state.grid.cells[cell], visitor))
                    expected += digits[visitor];
            QCOMPARE(widget->property("freeVisitorBadges").toString(), expected);
            withBadges += !expected.isEmpty();
        }
        QVERIFY(withBadges > 3);
        // Lesson 24: all three free; lesson 17: only the second.
        auto *all = window.findChild<GridCellWidget *>(MainForm::cellName(sampleCell(24)));
        QCOMPARE(all->freeVisitorBadges(), digits);
        QVERIFY(all->toolTip().contains(Teachers::Othman + QStringLiteral("): متاح")));
        auto *second = window.findChild<GridCellWidget *>(MainForm::cellName(sampleCell(17)));
        QCOMPARE(second->freeVisitorBadges(), QStringLiteral("٢"));
        QVERIFY(second->toolTip().contains(Teachers::Othman + QStringLiteral("): غير متاح: لديه حصة")));

        QTest::mouseClick(all, Qt::LeftButton);
        QVERIFY(all->isSelected());
        QVERIFY(!second->isSelected());
        window.grab().save(QDir::temp().filePath("talvoris-badges.png"));
        choose(window, "Combo1", Weeks::Sixth);
        QVERIFY(!all->isSelected());

        // A long class and subject in a cell of the grid's own size, three
        // badges beside them: every word whole and every line inside the
        // cell, clear of the badges' strip.
        GridCellWidget cell(0, QString(), nullptr);
        cell.resize(all->size());
        CellState lesson;
        lesson.status = SlotStatus::Lesson;
        lesson.enabled = true;
        lesson.lesson = QStringLiteral("الثالث المتوسط/2\r\nالدراسات الاجتماعية");
        lesson.first = lesson.third = VisitorMark::Free;
        lesson.second = SecondVisitorMark::FreeThisWeek;
        cell.show(lesson);
        QCOMPARE(cell.freeVisitorBadges(), digits);
        const QRect area = cell.textArea();
        const QFontMetrics metrics(cell.textFont());
        QVERIFY(area.left() >= 13); // the strip: a badge of 11 pixels and a pixel either side
        const QString lines = QString(lesson.lesson).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (const QString &word : QString(lines).replace('\n', ' ').split(' ', Qt::SkipEmptyParts))
            QVERIFY2(metrics.horizontalAdvance(word) <= area.width(), qPrintable(word));
        QVERIFY2(metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, lines).height() <= area.height(),
                 qPrintable(QStringLiteral("%1 px in %2x%3")
                                .arg(cell.textFont().pixelSize())
                                .arg(area.width())
                                .arg(area.height())));
        QVERIFY(cell.textFont().pixelSize() >= 8);
        cell.grab().save(QDir::temp().filePath("talvoris-long-lesson.png"));
    }

    // The grid by keyboard: arrows move in the screen's direction (periods
    // run right to left) over the cells that hold a lesson, Enter clicks,
    // and after a booking the keyboard is back on the cell.
    void gridByKeyboard()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        choose(window, "Combo1", Weeks::First);
        choose(window, "DataCombo1", Teachers::Mishal);
        auto cell = [&](int index) { return window.findChild<GridCellWidget *>(MainForm::cellName(index)); };
        // Two lessons of one day with a period without one between them.
        int from = -1, to = -1;
        for (int c = 0; c + 2 < WeekGrid::CellCount && from < 0; ++c) {
            if (!cell(c)->isEnabled() || cell(c + 1)->isEnabled() || WeekGrid::dayOf(c) != WeekGrid::dayOf(c + 2))
                continue;
            for (int next = c + 2; next < WeekGrid::CellCount && WeekGrid::dayOf(next) == WeekGrid::dayOf(c); ++next)
                if (cell(next)->isEnabled()) {
                    from = c;
                    to = next;
                    break;
                }
        }
        QVERIFY(from >= 0);
        cell(from)->setFocus();
        QTest::keyClick(cell(from), Qt::Key_Left); // the next period on the screen's left, past the empty one
        QVERIFY(cell(to)->hasFocus());
        QTest::keyClick(cell(to), Qt::Key_Right);
        QVERIFY(cell(from)->hasFocus());
        QTest::keyClick(cell(from), Qt::Key_Return);
        QCOMPARE(p.state.selectedCell, from);
        QVERIFY(p.state.commands.addStrategy);
        auto *addStrategy = window.findChild<QPushButton *>("Command16");
        QCOMPARE(addStrategy->shortcut(), QKeySequence("Ctrl+2"));
        QVERIFY(addStrategy->toolTip().contains(addStrategy->shortcut().toString(QKeySequence::NativeText)));
        QTest::mouseClick(addStrategy, Qt::LeftButton);
        QCOMPARE(cell(from)->look().text, QStringLiteral("المعلم لديه استراتيجية"));
        QVERIFY(cell(from)->hasFocus());

        // Ctrl+F opens the visited teacher's search, Ctrl+G puts the
        // keyboard on the grid's first lesson, and Tab never stops on the
        // legend's read-only boxes.
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        auto *visited = window.findChild<SearchableList *>("DataCombo1");
        QVERIFY(visited->searchField()->isVisible() && visited->searchField()->hasFocus());
        QTest::keyClick(visited->searchField(), Qt::Key_Escape);
        int first = 0;
        while (!cell(first)->isEnabled())
            ++first;
        QTest::keyClick(&window, Qt::Key_G, Qt::ControlModifier);
        QVERIFY(cell(first)->hasFocus());
        QWidget *stop = cell(first);
        for (int press = 0; press < 200; ++press) {
            stop = stop->nextInFocusChain();
            if (stop->focusPolicy() & Qt::TabFocus)
                QVERIFY2(!QStringList({"Text16", "Text17", "Text18", "Text19", "Text20", "Text21"})
                              .contains(stop->objectName()),
                         qPrintable(stop->objectName()));
        }
    }

    // A teacher is found by any part of his name, spelled with or without
    // hamza and ta marbuta; the popup shows specialties beside the names
    // and a choice is the entry's place in the list, as a click is.
    void teacherListSearch()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        auto *list = window.findChild<SearchableList *>("DataCombo2");
        QVERIFY(list);
        QCOMPARE(list->itemText(0), Teachers::Othman); // the specialty is not part of the name
        QCOMPARE(list->itemData(0, Qt::UserRole + 1).toString(), QStringLiteral("الدراسات الإسلامية"));

        auto shownRows = [&] {
            QStringList shown;
            for (int row = 0; row < list->count(); ++row)
                if (!list->popupList()->isRowHidden(row))
                    shown << list->itemText(row);
            return shown;
        };
        list->setFocus();
        type(list, QStringLiteral("عطيه")); // typing on the closed list opens the search
        QVERIFY(list->searchField()->isVisible());
        QCOMPARE(shownRows(), QStringList{Teachers::Othman});
        list->searchField()->window()->grab().save(QDir::temp().filePath("talvoris-search.png"));
        QTest::keyClick(list->searchField(), Qt::Key_Escape); // no choice: nothing changes
        QVERIFY(p.state.visitors[0].name().isEmpty());

        list->showPopup();
        type(list->searchField(), QStringLiteral("القرنى الاله"));
        QCOMPARE(shownRows(), QStringList{QStringLiteral("عبدالإله أحمد القرني")});
        QTest::keyClick(list->searchField(), Qt::Key_Return);
        QVERIFY(!list->searchField()->isVisible());
        QCOMPARE(p.state.visitors[0].name(), QStringLiteral("عبدالإله أحمد القرني"));
        QCOMPARE(p.state.visitors[0].list.boundValue().toString(), QStringLiteral("5"));
    }

    // Tab walks the window as it is read: the teacher lists from the
    // visited teacher leftwards, the grid's rows period by period.
    void tabFollowsReadingOrder()
    {
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        choose(window, "DataCombo1", Teachers::Mishal);
        auto tabFrom = [&](const char *name) {
            auto *from = window.findChild<QWidget *>(name);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Tab);
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        QCOMPARE(tabFrom("DataCombo1"), QStringLiteral("DataCombo2"));
        QCOMPARE(tabFrom("DataCombo2"), QStringLiteral("DataCombo3"));
        QCOMPARE(tabFrom("DataCombo3"), QStringLiteral("DataCombo4"));
        // From a lesson to the next lesson on its left (cells without one
        // are disabled and skipped).
        int next = 1;
        while (!window.findChild<QWidget *>(MainForm::cellName(next))->isEnabled())
            ++next;
        QVERIFY(WeekGrid::dayOf(next) == WeekGrid::dayOf(0));
        QCOMPARE(tabFrom(MainForm::cellName(0).toLatin1().constData()), MainForm::cellName(next));
    }

    // The names box is no trap: Tab and Ctrl+Tab leave it as Shift+Tab
    // does, and none of them types a character.
    void tabLeavesTheNamesBox()
    {
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        auto *names = window.findChild<QPlainTextEdit *>("Text4");
        names->setEnabled(true);
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier}) {
            names->setFocus();
            QVERIFY(names->hasFocus());
            QTest::keyClick(names, Qt::Key_Tab, modifiers);
            QVERIFY2(!names->hasFocus(), qPrintable(QString::number(modifiers)));
            QVERIFY(!names->toPlainText().contains('\t'));
        }
        QVERIFY(!school.p().state.details.visitors.contains('\t'));
    }

    // Typing a term and leaving the box is typing, not a choice: the week
    // list stays. Only a choice from the list refills it.
    void leavingTheTermBoxKeepsTheWeekList()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QStringList weeks = p.state.week.items;
        auto *term = window.findChild<QComboBox *>("Combo2");
        term->lineEdit()->setFocus();
        term->lineEdit()->selectAll();
        QTest::keyClicks(term->lineEdit(), "2");
        QTest::keyClick(term->lineEdit(), Qt::Key_Tab);
        QVERIFY(!term->lineEdit()->hasFocus());
        QCOMPARE(p.term(), QStringLiteral("2"));
        QCOMPARE(p.state.week.items, weeks);
        QCoreApplication::processEvents();
        choose(window, "Combo2", "2");
        QVERIFY(p.state.week.items != weeks);
    }

    // Closing the window while the term or week box holds typed text and
    // the focus: the box's last editing reaches no handler of a window
    // that is going.
    void closingWithTypedTextInABox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("term") << "Combo2";
        QTest::newRow("week") << "Combo1";
    }
    void closingWithTypedTextInABox()
    {
        QFETCH(QString, box);
        School school;
        auto window = std::make_unique<MainWindow>(school.p(), school.ui);
        window->render();
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *list = window->findChild<QComboBox *>(box);
        list->lineEdit()->setFocus();
        list->lineEdit()->selectAll();
        QTest::keyClicks(list->lineEdit(), "1");
        window->close();
        window.reset();
        QCoreApplication::processEvents();
    }

    // Two clicks fill three good visitors: the panel follows the clicked
    // lesson, and filling runs the overlays as a choice in the lists does.
    void suggestionsFillTheVisitors()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        choose(window, "Combo1", Weeks::Fifth);
        choose(window, "DataCombo1", Teachers::Mishal);
        QTest::mouseClick(window.findChild<QPushButton *>("CommandSuggest"), Qt::LeftButton);
        auto *panel = window.findChild<QWidget *>("SuggestionsWindow");
        QVERIFY(panel && panel->isVisible());
        auto *list = panel->findChild<QTreeWidget *>("SuggestionsList");
        QCOMPARE(list->topLevelItemCount(), 15); // Mishal's lessons, with how many are free in each
        const int cell = sampleCell(6);
        QTest::mouseClick(window.findChild<GridCellWidget *>(MainForm::cellName(cell)), Qt::LeftButton);
        QVERIFY(list->topLevelItemCount() > 3);
        const QString best = list->topLevelItem(0)->text(0);
        panel->grab().save(QDir::temp().filePath("talvoris-suggestions.png"));
        QTest::mouseClick(panel->findChild<QPushButton *>("SuggestFillAll"), Qt::LeftButton);
        QCOMPARE(p.state.visitors[0].name(), best);
        for (int visitor = 0; visitor < 3; ++visitor) {
            QVERIFY(!p.state.visitors[visitor].name().isEmpty());
            QVERIFY(visitorFree(p.state.grid.cells[cell], visitor)); // the overlays ran
        }
        QVERIFY(p.state.commands.addVisit); // the lesson is still the one booked
        QCOMPARE(window.findChild<QComboBox *>("DataCombo2")->currentText(), best);

        // Booked from the panel while it has the keyboard, as in the window.
        const int before = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        QApplication::setActiveWindow(panel);
        QTest::keyClick(panel, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before + 1);
    }

    // One visit booked from the keyboard alone, in under 25 presses: the
    // visited teacher's search (Ctrl+F, a few letters, Enter), the grid's
    // first lesson (Ctrl+G, Enter), the suggestions (Ctrl+E), the three
    // best colleagues (Ctrl+Enter) and the booking (Ctrl+1).
    void oneVisitByKeyboard()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        int presses = 1; // Ctrl+T, or the week chosen in its list
        choose(window, "Combo1", Weeks::Third);
        // Each key goes where the keyboard is, as a user's does.
        auto press = [&](QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == window->window() ? focus : window, key, modifiers);
            ++presses;
        };
        press(&window, Qt::Key_F, Qt::ControlModifier);
        auto *visited = window.findChild<SearchableList *>("DataCombo1");
        const QString letters = QStringLiteral("مشعل");
        type(visited->searchField(), letters);
        presses += int(letters.size());
        press(visited->searchField(), Qt::Key_Return);
        QCOMPARE(p.state.visited.list.text, Teachers::Mishal);
        press(&window, Qt::Key_G, Qt::ControlModifier);
        auto *lesson = qobject_cast<GridCellWidget *>(QApplication::focusWidget());
        QVERIFY(lesson && lesson->isEnabled());
        press(lesson, Qt::Key_Return);
        QCOMPARE(MainForm::cellName(p.state.selectedCell), lesson->objectName());
        const int before = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        press(&window, Qt::Key_E, Qt::ControlModifier);
        // A button's key presses it as a click is animated: a moment later.
        QWidget *panel = nullptr;
        QTRY_VERIFY((panel = window.findChild<QWidget *>("SuggestionsWindow")) && panel->isVisible());
        QApplication::setActiveWindow(panel); // what the window manager does on activateWindow()
        press(panel, Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!p.state.visitors[0].name().isEmpty());
        QVERIFY(p.state.commands.addVisit);
        press(panel, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before + 1);
        QVERIFY2(presses < 25, qPrintable(QString::number(presses)));
    }

    // The coverage report: every teacher, the not-yet-visited filter, a
    // sort by a number column, the matrix, and a document made.
    void coverageReportWindow()
    {
        KeptNames sink;
        School school;
        MainWindow window(school.p(), school.ui);
        window.setDocumentSink(&sink);
        window.render();
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>("CommandCoverage"), Qt::LeftButton);
        auto *report = window.findChild<QWidget *>("CoverageWindow");
        QVERIFY(report && report->isVisible());
        auto *rows = report->findChild<QTableWidget *>("CoverageRows");
        QCOMPARE(rows->rowCount(), 30);
        rows->sortByColumn(2, Qt::DescendingOrder);
        QVERIFY(rows->item(0, 2)->data(Qt::DisplayRole).toInt() >= rows->item(1, 2)->data(Qt::DisplayRole).toInt());
        QVERIFY(rows->item(0, 2)->data(Qt::DisplayRole).toInt() > 0);
        report->grab().save(QDir::temp().filePath("talvoris-coverage.png"));
        report->findChild<QCheckBox *>("CoverageNotVisited")->setChecked(true);
        QVERIFY(rows->rowCount() > 0 && rows->rowCount() < 30);
        for (int row = 0; row < rows->rowCount(); ++row)
            QCOMPARE(rows->item(row, 2)->data(Qt::DisplayRole).toInt(), 0);
        QVERIFY(report->findChild<QTableWidget *>("CoverageMatrix")->rowCount() > 0);
        // The button says what it will do, and the document holds the rows shown.
        auto *save = report->findChild<QPushButton *>("CoverageSaveDocument");
        QCOMPARE(save->text(), QStringLiteral("حفظ مستند Word"));
        QTest::mouseClick(save, Qt::LeftButton);
        QCOMPARE(sink.names, QStringList{QStringLiteral("تقرير التغطية")});
        QCOMPARE(sink.tableRows, QVector<int>{rows->rowCount() + 1}); // and its header row
        // Escape closes it, as it closes the other windows.
        QApplication::setActiveWindow(report);
        QTest::keyClick(report, Qt::Key_Escape);
        QVERIFY(!report->isVisible());
    }

    // Qt's own texts (standard buttons, file dialogs) speak Arabic.
    void qtStandardTextsInArabic()
    {
        installTranslations(*QCoreApplication::instance());
        QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
        const QString cancel = buttons.button(QDialogButtonBox::Cancel)->text();
        QVERIFY2(!cancel.isEmpty() && cancel.at(0) >= QChar(0x0600) && cancel.at(0) <= QChar(0x06FF),
                 qPrintable(cancel));
    }

    // After an export the window says where the file went, with buttons to
    // open it and its folder, whether or not a program opened it.
    void exportSaysWhereTheFileWent()
    {
        QTemporaryDir exports;
        QSettings().setValue("exportFolder", exports.path());
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>("Command3"), Qt::LeftButton); // the visit schedule
        auto *notice = window.findChild<QWidget *>("SavedFileNotice");
        QVERIFY(notice && notice->isVisible());
        const QStringList saved = QDir(exports.path()).entryList({"*.docx"});
        QCOMPARE(saved.size(), 1);
        QString shown = notice->findChild<QLabel *>()->text();
        shown.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]"))); // the isolates around names and paths
        QVERIFY2(shown.contains(saved.first()) && shown.contains(exports.path()), qPrintable(shown));
        QVERIFY(notice->findChild<QPushButton *>("SavedFileOpen")
                && notice->findChild<QPushButton *>("SavedFileFolder"));
        QVERIFY(school.ui.messages.isEmpty()); // nothing to dismiss
        window.grab().save(QDir::temp().filePath("talvoris-saved-notice.png"));
        window.grab().save(QDir::temp().filePath("talvoris-saved-notice.png"));
        QSettings().remove("exportFolder");
    }

    // The export buttons give a PDF or a print preview when the settings say
    // so; the preview shows the document's pages.
    void pdfAndPrintFromTheExportButtons()
    {
        QTemporaryDir exports;
        QSettings().setValue("exportFolder", exports.path());
        School school;
        {
            SettingsWindow settings(school.ui);
            auto *output = settings.findChild<QComboBox *>("SettingsExportOutput");
            QCOMPARE(output->count(), 3);
            output->setCurrentIndex(1);
            settings.grab().save(QDir::temp().filePath("talvoris-settings.png"));
            QTest::mouseClick(settings.findChild<QPushButton *>("SettingsSave"), Qt::LeftButton);
        }
        QCOMPARE(ExportFolder::output(), ExportFolder::Output::Pdf);
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QTest::mouseClick(window.findChild<QPushButton *>("Command5"), Qt::LeftButton); // the visit schedule
        const QStringList saved = QDir(exports.path()).entryList({"*.pdf"});
        QCOMPARE(saved.size(), 1);
        QVERIFY(saved.first().startsWith(QStringLiteral("جدول الزيارات")));

        ExportFolder::setOutput(ExportFolder::Output::Print);
        int previewPages = -1;
        QTimer watch; // the export shows its progress before the preview
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            watch.stop();
            previewPages = preview->findChild<QPrintPreviewWidget *>()->pageCount();
            preview->grab().save(QDir::temp().filePath("talvoris-print-preview.png"));
            preview->reject();
        });
        watch.start();
        QTest::mouseClick(window.findChild<QPushButton *>("Command3"), Qt::LeftButton); // every teacher's timetable
        QCOMPARE(previewPages, 10);                                                     // three to a page
        QCOMPARE(QDir(exports.path()).entryList(QDir::Files).size(), 1);                // a print saves nothing
        QVERIFY(school.ui.messages.isEmpty());
        ExportFolder::setOutput(ExportFolder::Output::Word);
        QSettings().remove("exportFolder");
    }

    // A school whose week runs Sunday to Thursday, chosen in the settings
    // window: the grid's rows are renamed at once and a booking on the top
    // row is stored as a Sunday.
    void sundayWeekFromTheSettingsWindow()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        bool saved = false;
        QTimer::singleShot(0, this, [&] {
            auto *settings = qobject_cast<SettingsWindow *>(QApplication::activeModalWidget());
            if (!settings)
                return;
            auto *days = settings->findChild<QComboBox *>("SettingsFirstDay");
            days->setCurrentIndex(days->findData(int(SchoolWeek::FirstDay::Sunday)));
            settings->grab().save(QDir::temp().filePath("talvoris-settings.png"));
            QTest::mouseClick(settings->findChild<QPushButton *>("SettingsSave"), Qt::LeftButton);
            saved = true;
        });
        QTest::mouseClick(window.findChild<QPushButton *>("CommandSettings"), Qt::LeftButton);
        QVERIFY(saved);
        QStringList captions;
        for (int row = 0; row < 5; ++row)
            captions << window.findChild<QLabel *>(QStringLiteral("Label1_%1").arg(row))->text();
        QCOMPARE(captions, (QStringList{"الاحد", "الاثنين", "الثلاثاء", "الاربعاء", "الخميس"}));
        SchoolSettings::Values stored;
        QString error;
        QVERIFY(SchoolSettings::read(stored, &error));
        QCOMPARE(stored.firstDay, SchoolWeek::FirstDay::Sunday);
        window.grab().save(QDir::temp().filePath("talvoris-sunday-grid.png"));

        choose(window, "Combo1", Weeks::First);
        choose(window, "DataCombo1", Teachers::Mishal);
        choose(window, "DataCombo2", Teachers::Othman);
        auto *add = window.findChild<QPushButton *>("Command2");
        int booked = -1;
        for (int cell = 0; cell < WeekGrid::Periods && booked < 0; ++cell) {
            QTest::mouseClick(window.findChild<GridCellWidget *>(MainForm::cellName(cell)), Qt::LeftButton);
            if (add->isEnabled())
                booked = cell;
        }
        QVERIFY(booked >= 0);
        QCOMPARE(window.findChild<QLineEdit *>("Text3")->text(), QStringLiteral("الاحد"));
        QTest::mouseClick(add, Qt::LeftButton);
        QSqlQuery days(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        days.prepare(QStringLiteral("SELECT DISTINCT \"اليوم\" FROM zearah WHERE \"رقم_الحصة\" = ? AND \"الاسبوع\" = ? "
                                    "AND \"اسم_المعلم_المزار\" = ?"));
        days.addBindValue(booked);
        days.addBindValue(Weeks::First);
        days.addBindValue(Teachers::Mishal);
        QVERIFY(days.exec());
        QVERIFY(days.next());
        QCOMPARE(days.value(0).toString(), QStringLiteral("الاحد"));
        QVERIFY(!days.next());
    }

    // The term plan from its window: proposed, one visit kept, booked.
    void termPlanWindow()
    {
        School school;
        Planner &p = school.p();
        MainWindow window(p, school.ui);
        window.render();
        PlanWindow plan(p, school.ui);
        plan.show();
        plan.findChild<QSpinBox *>("PlanTimeLimit")->setValue(5);
        auto *last = plan.findChild<QComboBox *>("PlanLastWeek");
        last->setCurrentIndex(last->findText(Weeks::Fourth));
        // Cancelled while it solves: nothing shown, nothing written.
        const int untouched = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        QTimer::singleShot(0, &plan, [&plan] { plan.findChild<QProgressDialog *>()->cancel(); });
        QVERIFY(!plan.propose());
        auto *visits = plan.findChild<QTableWidget *>("PlanVisits");
        QCOMPARE(visits->rowCount(), 0);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), untouched);

        QVERIFY(plan.propose());
        QVERIFY(visits->rowCount() > 1);
        auto *figures = plan.findChild<QLabel *>("PlanFigures");
        QVERIFY(figures->text().contains(QStringLiteral("المعلمون الذين اكتملت")));
        plan.grab().save(QDir::temp().filePath("talvoris-plan.png"));
        // At a glance: rows enough to read the plan by, texts whole on hover,
        // buttons as wide as their words.
        const int rowsShown = visits->viewport()->height() / visits->rowHeight(0);
        QVERIFY2(rowsShown >= 6, qPrintable(QString::number(rowsShown)));
        QCOMPARE(visits->item(0, 8)->toolTip(), visits->item(0, 8)->text());
        // Every column in view, however narrow the window: no scrolling across.
        plan.resize(700, plan.height());
        QCoreApplication::processEvents();
        QCOMPARE(visits->horizontalHeader()->length(), visits->viewport()->width());
        QCOMPARE(visits->horizontalScrollBar()->maximum(), 0);
        for (const QPushButton *button : plan.findChildren<QPushButton *>())
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 16,
                     qPrintable(button->text()));
        const int before = countRows(VisitsDatabase::ConnectionName, "zearah", {});
        for (int row = 1; row < visits->rowCount(); ++row)
            visits->item(row, 0)->setCheckState(Qt::Unchecked);
        // The figures follow the ticks.
        QVERIFY2(figures->text().contains(QStringLiteral("الزيارات المقترحة: 1 من")), qPrintable(figures->text()));
        // Asked first: "no" books nothing and takes no backup.
        school.ui.answers << MessageAnswer::Cancel;
        QTest::mouseClick(plan.findChild<QPushButton *>("PlanApprove"), Qt::LeftButton);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before);
        QVERIFY(school.ui.messages.last().text.contains(QStringLiteral("زيارة واحدة")));
        QCOMPARE(Backups(school.folder.path()).list().size(), 0);
        QTest::mouseClick(plan.findChild<QPushButton *>("PlanApprove"), Qt::LeftButton);
        QCOMPARE(countRows(VisitsDatabase::ConnectionName, "zearah", {}), before + 1);
        QVERIFY(plan.booked());
        QVERIFY(!plan.findChild<QPushButton *>("PlanApprove")->isEnabled());
        // The way back: the backup taken before, named in the notice.
        const QVector<Backups::BackupInfo> backups = Backups(school.folder.path()).list();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(backups.first().bookings, before);
        QVERIFY2(school.ui.messages.last().text.contains(QFileInfo(backups.first().path).fileName()),
                 qPrintable(school.ui.messages.last().text));
    }

    // A question's buttons carry their words whole, with no icon beside them
    // (right to left, a style's icon pushed «إلغاء» over the button's edge).
    void questionButtonsHoldTheirWords()
    {
        // As a desktop's theme does (the offscreen platform gives no icons).
        struct ButtonsWithIcons : QProxyStyle
        {
            using QProxyStyle::QProxyStyle;
            int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                          QStyleHintReturn *returned) const override
            {
                return hint == SH_DialogButtonBox_ButtonsHaveIcons
                           ? 1
                           : QProxyStyle::styleHint(hint, option, widget, returned);
            }
        };
        const QString styleName = QApplication::style()->name();
        QApplication::setStyle(new ButtonsWithIcons(styleName));
        const auto restore = qScopeGuard([&] { QApplication::setStyle(styleName); });
        QtUserInterface ui(true);
        QStringList seen;
        QTimer::singleShot(0, [&seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (const QAbstractButton *button : box->buttons())
                if (button->icon().isNull()
                    && button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 16)
                    seen << button->text();
            box->reject();
        });
        QCOMPARE(Messages::ask(ui, QStringLiteral("هل تتابع؟")), false);
        seen.sort();
        QCOMPARE(seen, QStringList({QStringLiteral("إلغاء"), QStringLiteral("موافق")}));
    }

    // The week the school is in (or the next one) is at hand: the plan
    // starts there, Ctrl+T shows it, and a start opens there when the
    // school's setting says so.
    void theCurrentWeekIsAtHand()
    {
        School school;
        Planner &p = school.p();
        // Today's week as the third week of term 1, dated around today.
        const QDate today = CurrentWeek::schoolToday(QStringLiteral("Asia/Riyadh"));
        QVector<WeekRecord> weeks;
        WeeksStore store(VisitsDatabase::ConnectionName);
        QVERIFY(store.load(weeks));
        int third = -1;
        for (int i = 0; i < weeks.size(); ++i)
            if (WeekRules::sameTerm(weeks[i].term, "1") && weeks[i].name == Weeks::Third)
                third = i;
        QVERIFY(third >= 0);
        const std::optional<HijriDate> start = HijriCalendar::fromGregorian(today.addDays(-1));
        const std::optional<HijriDate> end = HijriCalendar::fromGregorian(today.addDays(3));
        QVERIFY(start && end);
        weeks[third].dates = {QString::number(start->day), QString::number(start->month), QString::number(start->year),
                              QString::number(end->day),   QString::number(end->month),   QString::number(end->year)};
        QVERIFY2(store.save(weeks), qPrintable(store.errorMessage()));
        PlanWindow plan(p, school.ui);
        QCOMPARE(plan.findChild<QComboBox *>("PlanFirstWeek")->currentText(), Weeks::Third);

        // Ctrl+T shows it from anywhere in the window.
        MainWindow window(p, school.ui);
        window.render();
        window.show();
        QApplication::setActiveWindow(&window);
        QCOMPARE(p.state.week.text, Weeks::First);
        QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(p.state.week.text, Weeks::Third);
        QCOMPARE(window.findChild<QComboBox *>("Combo1")->currentText(), Weeks::Third);
        // Today is the second day of that week: its row is marked, and only it.
        QCOMPARE(p.state.todayRow, 1);
        window.render();
        QVERIFY(window.findChild<QLabel *>("Label1_1")->font().underline());
        int marked = 0;
        for (QLabel *label : window.findChildren<QLabel *>())
            marked += label->font().underline() ? 1 : 0;
        QCOMPARE(marked, 1);
        choose(window, "Combo1", Weeks::First);
        QCOMPARE(p.state.todayRow, -1);

        // The open list shows each week's Hijri dates beside it, and the
        // Gregorian on hover; the mark beside the week box goes to today's week.
        p.reloadWeeks();
        window.render();
        auto *list = window.findChild<QComboBox *>("Combo1");
        const int at = list->findText(Weeks::Third);
        QVERIFY(list->itemData(at, ListNoteDelegate::NoteRole).toString().contains(QString::number(end->year)));
        QVERIFY2(list->itemData(at, Qt::ToolTipRole).toString().contains(today.addDays(-1).toString("yyyy/MM/dd")),
                 qPrintable(list->itemData(at, Qt::ToolTipRole).toString()));
        auto *mark = window.findChild<QToolButton *>("CurrentWeekButton");
        QVERIFY(mark);
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(p.state.week.text, Weeks::Third);
        list->showPopup();
        list->view()->window()->grab().save(QDir::temp().filePath("talvoris-week-list.png"));
        list->hidePopup();

        // A start opens at it when the school's setting says so; else at the
        // term's first week, as before.
        for (const bool atCurrent : {false, true}) {
            SchoolSettings::Values settings;
            QVERIFY(SchoolSettings::read(settings, nullptr));
            settings.openAtCurrentWeek = atCurrent;
            QVERIFY(SchoolSettings::write(settings, nullptr));
            Planner started(school.ui);
            started.lookups.build();
            QVERIFY(started.startUp());
            QCOMPARE(started.state.week.text, atCurrent ? Weeks::Third : Weeks::First);
        }
    }

    // Every pixel of a control answers a click on it: captions lying over
    // buttons and lists let the click through, and no control covers another.
    void everyPixelOfAControlAnswers()
    {
        School school;
        MainWindow window(school.p(), school.ui);
        window.render();
        window.show();
        QStringList covered;
        QWidget *form = window.form();
        for (QWidget *control : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!control->isVisible() || qobject_cast<QLabel *>(control))
                continue;
            const QRect box = control->geometry();
            for (int x = box.left() + 1; x < box.right(); x += 3)
                for (int y = box.top() + 1; y < box.bottom(); y += 3) {
                    QWidget *hit = form->childAt(QPoint(x, y));
                    if (hit && hit != control && !control->isAncestorOf(hit)) {
                        covered << control->objectName() + " under " + hit->objectName();
                        x = box.right(); // one report per control
                        break;
                    }
                }
        }
        QVERIFY2(covered.isEmpty(), qPrintable(covered.join(", ")));
    }

    // A second click on an export button while its export runs (the
    // progress dialog keeps events flowing) starts no export inside it.
    void exportClickedTwice()
    {
        struct Counted : DesktopDocumentSink
        {
            using DesktopDocumentSink::DesktopDocumentSink;
            int delivered = 0;
            void deliver(const Docx::Document &, const QString &) override { ++delivered; }
        };
        School school;
        MainWindow window(school.p(), school.ui);
        Counted sink(&window, school.ui);
        window.setDocumentSink(&sink);
        window.render();
        window.show();
        for (const char *name : {"Command3", "Command11", "Command12", "Command13"}) {
            auto *button = window.findChild<QPushButton *>(name);
            sink.delivered = 0;
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
            QTRY_COMPARE(sink.delivered, 1);
            QTest::qWait(50);
            QCOMPARE(sink.delivered, 1);
            QVERIFY(button->isEnabled());
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
