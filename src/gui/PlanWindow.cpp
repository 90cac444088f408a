#include "gui/PlanWindow.h"
#include "data/LineBreaks.h"

#include "gui/FittedColumns.h"
#include "gui/WindowLook.h"
#include "data/Schema.h"
#include "data/ArabicCount.h"
#include "data/TextDirection.h"
#include "planning/Messages.h"
#include "planning/SafetyBackup.h"
#include "planning/PlanFigures.h"
#include "planning/Planner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QSpinBox *spinBox(int low, int high, int value, const char *name, QWidget *parent)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

// The week a plan starts from by default: the one the school is in, or the
// next; visits dated in weeks gone by would be of no use.
int firstWeekToPlan(const Planner &planner)
{
    return std::max(0, int(planner.state.week.items.indexOf(planner.currentWeek())));
}

} // namespace

PlanWindow::PlanWindow(Planner &planner, UserInterface &ui, QWidget *parent)
    : QDialog(parent), m_planner(planner), m_ui(ui)
{
    giveProgramLook(this, QStringLiteral("PlanWindow"), tr("خطة الزيارات المقترحة"));
    // Tall enough for a dozen proposed visits, within the screen.
    QSize size(1100, 860);
    if (const QScreen *screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 48));
    resize(size);

    const QStringList weeks = planner.state.week.items;
    m_firstWeek = new QComboBox(this);
    m_firstWeek->setObjectName("PlanFirstWeek");
    m_firstWeek->addItems(weeks);
    m_firstWeek->setCurrentIndex(firstWeekToPlan(planner));
    m_lastWeek = new QComboBox(this);
    m_lastWeek->setObjectName("PlanLastWeek");
    m_lastWeek->addItems(weeks);
    m_lastWeek->setCurrentIndex(int(weeks.size()) - 1);
    m_visitsPerTeacher = spinBox(1, 20, 1, "PlanVisitsPerTeacher", this);
    m_visitors = spinBox(1, 3, 2, "PlanVisitors", this);
    m_perWeek = spinBox(1, 20, 1, "PlanMaxPerWeek", this);
    m_timeLimit = spinBox(1, 600, 20, "PlanTimeLimit", this);
    m_timeLimit->setSuffix(tr(" ث"));
    m_specialty = new QComboBox(this);
    m_specialty->setObjectName("PlanSpecialty");
    m_specialty->addItem(tr("من تخصصه إن أمكن"), int(PlanProblem::Specialty::Preferred));
    m_specialty->addItem(tr("من تخصصه فقط"), int(PlanProblem::Specialty::Required));
    m_specialty->addItem(tr("أي تخصص"), int(PlanProblem::Specialty::Ignored));
    m_reserveFree = new QCheckBox(tr("حصص الاحتياط وقت فراغ"), this);
    m_reserveFree->setChecked(planner.state.reservePeriodsFree);
    m_countMissed = new QCheckBox(tr("الزيارة التي لم تتم تُحتسب كأنها تمت"), this);
    m_countMissed->setObjectName("PlanCountMissed");
    m_countMissed->setToolTip(tr("دون هذا تُقترح للمعلم زيارة بدل كل زيارة سُجّلت أنها لم تتم أو أُجّلت"));

    // The conditions in two columns under the weeks: on a laptop's screen
    // at 125 % or 150 % one column of eight left the proposed visits a row.
    auto *range = new QHBoxLayout;
    range->addWidget(m_firstWeek, 1);
    range->addWidget(new QLabel(tr("إلى"), this));
    range->addWidget(m_lastWeek, 1);
    auto *conditions = new QGridLayout;
    auto addCondition = [&](int row, int column, const QString &label, QWidget *field) {
        if (!label.isEmpty())
            conditions->addWidget(new QLabel(label, this), row, 2 * column);
        // A number keeps its box's width, not the column's.
        conditions->addWidget(field, row, 2 * column + 1,
                              qobject_cast<QSpinBox *>(field) ? Qt::AlignLeading : Qt::Alignment());
    };
    conditions->addWidget(new QLabel(tr("الأسابيع (الفصل %1)").arg(planner.term()), this), 0, 0);
    conditions->addLayout(range, 0, 1, 1, 3);
    addCondition(1, 0, tr("زيارات كل معلم في الفصل"), m_visitsPerTeacher);
    addCondition(2, 0, tr("زوار كل زيارة"), m_visitors);
    addCondition(3, 0, tr("أقصى زيارات يقوم بها معلم في الأسبوع"), m_perWeek);
    addCondition(1, 1, tr("الزوار"), m_specialty);
    addCondition(2, 1, tr("وقت الحل"), m_timeLimit);
    addCondition(3, 1, QString(), m_reserveFree);
    addCondition(4, 1, QString(), m_countMissed);
    conditions->setRowStretch(5, 1);

    m_exclusions = new QTreeWidget(this);
    m_exclusions->setObjectName("PlanExclusions");
    m_exclusions->setHeaderLabels({tr("المعلم"), tr("لا يزار"), tr("لا يزور")});
    m_exclusions->setRootIsDecorated(false);
    for (const QString &name : planner.state.visited.list.names) {
        auto *item = new QTreeWidgetItem(m_exclusions, {name, QString(), QString()});
        item->setToolTip(0, name); // whole, where the column cuts it short
        item->setCheckState(1, Qt::Unchecked);
        item->setCheckState(2, Qt::Unchecked);
    }
    // The names take what the conditions leave; the boxes their headers' width.
    m_exclusions->header()->setStretchLastSection(false);
    m_exclusions->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_exclusions->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_exclusions->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // As tall as the conditions beside it, however many teachers: it scrolls.
    m_exclusions->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    m_exclusions->setMinimumHeight(m_exclusions->fontMetrics().lineSpacing() * 5);

    m_visits = rowPickingTable({tr("اعتماد"), tr("الأسبوع"), tr("اليوم"), tr("التاريخ"), tr("الحصة"), tr("الصف"),
                                tr("المادة"), tr("المعلم المزار"), tr("الزوار")},
                               this);
    m_visits->setObjectName("PlanVisits");
    m_visitColumns = new FittedColumns(m_visits);
    m_figures = new QLabel(this);
    m_figures->setObjectName("PlanFigures");
    m_figures->setWordWrap(true);
    // The figures two to a line, the solver's verdict under them: three
    // lines, so that the proposed visits keep the height.
    m_figures->setTextFormat(Qt::RichText);
    m_figures->setMinimumHeight(m_figures->fontMetrics().lineSpacing() * 3 + 16);

    auto *top = new QHBoxLayout;
    top->addLayout(conditions);
    top->addWidget(m_exclusions, 1);

    m_propose = new QPushButton(tr("اقتراح"), this);
    m_propose->setObjectName("PlanPropose");
    m_approve = new QPushButton(tr("اعتماد"), this);
    m_approve->setObjectName("PlanApprove");
    m_approve->setEnabled(false);
    auto *close = new QPushButton(tr("إغلاق"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_propose);
    buttons->addWidget(m_approve);
    buttons->addStretch(1);
    buttons->addWidget(close);

    // The conditions above the proposed visits, the border between them
    // movable: on a short screen the conditions scroll rather than leave
    // the visits a row (the first split is made in showEvent).
    m_conditionsArea = new QScrollArea(this);
    m_conditionsArea->setFrameShape(QFrame::NoFrame);
    m_conditionsArea->setWidgetResizable(true);
    auto *conditionsWidget = new QWidget;
    conditionsWidget->setLayout(top);
    m_conditionsArea->setWidget(conditionsWidget);
    m_split = new QSplitter(Qt::Vertical, this);
    m_split->addWidget(m_conditionsArea);
    m_split->addWidget(m_visits);
    m_split->setChildrenCollapsible(false);
    m_split->setStretchFactor(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_split, 1);
    layout->addWidget(m_figures);
    layout->addLayout(buttons);
    fitButtonTexts(this);

    connect(m_propose, &QPushButton::clicked, this, [this] { propose(); });
    connect(m_approve, &QPushButton::clicked, this, &PlanWindow::approve);
    connect(m_visits, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == 0)
            showFigures();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void PlanWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_splitMade)
        splitFor(2); // the conditions come first: nothing is proposed yet
    m_splitMade = true;
}

