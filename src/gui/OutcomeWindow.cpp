/*
 * Lets the user record how a booked visit went: its status, date, reason, and a form for each
 * visitor. load() fills the editor object first and then builds the widgets from it. From then on
 * every change by the user goes straight into the editor, which holds the data that save() stores.
 * showState() reads the editor back to decide which fields are enabled and what the problem line
 * says. Closing passes through done(), which can refuse it while changes are unsaved.
 */
#include "gui/OutcomeWindow.h"

#include "gui/WindowLook.h"
#include "planning/Messages.h"
#include "planning/OutcomeTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A position in this array is also the index in the status box: build() fills the box in this
// order and the change handler turns the index back into a status.
const VisitStatus kStatuses[] = {VisitStatus::Planned, VisitStatus::Done, VisitStatus::Missed, VisitStatus::Postponed};
// None has to stay first. build() puts a dash at position 0 and takes the texts of the other
// reasons from position 1 on, so index and reason match only in that order.
const MissReason kReasons[] = {MissReason::None, MissReason::TeacherAbsent, MissReason::VisitorAbsent,
                               MissReason::SchoolActivity, MissReason::Other};
// The answers offered for an item, by position: none given, 1..4, does not
// apply.
const int kAnswers[] = {-1, 1, 2, 3, 4, NotApplicable};

QPlainTextEdit *shortText(QWidget *parent, const QString &accessibleName)
{
    auto *edit = new QPlainTextEdit(parent);
    // Tab moves on, as in every other field of the form.
    edit->setTabChangesFocus(true);
    // About three lines are visible; longer text scrolls inside the field, so three such fields
    // still fit under the items.
    edit->setMaximumHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
    edit->setAccessibleName(accessibleName);
    return edit;
}

} // namespace

// Only the look is set here. The window has no widgets until load() succeeds.
OutcomeWindow::OutcomeWindow(UserInterface &ui, QWidget *parent) : QDialog(parent), m_ui(ui), m_editor(ui)
{
    giveProgramLook(this, QStringLiteral("OutcomeWindow"), tr("نتيجة الزيارة"));
}

// Call once per window, before showing it: build() installs the layout and appends to m_tabs, so
// it is not meant to run twice. On false nothing has been built.
bool OutcomeWindow::load(const VisitKey &key)
{
    if (!m_editor.load(key))
        return false;
    build();
    return true;
}

