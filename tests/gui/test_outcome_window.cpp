// The outcome window as a deputy head uses it: opened from a clicked visit,
// filled with the keyboard alone, and the grid marking the visit done.
#include "TestSupport.h"

#include "data/OutcomeQueries.h"
#include "gui/MainWindow.h"
#include "data/FormItems.h"
#include "documents/DocumentFile.h"
#include "documents/VisitForms.h"
#include "gui/OutcomeWindow.h"
#include "gui/SettingsWindow.h"
#include "gui/SuggestionsWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Identifies the one booking that nearly all the tests work on. It has to match a visit that
// School sets up, because its parts are also used singly: `visited` to choose the teacher and as a
// field expected in the PDF, `cell` as the index into the grid.
const VisitKey kVisit{"1", Weeks::First, 28, "0001", "معاذ حامد البلوي"};

// TALVORIS_SCREENSHOTS=DIR keeps a picture of the window for a look.
void keepPicture(QWidget *widget, const QString &name)
{
    // Unset or empty means no picture, but pending events are still processed, so a test runs the
    // same steps with or without the variable. A picture that can't be saved doesn't fail the
    // test.
    const QString folder = qEnvironmentVariable("TALVORIS_SCREENSHOTS");
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        widget->grab().save(QDir(folder).filePath(name));
}

// Sends the key to whichever widget has the focus, as a real keyboard would, so a wrong tab order
// shows up as a failure. Some widget must have the focus, so activate a window first.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

