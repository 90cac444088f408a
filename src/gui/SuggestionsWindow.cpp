/*
 * Suggests visitors for the teacher chosen in the Planner and carries a choice back into it.
 * refresh shows one of two lists: the candidates for the lesson in m_cell, or, when there is none,
 * the teacher's lessons with the number of teachers free in each. It fills m_ranked or m_lessons
 * to match, and a tree row is an index into the one that is filled. The fill methods copy what
 * they need from these and change the Planner inside runInMainWindow; while that is not set, they
 * do nothing.
 */
#include "gui/SuggestionsWindow.h"

#include "gui/WindowLook.h"

#include "data/FastRows.h"
#include "data/VisitsDatabase.h"
#include "data/Vocabulary.h"
#include "planning/Planner.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The visitor lists, first to third.
constexpr TeacherRole kVisitorRoles[] = {TeacherRole::FirstVisitor, TeacherRole::SecondVisitor,
                                         TeacherRole::ThirdVisitor};

// periodOf counts from 1 while the captions are a list from 0, so period 3 reads caption 2. A day
// or period past the end of its list gives an empty part, and the comma remains.
QString cellInWords(int cell, SchoolWeek::FirstDay firstDay)
{
    const int day = WeekGrid::dayOf(cell), period = WeekGrid::periodOf(cell) - 1;
    const QStringList days = SchoolWeek::shownDayNames(firstDay);
    const QStringList &periods = Vocabulary::periodCaptions();
    return (day < days.size() ? days[day] : QString()) + QStringLiteral("، ")
           + (period < periods.size() ? periods[period] : QString());
}

} // namespace

SuggestionsWindow::SuggestionsWindow(Planner &planner, QWidget *parent)
    : QWidget(parent, Qt::Window), m_planner(planner)
{
    giveProgramLook(this, QStringLiteral("SuggestionsWindow"), tr("اقتراح الزوار"));
    resize(860, 560);
    closeOnEscape(this);
    auto *layout = new QVBoxLayout(this);
    m_caption = new QLabel(this);
    m_caption->setWordWrap(true);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("SuggestionsList"));
    m_list->setRootIsDecorated(false);
    m_list->setAlternatingRowColors(true);
    m_fillFirst = new QPushButton(tr("ضعه في أول قائمة زائر فارغة"), this);
    m_fillFirst->setObjectName(QStringLiteral("SuggestFillFirst"));
    m_fillAll = new QPushButton(tr("املأ الزوار الثلاثة بأفضل ثلاثة"), this);
    m_fillAll->setObjectName(QStringLiteral("SuggestFillAll"));
    m_fillAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+Return")));
    // The tooltip takes the key's name from the shortcut itself, so changing the shortcut changes
    // the tooltip too.
    m_fillAll->setToolTip(m_fillAll->text() + QStringLiteral(" (")
                          + m_fillAll->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    m_fillOwed = new QPushButton(tr("احجز الزيارة المستحقة بزوارها"), this);
    m_fillOwed->setObjectName(QStringLiteral("SuggestFillOwed"));
    m_fillOwed->setToolTip(tr("يضع زوار الزيارة التي لم تتم في قوائم الزوار، ويحدد الحصة المختارة"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_fillFirst);
    buttons->addWidget(m_fillAll);
    buttons->addWidget(m_fillOwed);
    buttons->addStretch();
    layout->addWidget(m_caption);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_fillFirst, &QPushButton::clicked, this, &SuggestionsWindow::fillFirstEmpty);
    connect(m_fillAll, &QPushButton::clicked, this, &SuggestionsWindow::fillAll);
    connect(m_fillOwed, &QPushButton::clicked, this, &SuggestionsWindow::fillOwed);
    // Without a current item the row is -1, and while candidates are shown m_lessons is empty;
    // both switch the button off. It is on only for a lesson at which some owed visit's visitors
    // are free.
    connect(m_list, &QTreeWidget::currentItemChanged, this, [this] {
        const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
        m_fillOwed->setEnabled(row >= 0 && row < m_lessons.size()
                               && !m_suggestions.owedVisitsFreeAt(m_lessons[row]).isEmpty());
    });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        const int row = m_list->indexOfTopLevelItem(item);
        // Whether m_lessons holds anything tells which list is shown. In the candidate list a
        // double click does the same as the first button.
        if (!m_lessons.isEmpty()) {
            // A lesson of the list: select it in the grid, as a click does.
            if (row >= 0 && row < m_lessons.size() && runInMainWindow)
                runInMainWindow([this, cell = m_lessons[row]] { m_planner.selectCell(cell); });
        } else {
            fillFirstEmpty();
        }
    });
}