void OutcomeWindow::build()
{
    const BookedVisit &visit = m_editor.visit();
    const VisitOutcome &outcome = m_editor.outcome();
    auto *layout = new QVBoxLayout(this);

    // The single arg() call replaces all seven places in one pass, so a name that itself contains
    // "%2" is shown as it is and not filled in again.
    m_summary = new QLabel(tr("زيارة %1 — الصف %2، %3 — %4 %5، %6، %7")
                               .arg(visit.key.visited, visit.className, visit.subject, visit.day, visit.date,
                                    visit.period, visit.key.week),
                           this);
    m_summary->setObjectName(QStringLiteral("OutcomeSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);

    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("OutcomeStatus"));
    for (VisitStatus status : kStatuses)
        m_status->addItem(OutcomeTable::statusText(status));
    // The position found is the box index, for example 3 for Postponed. Stored values are set
    // before the signals are connected further down, so filling the window does not write to the
    // editor.
    m_status->setCurrentIndex(
        int(std::find(std::begin(kStatuses), std::end(kStatuses), outcome.status) - std::begin(kStatuses)));
    auto *statusLabel = new QLabel(tr("الحالة"), this);
    statusLabel->setBuddy(m_status);
    form->addRow(statusLabel, m_status);

    m_date = new QLineEdit(outcome.doneDate, this);
    m_date->setObjectName(QStringLiteral("OutcomeDate"));
    m_date->setPlaceholderText(tr("سنة/شهر/يوم"));
    // Keeps the year, month and day in typing order, year first, inside a right-to-left window.
    m_date->setLayoutDirection(Qt::LeftToRight);
    m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(QStringLiteral("0000/00/00")) * 2);
    auto *dateLabel = new QLabel(tr("تاريخ التنفيذ"), this);
    dateLabel->setBuddy(m_date);
    form->addRow(dateLabel, m_date);

    m_reason = new QComboBox(this);
    m_reason->setObjectName(QStringLiteral("OutcomeReason"));
    m_reason->addItem(tr("—"));
    for (int i = 1; i < int(std::size(kReasons)); ++i)
        m_reason->addItem(OutcomeTable::reasonText(kReasons[i]));
    m_reason->setCurrentIndex(
        int(std::find(std::begin(kReasons), std::end(kReasons), outcome.reason) - std::begin(kReasons)));
    m_reasonNote = new QLineEdit(outcome.reasonNote, this);
    m_reasonNote->setObjectName(QStringLiteral("OutcomeReasonNote"));
    m_reasonNote->setAccessibleName(tr("ملاحظة على السبب"));
    m_reasonNote->setPlaceholderText(tr("ملاحظة على السبب"));
    m_reasonNote->setMinimumWidth(260);
    auto *reasonRow = new QHBoxLayout;
    reasonRow->addWidget(m_reason);
    reasonRow->addWidget(m_reasonNote, 1);
    auto *reasonLabel = new QLabel(tr("السبب"), this);
    reasonLabel->setBuddy(m_reason);
    form->addRow(reasonLabel, reasonRow);
    layout->addLayout(form);

    m_visitors = new QTabWidget(this);
    m_visitors->setObjectName(QStringLiteral("OutcomeVisitors"));
    // visitorPage() appends to m_tabs as it runs, so calling it in the order of the visitors is
    // what makes m_tabs[i] belong to outcome.visitors[i]. showState() relies on that.
    for (int i = 0; i < outcome.visitors.size(); ++i)
        m_visitors->addTab(visitorPage(i), outcome.visitors[i].visitor);
    if (outcome.visitors.isEmpty())
        m_visitors->addTab(new QLabel(tr("لا زائرين في هذا الحجز."), this), tr("الزائرون"));
    layout->addWidget(m_visitors, 1);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("OutcomeProblem"));
    m_problem->setStyleSheet(QStringLiteral("color: #b00020"));
    layout->addWidget(m_problem);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *saveButton = buttons->addButton(tr("حفظ"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("OutcomeSave"));
    saveButton->setDefault(true);
    buttons->addButton(tr("إلغاء"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("OutcomeCancel"));
    layout->addWidget(buttons);
    // Goes to save() and not directly to accept(), so a save that fails leaves the window open
    // with its contents.
    connect(buttons, &QDialogButtonBox::accepted, this, &OutcomeWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A new status may change the date and reason held by the editor, so both are read back.
    // Setting the date text emits no textEdited and stops there; a changed reason index does run
    // the reason handler, which hands the editor the same reason again.
    connect(m_status, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_editor.setStatus(kStatuses[std::clamp(index, 0, int(std::size(kStatuses)) - 1)]);
        m_date->setText(m_editor.outcome().doneDate);
        m_reason->setCurrentIndex(
            int(std::find(std::begin(kReasons), std::end(kReasons), m_editor.outcome().reason) - std::begin(kReasons)));
        showState();
    });
    connect(m_date, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_editor.setDoneDate(text);
        showState();
    });
    connect(m_reason, &QComboBox::currentIndexChanged, this, [this](int index) {
        m_editor.setReason(kReasons[std::clamp(index, 0, int(std::size(kReasons)) - 1)]);
        showState();
    });
    connect(m_reasonNote, &QLineEdit::textEdited, this, [this](const QString &text) { m_editor.setReasonNote(text); });
    // Must come after the tabs and the problem line exist, since it touches them all.
    showState();
    resize(620, 640);
    m_status->setFocus();
}