// Qt Test runs the private slots in order, with initTestCase once before the rest. Each test
// builds its own School and starts from fresh bookings: the last one expects the visit to be still
// planned although earlier ones save it as done or missed.
class OutcomeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setFont(QFont(QStringLiteral("Noto Sans Arabic"), 9));
        QApplication::setLayoutDirection(Qt::RightToLeft);
    }

    void recordedWithTheKeyboardAlone()
    {
        // Declared before the windows, so it is destroyed after them; they are built on its
        // planner and its ui.
        School school;
        MainWindow window(school.p(), school.ui);
        window.show();
        Planner &p = school.p();
        p.chooseTeacher(TeacherRole::Visited, kVisit.visited);
        p.selectCell(kVisit.cell);
        // The choices above change only the planner. Rendering carries them to the widgets, and
        // the button's state is checked after that.
        window.render();
        auto *button = window.findChild<QPushButton *>("CommandOutcome");
        QVERIFY(button && button->isEnabled());
        QCOMPARE(button->shortcut(), QKeySequence("Ctrl+5"));

        OutcomeWindow dialog(school.ui, &window);
        QVERIFY(dialog.load(p.clickedVisit()));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Without an active window no widget has the focus, and the next line would dereference
        // null.
        dialog.activateWindow();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OutcomeStatus"));
        press(Qt::Key_Down); // done
        auto *date = dialog.findChild<QLineEdit *>("OutcomeDate");
        QVERIFY(date->isEnabled());
        // The date is filled in without typing, and the same text is expected in the stored
        // outcome below.
        QCOMPARE(date->text(), QStringLiteral("1447/03/05"));
        // A reason belongs to a missed visit, so it stays closed for a done one.
        QVERIFY(!dialog.findChild<QComboBox *>("OutcomeReason")->isEnabled());

        // On through the fields to the first visitor's first item.
        for (int step = 0; step < 12 && QApplication::focusWidget()->objectName() != "OutcomeAnswer1_1"; ++step)
            press(Qt::Key_Tab);
        // The loop gives up after 12 tabs, so a field that can't be reached fails here instead of
        // looping forever.
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("OutcomeAnswer1_1"));
        // Typing the digit picks the matching entry of the combo box. It comes back below as
        // answer 4 under key 1.
        QTest::keyClicks(QApplication::focusWidget(), "4");
        QCOMPARE(qobject_cast<QComboBox *>(QApplication::focusWidget())->currentText(), QStringLiteral("4"));
        // The second visitor's tab, by Ctrl+Tab on the tabs.
        auto *tabs = dialog.findChild<QTabWidget *>("OutcomeVisitors");
        QCOMPARE(tabs->count(), 2);
        keepPicture(&dialog, "outcome-window.png");
        press(Qt::Key_Return); // the default button: save
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        VisitOutcome stored;
        BookedVisit visit;
        bool found = false;
        // The return value tells whether the query worked, `found` whether the booking exists;
        // both are needed before `visit` can be used.
        QVERIFY(OutcomeQueries::bookedVisit(kVisit, visit, found, nullptr) && found);
        QVERIFY(OutcomeQueries::read(visit, stored, nullptr));
        QCOMPARE(stored.status, VisitStatus::Done);
        QCOMPARE(stored.doneDate, QStringLiteral("1447/03/05"));
        QCOMPARE(stored.visitors[0].answers.value(1), 4);

        // The dialog saved straight to the store, so the planner has to be told before the grid
        // can show the new status.
        p.bookingsChanged(false);
        window.render();
        keepPicture(&window, "outcome-main-window.png");
        QVERIFY(lookOf(p.state.grid.cells[kVisit.cell]).text.contains("تمت الزيارة"));
    }

    // The form's items in the settings: renamed in place, one retired, one
    // added and moved first; an empty item is refused.
    void formItemsEditedInTheSettings()
    {
        QTemporaryDir exports;
        QSettings().setValue("exportFolder", exports.path());
        School school;
        {
            // The inner block destroys the window before the items are read back, so the checks
            // below see what was stored and not what the widgets held.
            SettingsWindow settings(school.ui);
            QVERIFY(settings.isReady());
            settings.show();
            QVERIFY(QTest::qWaitForWindowExposed(&settings));
            auto *items = settings.findChild<QListWidget *>("SettingsFormItems");
            QCOMPARE(items->count(), 7);
            items->item(0)->setText("التخطيط للدرس");
            // Clearing the check mark is how an item is retired. It stays in the list, so eight
            // items are stored: the seven from the start and the new one.
            items->item(1)->setCheckState(Qt::Unchecked);
            QTest::mouseClick(settings.findChild<QPushButton *>("SettingsFormItemAdd"), Qt::LeftButton);
            auto *save = settings.findChild<QPushButton *>("SettingsSave");
            QVERIFY(!save->isEnabled()); // the new item has no text yet
            items->item(7)->setText("الوسائل التعليمية");
            QVERIFY(save->isEnabled());
            // The new item is at row 7, so seven moves bring it to row 0. That works only while
            // the moved item stays the current one, as checked next. The old rows 0 and 1 end up
            // at 1 and 2, where they are looked up below.
            for (int step = 0; step < 7; ++step)
                QTest::mouseClick(settings.findChild<QPushButton *>("SettingsFormItemUp"), Qt::LeftButton);
            QCOMPARE(items->currentRow(), 0);
            settings.findChild<QTabWidget *>("SettingsPages")->setCurrentIndex(1);
            keepPicture(&settings, "settings-form-items.png");
            QTest::mouseClick(save, Qt::LeftButton);
        }
        QVector<FormItem> stored;
        QVERIFY(FormItems::read(stored, nullptr));
        QCOMPARE(stored.size(), 8);
        QCOMPARE(stored[0].text, QStringLiteral("الوسائل التعليمية"));
        QCOMPARE(stored[1].text, QStringLiteral("التخطيط للدرس"));
        // The renamed item keeps its id although its text and position changed. Answers are looked
        // up by number, as in the keyboard test, so a new id would cut old answers off from their
        // item.
        QCOMPARE(stored[1].id, 1);
        QVERIFY(stored[2].retired);
        QSettings().remove("exportFolder");
    }

    // The printed form as PDF: every field read back from the file.
    void printedFormReadsBackFromThePdf()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (Debian poppler-utils) is not installed");
        School school;
        // The editor fills and saves the outcome without a window, so this test depends only on
        // the form and its export.
        OutcomeEditor editor(school.ui);
        QVERIFY(editor.load(kVisit));
        editor.setStatus(VisitStatus::Done);
        editor.setStrengths(0, QStringLiteral("تنويع الأنشطة"));
        editor.setRecommendations(0, QStringLiteral("ضبط وقت الحصة"));
        QVERIFY(editor.save());
        Docx::Document document;
        int forms = 0;
        QString error;
        QVERIFY(VisitForms::build({"1", Weeks::First, "0001", "مدرسة الاختبار", -1}, document, &forms, &error));
        const QString path = school.folder.filePath("forms.pdf");
        QVERIFY2(saveDocument(document, path, DocumentFormat::Pdf, &error), qPrintable(error));
        QProcess text;
        // The dash makes pdftotext write to standard output, which is read below.
        text.start("pdftotext", {path, "-"});
        QVERIFY(text.waitForFinished(30000));
        // Without blanks and direction marks; presentation forms as letters.
        const auto plain = [](QString words) {
            // Compatibility normalization turns Arabic presentation forms from the PDF back into
            // ordinary letters. Removing all white space makes line breaks and word gaps
            // irrelevant. The expected fields go through the same steps, otherwise a field of two
            // words would never match.
            return words.normalized(QString::NormalizationForm_KC)
                .remove(QRegularExpression(QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]")));
        };
        const QString read = plain(QString::fromUtf8(text.readAllStandardOutput()));
        // The fields mix what the editor was given with what comes from the booking. The two dates
        // are the same day in the Hijri and Gregorian calendars.
        for (const QString &field :
             {QStringLiteral("نموذج زيارة صفية"), QStringLiteral("مدرسة الاختبار"), kVisit.visited,
              QStringLiteral("عبدالمجيد حسن المري"), QStringLiteral("الثالث"), QStringLiteral("اللغة العربية"),
              QStringLiteral("الحصة الخامسة"), QStringLiteral("1447/03/05"), QStringLiteral("2025/08/28"),
              QStringLiteral("تنويع الأنشطة"), QStringLiteral("ضبط وقت الحصة"), QStringLiteral("غلق الدرس"),
              QStringLiteral("وكيل المدرسة")})
            QVERIFY2(read.contains(plain(field)), qPrintable(field));
    }

    // A missed visit offered again in the suggestions panel: the lessons of
    // a later week where its visitors are free, and one button that puts
    // them in the visitor lists with the lesson selected.
    void missedVisitBookedAgainFromTheSuggestions()
    {
        School school;
        OutcomeEditor editor(school.ui);
        QVERIFY(editor.load(kVisit));
        editor.setStatus(VisitStatus::Missed);
        editor.setReason(MissReason::VisitorAbsent);
        // Saved before the planner picks a week, so the missed visit is already stored when the
        // panel looks for suggestions.
        QVERIFY(editor.save());
        Planner &p = school.p();
        p.chooseWeek(Weeks::Third);
        p.chooseTeacher(TeacherRole::Visited, kVisit.visited);
        SuggestionsWindow panel(p);
        // Runs each step at once in the calling thread, so its effects are in place when the click
        // below returns.
        panel.runInMainWindow = [](const std::function<void()> &step) { step(); };
        panel.show();
        panel.refresh();
        auto *list = panel.findChild<QTreeWidget *>("SuggestionsList");
        // Takes the first row whose third column has text, the mark of a lesson offered for the
        // missed visit. If there is none, it stays -1 and the check after the loop fails.
        int offered = -1;
        for (int row = 0; row < list->topLevelItemCount() && offered < 0; ++row)
            if (!list->topLevelItem(row)->text(2).isEmpty())
                offered = row;
        QVERIFY(offered >= 0);
        // The column names the week of the missed visit, the first, although the planner now shows
        // the third.
        QVERIFY(list->topLevelItem(offered)->text(2).startsWith(Weeks::First));
        list->setCurrentItem(list->topLevelItem(offered));
        auto *fill = panel.findChild<QPushButton *>("SuggestFillOwed");
        QVERIFY(fill->isEnabled());
        keepPicture(&panel, "suggestions-owed.png");
        QTest::mouseClick(fill, Qt::LeftButton);
        QCOMPARE(p.state.visitors[0].name(), QStringLiteral("عبدالمجيد حسن المري"));
        QCOMPARE(p.state.visitors[1].name(), QStringLiteral("صالح زايد الأحمدي"));
        // The command is open only if the button selected the lesson as well as filling both
        // visitor lists.
        QVERIFY(p.state.commands.addVisit);
    }

    void closingWithChangesAsksFirst()
    {
        School school;
        OutcomeWindow dialog(school.ui);
        QVERIFY(dialog.load(kVisit));
        dialog.show();
        // Changing the status without saving is what makes closing ask.
        dialog.findChild<QComboBox *>("OutcomeStatus")->setCurrentIndex(2); // missed
        // One answer is queued, for the first question: Cancel keeps the window open.
        school.ui.answers = {MessageAnswer::Cancel};
        dialog.reject();
        QCOMPARE(school.ui.messages.size(), 1);
        QVERIFY(dialog.isVisible());
        dialog.reject(); // asked again, answered yes
        QCOMPARE(school.ui.messages.size(), 2);
        QVERIFY(!dialog.isVisible());
        BookedVisit visit;
        bool found = false;
        VisitOutcome stored;
        QVERIFY(OutcomeQueries::bookedVisit(kVisit, visit, found, nullptr));
        QVERIFY(OutcomeQueries::read(visit, stored, nullptr));
        // Closing after the second question discards the change, so the store still holds the
        // visit as planned.
        QCOMPARE(stored.status, VisitStatus::Planned);
    }
};

// Creates the QApplication the widgets need and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(OutcomeWindowTest)
#include "test_outcome_window.moc"