void SuggestionsWindow::refresh()
{
    // The tree and both vectors are emptied together, before any early return, so no row is left
    // pointing at an entry that is gone.
    m_list->clear();
    m_ranked.clear();
    m_lessons.clear();
    const PlanningState &state = m_planner.state;
    const bool ready = state.teacherView() && !m_planner.visitedTeacher().isEmpty();
    if (!ready) {
        m_caption->setText(tr("اختر المعلم المزار والأسبوع لتظهر الاقتراحات."));
        m_fillFirst->setEnabled(false);
        m_fillAll->setEnabled(false);
        m_fillOwed->setEnabled(false);
        return;
    }
    // The separator keeps neighbouring parts distinct: without it \"1\" and \"12\" would join to
    // the same text as \"11\" and \"2\".
    const QString context = QStringList{m_planner.term(), m_planner.week(), m_planner.timetableKey(),
                                        QString::number(state.visited.list.shownIndex())}
                                .join(QChar(0x1f));
    // The main window repaints on every click: read again only when the
    // choice, the reserve rule or the bookings changed.
    const QString loadKey = context + QChar(0x1f) + QString::number(state.reservePeriodsFree) + QChar(0x1f)
                            + changeMark(VisitsDatabase::ConnectionName);
    if (loadKey != m_loadedFor) {
        QString error;
        // Forgotten before the attempt, so after a failed load the next refresh tries again and
        // does not take the old data for current.
        m_loadedFor.clear();
        if (!m_suggestions.load(VisitorSuggestions::shownOn(state), m_planner.lookups, &error)) {
            m_caption->setText(tr("تعذرت قراءة الجدول أو الحجوزات: %1").arg(error));
            m_fillFirst->setEnabled(false);
            m_fillAll->setEnabled(false);
            m_fillOwed->setEnabled(false);
            return;
        }
        m_loadedFor = loadKey;
    }
    // A remembered lesson belongs to one teacher, week and timetable; once any part of the context
    // differs, it is dropped.
    if (context != m_context)
        m_cell = -1;
    m_context = context;
    // With nothing selected in the grid the remembered lesson stays, so its candidates remain on
    // view. Selecting lesson cell 12 sets 12, losing the selection keeps 12, and selecting a cell
    // that is not a lesson gives -1 and brings back the list of lessons.
    if (state.cellSelected)
        m_cell = state.grid.cells[state.selectedCell].status == SlotStatus::Lesson ? state.selectedCell : -1;
    const int cell = m_cell;
    if (cell >= 0) {
        m_ranked = m_suggestions.candidates(cell);
        m_caption->setText(
            tr("من يمكنه زيارة %1 في %2: %3، الأنسب أولا.")
                .arg(m_planner.visitedTeacher(), cellInWords(cell, m_planner.lookups.firstDay))
                .arg(m_ranked.isEmpty() ? tr("لا أحد متاح") : tr("عدد المتاحين %1").arg(m_ranked.size())));
        m_list->setHeaderLabels({tr("المعلم"), tr("التخصص"), tr("لماذا")});
        // Rows are added in the order of m_ranked and the tree is not sorted, which is what lets a
        // row number serve as an index.
        for (const VisitorSuggestions::Candidate &candidate : m_ranked)
            new QTreeWidgetItem(m_list,
                                {candidate.name, candidate.specialty, candidate.reasons.join(QStringLiteral("، "))});
        // The best candidate is made current so that the first button works without a click in the
        // list.
        if (!m_ranked.isEmpty())
            m_list->setCurrentItem(m_list->topLevelItem(0));
    } else {
        m_lessons = m_suggestions.visitedLessons();
        QString caption = tr("حصص %1 هذا الأسبوع وعدد المعلمين المتاحين في كل منها. "
                             "انقر حصة في الجدول (أو انقرها هنا نقرا مزدوجا) لترى من يزورها.")
                              .arg(m_planner.visitedTeacher());
        const QVector<VisitorSuggestions::OwedVisit> &owed = m_suggestions.owedVisits();
        if (!owed.isEmpty()) {
            QStringList weeks;
            for (const VisitorSuggestions::OwedVisit &visit : owed)
                weeks << visit.week;
            caption += QLatin1Char('\n')
                       + tr("له زيارات لم تتم أو أُجّلت (%1): الحصص التي يتاح فيها زوارها مذكورة في العمود الأخير.")
                             .arg(weeks.join(tr("، ")));
        }
        m_caption->setText(caption);
        m_list->setHeaderLabels({tr("الحصة"), tr("المتاحون"), tr("زيارة مستحقة يتاح زوارها")});
        // One row for each lesson, in the order of m_lessons, as the row lookups expect. The last
        // column names each owed visit whose visitors are free at that lesson, and stays empty
        // when there is none.
        for (int lesson : std::as_const(m_lessons)) {
            QStringList owedHere;
            for (const VisitorSuggestions::OwedVisit &visit : m_suggestions.owedVisitsFreeAt(lesson))
                owedHere << tr("%1 (%2)").arg(visit.week, visit.visitors.join(tr("، ")));
            new QTreeWidgetItem(m_list, {cellInWords(lesson, m_planner.lookups.firstDay),
                                         QString::number(m_suggestions.freeCount(lesson)), owedHere.join(tr("؛ "))});
        }
    }
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);
    // m_ranked is empty both when lessons are listed and when nobody is free, so these two buttons
    // need no separate test for the kind of list.
    m_fillFirst->setEnabled(!m_ranked.isEmpty());
    m_fillAll->setEnabled(!m_ranked.isEmpty());
    // The row is -1 while no lesson is current, which keeps the button off until one is picked.
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    m_fillOwed->setEnabled(row >= 0 && row < m_lessons.size()
                           && !m_suggestions.owedVisitsFreeAt(m_lessons[row]).isEmpty());
}