// Builds the page for the visitor at this zero-based position and records its widgets in m_tabs.
// The handlers keep the position, not a reference to the stored form, while object names count
// from 1. The returned scroll area has no parent yet; addTab() takes it over.
QWidget *OutcomeWindow::visitorPage(int visitor)
{
    const VisitorForm &stored = m_editor.outcome().visitors[visitor];
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    VisitorTab tab;

    tab.attended = new QCheckBox(tr("حضر %1 الزيارة").arg(stored.visitor), page);
    tab.attended->setObjectName(QStringLiteral("OutcomeAttended%1").arg(visitor + 1));
    tab.attended->setChecked(stored.attended);
    layout->addWidget(tab.attended);
    connect(tab.attended, &QCheckBox::toggled, this, [this, visitor](bool on) {
        m_editor.setAttended(visitor, on);
        showState();
    });

    auto *items = new QGroupBox(tr("بنود الملاحظة (1 ضعيف — 4 متميز)"), page);
    auto *itemForm = new QFormLayout(items);
    // The answers stay narrow; the items' words take the room.
    itemForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    const QVector<FormItem> &formItems = m_editor.items();
    for (int i = 0; i < formItems.size(); ++i) {
        const FormItem &item = formItems[i];
        auto *answer = new QComboBox(items);
        answer->setObjectName(QStringLiteral("OutcomeAnswer%1_%2").arg(visitor + 1).arg(i + 1));
        for (int value : kAnswers)
            answer->addItem(value < 0 ? tr("—") : OutcomeTable::answerText(value));
        // An item without a stored answer gives -1, which is position 0, the dash. A stored 3 is
        // found at position 3.
        const int given = stored.answers.value(item.id, -1);
        answer->setCurrentIndex(int(std::find(std::begin(kAnswers), std::end(kAnswers), given) - std::begin(kAnswers)));
        answer->setAccessibleName(item.text);
        answer->setMinimumWidth(110);
        // Answers are keyed by the item's id, not its row. The handler needs its own copy because
        // it outlives the loop.
        const int id = item.id;
        connect(answer, &QComboBox::currentIndexChanged, this,
                [this, visitor, id](int index) { m_editor.setAnswer(visitor, id, kAnswers[index]); });
        // A retired item keeps its answer box like the others; only its label marks it.
        auto *label = new QLabel(item.retired ? tr("%1 (بند موقوف)").arg(item.text) : item.text, items);
        label->setWordWrap(true);
        label->setBuddy(answer);
        itemForm->addRow(label, answer);
        tab.answers << answer;
    }
    layout->addWidget(items);

    auto *texts = new QFormLayout;
    tab.strengths = shortText(page, tr("نقاط القوة"));
    tab.strengths->setPlainText(stored.strengths);
    tab.recommendations = shortText(page, tr("التوصيات"));
    tab.recommendations->setPlainText(stored.recommendations);
    tab.note = shortText(page, tr("ملاحظة"));
    tab.note->setPlainText(stored.note);
    texts->addRow(tr("نقاط القوة"), tab.strengths);
    texts->addRow(tr("التوصيات"), tab.recommendations);
    texts->addRow(tr("ملاحظة"), tab.note);
    layout->addLayout(texts);
    // textChanged carries no text, so the handler reads the field itself. It captures the pointer
    // by value because tab is local to this method.
    connect(tab.strengths, &QPlainTextEdit::textChanged, this,
            [this, visitor, edit = tab.strengths] { m_editor.setStrengths(visitor, edit->toPlainText()); });
    connect(tab.recommendations, &QPlainTextEdit::textChanged, this,
            [this, visitor, edit = tab.recommendations] { m_editor.setRecommendations(visitor, edit->toPlainText()); });
    connect(tab.note, &QPlainTextEdit::textChanged, this,
            [this, visitor, edit = tab.note] { m_editor.setNote(visitor, edit->toPlainText()); });
    layout->addStretch();
    scroll->setWidget(page);
    // The list stores a copy, so this has to follow the last assignment to tab.
    m_tabs << tab;
    return scroll;
}

// Enables fields by the editor's state and never clears them, so what was entered stays visible
// when a status or attendance change greys it out. With status Done and the second of two visitors
// absent, the first page is fully open and the second offers only its attendance box.
void OutcomeWindow::showState()
{
    const VisitOutcome &outcome = m_editor.outcome();
    const bool done = outcome.status == VisitStatus::Done;
    m_date->setEnabled(done);
    m_reason->setEnabled(isOwed(outcome.status));
    m_reasonNote->setEnabled(isOwed(outcome.status));
    // Attendance and forms belong to a visit that took place; an absent
    // visitor has no form to fill.
    for (int i = 0; i < m_tabs.size(); ++i) {
        const VisitorTab &tab = m_tabs[i];
        tab.attended->setEnabled(done);
        const bool fills = done && outcome.visitors[i].attended;
        for (QComboBox *answer : tab.answers)
            answer->setEnabled(fills);
        for (QPlainTextEdit *edit : {tab.strengths, tab.recommendations, tab.note})
            edit->setEnabled(fills);
    }
    // Only informs: the save button stays enabled, and the editor decides in save() whether
    // storing succeeds.
    m_problem->setText(m_editor.problem());
}

void OutcomeWindow::save()
{
    // accept() ends in done() with Accepted, so the question about unsaved changes is not asked.
    if (m_editor.save())
        accept();
}

// The cancel button, Escape and the window's close button all arrive here as Rejected. Returning
// without calling the base class keeps the window open. The question appears only when the editor
// holds unsaved changes.
void OutcomeWindow::done(int result)
{
    if (result == QDialog::Rejected && m_editor.isModified()
        && !Messages::ask(m_ui, tr("لم تُحفظ التغييرات على نتيجة الزيارة. هل تغلق النافذة دون حفظها؟")))
        return;
    QDialog::done(result);
}
