/*
 * Lists bookings that disagree with the school timetable and lets the user jump to them or delete
 * them. check() runs BookingCheck into m_problems and showProblems() draws one table row for each
 * entry, so a row number is also an index into m_problems; the double-click and the deletion both
 * rely on that. After a deletion the check runs again, and the owner hears of it through the
 * bookingsDeleted callback.
 */
#include "gui/BookingCheckWindow.h"
#include "gui/FittedColumns.h"
#include "gui/WindowLook.h"

#include "data/ArabicCount.h"
#include "planning/BookingRemoval.h"
#include "planning/Messages.h"
#include "planning/SafetyBackup.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the widgets and connections but loads nothing; the table stays empty until check() is
// called.
BookingCheckWindow::BookingCheckWindow(const SchoolLookups &lookups, UserInterface &ui, QWidget *parent)
    : QDialog(parent), m_lookups(lookups), m_ui(ui)
{
    setObjectName("BookingCheckWindow");
    setWindowTitle(tr("مراجعة الحجوزات"));
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    resize(900, 480);

    auto *layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    m_everyTerm = new QCheckBox(tr("كل الفصول الدراسية"), this);
    layout->addWidget(m_everyTerm);
    m_table = rowPickingTable({tr("الأسبوع"), tr("اليوم"), tr("الحصة"), tr("المعلم المزار"), tr("ما تغير")}, this);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_columns = new FittedColumns(m_table);
    layout->addWidget(m_table);
    auto *again = new QPushButton(tr("مراجعة مرة أخرى"), this);
    m_delete = new QPushButton(tr("حذف الحجز المحدد"), this);
    m_delete->setObjectName("DeleteCheckedBookings");
    m_delete->setEnabled(false);
    auto *close = new QPushButton(tr("إغلاق"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(again);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    fitButtonTexts(this);

    connect(again, &QPushButton::clicked, this, [this] { check(m_term); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Runs again with the remembered term, so clearing the box returns to the term last passed to
    // check().
    connect(m_everyTerm, &QCheckBox::toggled, this, [this] { check(m_term); });
    connect(m_delete, &QPushButton::clicked, this, &BookingCheckWindow::deleteChosen);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            [this] { m_delete->setEnabled(!m_table->selectionModel()->selectedRows().isEmpty()); });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < m_problems.size() && goToBooking)
            goToBooking(m_problems[row]);
    });
}

void BookingCheckWindow::check(const QString &term)
{
    m_term = term;
    QString error;
    BookingCheck check(m_lookups);
    // An empty term asks for every term. m_term still holds the caller's own term, which
    // showProblems() compares with each row.
    if (!check.run(m_everyTerm->isChecked() ? QString() : term, m_problems, &error)) {
        m_problems.clear();
        Messages::failure(m_ui, tr("تعذرت مراجعة الحجوزات."), error);
    }
    showProblems();
}

void BookingCheckWindow::deleteChosen()
{
    // One row per problem: a booking with several is deleted once.
    QVector<BookingProblem> chosen;
    QSet<qint64> rows;
    for (const QModelIndex &index : m_table->selectionModel()->selectedRows()) {
        // value() returns a default problem for an index past the end, so the lookup can come
        // before the range test on the next line.
        const BookingProblem &problem = m_problems.value(index.row());
        if (index.row() < m_problems.size() && !rows.contains(problem.row)) {
            rows.insert(problem.row);
            chosen << problem;
        }
    }
    if (chosen.isEmpty())
        return;
    // One booking is confirmed by its visitors' names. Several need the stronger question and then
    // a backup; declining, or a backup that returns false, leaves everything in place.
    if (chosen.size() == 1) {
        if (!Messages::confirm(m_ui, Messages::deleteQuestion(chosen.first().visitorNames)))
            return;
    } else {
        if (!Messages::confirmDangerous(
                m_ui,
                tr("سوف يقوم البرنامج بحذف %1 هل أنت متأكد من ذلك").arg(countOf(chosen.size(), Counted::bookings())))
            || !backUpBefore(m_ui, QStringLiteral("check-delete")))
            return;
    }
    QString error;
    if (!BookingRemoval::remove(chosen, &error))
        Messages::failure(m_ui, tr("تعذر حذف الحجوزات، ولم يتغير شيء."), error);
    // Checks again whether the removal worked or not, so the table is not left showing the old
    // result.
    check(m_term);
    if (bookingsDeleted)
        bookingsDeleted();
}

void BookingCheckWindow::showProblems()
{
    m_summary->setText(m_problems.isEmpty()
                           ? tr("كل الحجوزات توافق جدول المدرسة وأسابيع الفصل.")
                           : tr("حجوزات لم تعد توافق جدول المدرسة: %1، فيها %2. انقر مرتين على أحدها لتنتقل "
                                "إليه، أو حدد ما تريد حذفه واضغط «حذف الحجز المحدد».")
                                 .arg(countOf(bookingsAmong(m_problems), Counted::bookings()))
                                 .arg(countOf(m_problems.size(), Counted::problems())));
    m_table->setRowCount(int(m_problems.size()));
    for (int row = 0; row < m_problems.size(); ++row) {
        const BookingProblem &problem = m_problems[row];
        // The term is added to the week only when the row belongs to another term than the one
        // being checked: with m_term "1", a problem of term "2" in week "5" shows both. An empty
        // m_term leaves the week alone.
        const QString texts[] = {problem.term == m_term || m_term.isEmpty()
                                     ? problem.week
                                     : tr("%1 (الفصل %2)").arg(problem.week, problem.term),
                                 problem.day, problem.period, problem.visitedTeacher, problem.what};
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            item->setToolTip(texts[column]); // whole, where the column cuts it short
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // after a new check leaks nothing.
            m_table->setItem(row, column, item);
        }
    }
    m_columns->refit();
}