// Puts the current candidate into one visitor list and leaves the filled ones as they are: with
// only the first list taken, it goes into the second. When all three are taken no list changes,
// but the lesson is still selected.
void SuggestionsWindow::fillFirstEmpty()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_ranked.size() || !runInMainWindow)
        return;
    // Index and cell are copied into the function because a refresh clears m_ranked and may change
    // m_cell.
    runInMainWindow([this, index = m_ranked[row].index, cell = m_cell] {
        // Into the first visitor list that is empty, as if chosen there.
        for (int visitor = 0; visitor < 3; ++visitor) {
            if (m_planner.state.visitors[visitor].name().isEmpty()) {
                m_planner.chooseTeacherEntry(kVisitorRoles[visitor], index);
                break;
            }
        }
        m_planner.selectCell(cell); // the lesson stays the one the booking commands act on
    });
}

void SuggestionsWindow::fillOwed()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_lessons.size() || !runInMainWindow)
        return;
    // When several owed visits fit this lesson, the first one is used.
    const QVector<VisitorSuggestions::OwedVisit> owed = m_suggestions.owedVisitsFreeAt(m_lessons[row]);
    if (owed.isEmpty())
        return;
    // The owed visit's visitors into the visitor lists, the others emptied,
    // and the lesson selected: «اضافة الى الزيارات» books it.
    runInMainWindow([this, visitors = owed.first().visitors, cell = m_lessons[row]] {
        // Runs over all three lists on purpose: value gives an empty name past the end, so a visit
        // with two visitors clears the third list.
        for (int visitor = 0; visitor < 3; ++visitor)
            m_planner.chooseTeacher(kVisitorRoles[visitor], visitors.value(visitor));
        m_planner.selectCell(cell);
    });
}

// Gives the three visitor lists the best candidates in order, replacing whoever is there. With
// only two candidates the third list keeps its visitor, unlike in fillOwed, which empties it.
void SuggestionsWindow::fillAll()
{
    if (!runInMainWindow || m_ranked.isEmpty())
        return;
    // The whole ranking is copied, since a refresh while the lists are being set would clear
    // m_ranked under the loop. m_cell is a real lesson here, because refresh fills m_ranked only
    // when it is not negative.
    runInMainWindow([this, ranked = m_ranked, cell = m_cell] {
        for (int visitor = 0; visitor < 3 && visitor < ranked.size(); ++visitor)
            m_planner.chooseTeacherEntry(kVisitorRoles[visitor], ranked[visitor].index);
        m_planner.selectCell(cell);
    });
}