void PlanWindow::splitFor(int visitRows)
{
    // The conditions whole where the window has room for them and that
    // many proposed visits; else the visits get their rows first.
    const int all = m_split->height() - m_split->handleWidth();
    const int conditions = m_conditionsArea->widget()->sizeHint().height();
    const int visits = m_visits->horizontalHeader()->sizeHint().height()
                       + visitRows * m_visits->verticalHeader()->defaultSectionSize();
    const int shortest = m_conditionsArea->minimumSizeHint().height();
    const int top = std::max(shortest, std::min(conditions, all - visits));
    m_split->setSizes({top, std::max(0, all - top)});
}

PlanProblem::Request PlanWindow::request() const
{
    PlanProblem::Request request;
    request.term = m_planner.term();
    request.timetableKey = m_planner.timetableKey();
    request.firstWeek = m_firstWeek->currentText();
    request.lastWeek = m_lastWeek->currentText();
    request.visitsPerTeacher = m_visitsPerTeacher->value();
    request.visitorsPerVisit = m_visitors->value();
    request.maxVisitsPerWeek = m_perWeek->value();
    request.specialty = PlanProblem::Specialty(m_specialty->currentData().toInt());
    request.reservePeriodsFree = m_reserveFree->isChecked();
    request.missedCountAsReceived = m_countMissed->isChecked();
    request.administrator = m_planner.state.administrator.text;
    for (int i = 0; i < m_exclusions->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = m_exclusions->topLevelItem(i);
        if (item->checkState(1) == Qt::Checked)
            request.notVisited.insert(item->text(0));
        if (item->checkState(2) == Qt::Checked)
            request.notVisiting.insert(item->text(0));
    }
    return request;
}

bool PlanWindow::propose()
{
    // One proposal at a time: the progress loop lets the window take clicks.
    if (!m_propose->isEnabled())
        return false;
    m_propose->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { m_propose->setEnabled(true); });
    QString error;
    PlanProblem problem;
    if (!problem.load(request(), m_planner.lookups, &error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    // The solver reads only the problem: it is waited for on a thread of
    // its own while the window shows the time it may take. Cancel stops
    // the solver's process and throws its plan away.
    struct Solve
    {
        PlanProblem problem;
        PlanResult result;
        std::atomic<bool> cancelled{false};
    };
    auto shared = std::make_shared<Solve>();
    shared->problem = problem;
    const int limit = m_timeLimit->value();
    QThread *thread = QThread::create(
        [shared, limit] { PlanSolver::solve(shared->problem, limit, shared->result, &shared->cancelled); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // A solve cancelled just before the program ends is waited for, not
    // destroyed while it runs.
    connect(qApp, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    QProgressDialog progress(tr("يبحث الحل عن أفضل خطة…"), tr("إلغاء"), 0, limit, this);
    progress.setWindowTitle(windowTitle());
    progress.setMinimumDuration(300);
    QElapsedTimer clock;
    clock.start();
    thread->start();
    while (!thread->isFinished()) {
        progress.setValue(std::min(limit, int(clock.elapsed() / 1000)));
        if (progress.wasCanceled()) {
            shared->cancelled = true;
            return false;
        }
        thread->wait(50);
        QCoreApplication::processEvents();
    }
    progress.reset();
    m_problem = shared->problem;
    m_result = shared->result;
    showPlan();
    return true;
}

void PlanWindow::showPlan()
{
    // In the order of the weeks and, within a week, of the days and periods.
    std::sort(m_result.visits.begin(), m_result.visits.end(), [this](const PlanVisit &a, const PlanVisit &b) {
        const PlanProblem::Slot &x = m_problem.candidates()[a.slot], &y = m_problem.candidates()[b.slot];
        return std::pair(x.week, x.cell) < std::pair(y.week, y.cell);
    });
    const QVector<PlanBookings::Booking> bookings =
        PlanBookings::bookings(m_problem, m_result.visits, m_planner.lookups);
    const QSignalBlocker filling(m_visits); // the figures are shown once, at the end
    m_visits->setRowCount(0);
    m_visits->setRowCount(int(bookings.size()));
    for (int row = 0; row < bookings.size(); ++row) {
        const QVector<QVariant> &values = bookings[row].row;
        auto *tick = new QTableWidgetItem;
        tick->setCheckState(Qt::Checked);
        m_visits->setItem(row, 0, tick);
        const int columns[] = {Schema::BkWeek,  Schema::BkDay,     Schema::BkDate,   Schema::BkPeriod,
                               Schema::BkClass, Schema::BkSubject, Schema::BkVisited};
        // Each text whole on hover, where its column cuts it short.
        const auto text = [](const QString &value) {
            auto *item = new QTableWidgetItem(value);
            item->setToolTip(value);
            return item;
        };
        for (int c = 0; c < 7; ++c)
            m_visits->setItem(row, c + 1, text(values[columns[c]].toString()));
        m_visits->setItem(row, 8, text(bookings[row].people.mid(1).join(QStringLiteral("، "))));
    }
    m_visitColumns->refit();
    if (!m_planShown)
        splitFor(6); // the proposed visits now come first
    m_planShown = true;
    showFigures();
    m_approve->setEnabled(!bookings.isEmpty());
}

QVector<PlanVisit> PlanWindow::tickedVisits() const
{
    QVector<PlanVisit> ticked;
    for (int row = 0; row < m_visits->rowCount() && row < m_result.visits.size(); ++row)
        if (m_visits->item(row, 0) && m_visits->item(row, 0)->checkState() == Qt::Checked)
            ticked << m_result.visits[row];
    return ticked;
}

void PlanWindow::showFigures()
{
    // The figures of what «اعتماد» would book; the solver's verdict stays.
    PlanResult shown = m_result;
    shown.visits = tickedVisits();
    PlanSolver::count(m_problem, shown);
    const QStringList lines = PlanFigures::lines(m_problem, shown);
    // Qt lays a rich text table's cells out left to right whatever the
    // direction: the first figure goes in the right-hand cell.
    QString table = QStringLiteral("<table width=\"100%\" cellspacing=\"2\">");
    const qsizetype paired = lines.size() - 1; // the last line is the solver's verdict
    const bool rightToLeft = m_figures->layoutDirection() == Qt::RightToLeft;
    for (qsizetype i = 0; i < paired; i += 2) {
        const QString first = lines[i].toHtmlEscaped(),
                      second = i + 1 < paired ? lines[i + 1].toHtmlEscaped() : QString();
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                     .arg(rightToLeft ? second : first, rightToLeft ? first : second);
    }
    table += QStringLiteral("</table>");
    if (!lines.isEmpty())
        table += QStringLiteral("<div>%1</div>").arg(lines.last().toHtmlEscaped());
    m_figures->setText(table);
}

void PlanWindow::approve()
{
    const QVector<PlanVisit> ticked = tickedVisits();
    if (ticked.isEmpty())
        return;
    // Many bookings at once: asked first, with a backup to go back to.
    QStringList weeks;
    for (const PlanVisit &visit : ticked) {
        const QString week = m_problem.weeks()[m_problem.candidates()[visit.slot].week].name;
        if (!weeks.contains(week))
            weeks << week;
    }
    const QString span = weeks.size() == 1 ? weeks.first() : tr("%1 إلى %2").arg(weeks.first(), weeks.last());
    QString backup;
    if (!Messages::ask(
            m_ui, withCrLf(tr("سيُحجز %1 في %2.\nهل تعتمد الخطة؟")).arg(countOf(ticked.size(), Counted::visits()), span))
        || !backUpBefore(m_ui, QStringLiteral("plan"), &backup))
        return;
    QStringList clashes;
    QString error;
    if (!PlanBookings::apply(PlanBookings::bookings(m_problem, ticked, m_planner.lookups), clashes, &error)) {
        if (!clashes.isEmpty())
            Messages::notice(m_ui, withCrLf(tr("لم يُحجز شيء: حُجزت هذه الحصص بعد اقتراح الخطة. اقترح الخطة من جديد.\n"))
                                       + clashes.join("\r\n"));
        else
            Messages::failure(m_ui, tr("تعذر حفظ الخطة في قاعدة بيانات الزيارات، ولم يتغير شيء."), error);
        return;
    }
    m_booked = true;
    m_approve->setEnabled(false);
    Messages::information(m_ui, withCrLf(tr("حُجزت زيارات الخطة، وعددها %1.\nللتراجع عنها: استعد النسخة الاحتياطية %2 "
                                            "من نافذة النسخ الاحتياطية."))
                                    .arg(ticked.size())
                                    .arg(isolated(QFileInfo(backup).fileName())));
}
