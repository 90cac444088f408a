#include "gui/BookingCheckWindow.h"
#include "gui/WindowLook.h"

#include "planning/Messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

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
    layout->addWidget(m_table);
    auto *again = new QPushButton(tr("مراجعة مرة أخرى"), this);
    auto *close = new QPushButton(tr("إغلاق"), this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(again);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(again, &QPushButton::clicked, this, [this] { check(m_term); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_everyTerm, &QCheckBox::toggled, this, [this] { check(m_term); });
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
    if (!check.run(m_everyTerm->isChecked() ? QString() : term, m_problems, error)) {
        m_problems.clear();
        Messages::failure(m_ui, tr("تعذرت مراجعة الحجوزات."), error);
    }
    showProblems();
}

void BookingCheckWindow::showProblems()
{
    m_summary->setText(m_problems.isEmpty()
                           ? tr("كل الحجوزات توافق جدول المدرسة وأسابيع الفصل.")
                           : tr("حجوزات لم تعد توافق جدول المدرسة: %1. انقر مرتين على أحدها لتنتقل إليه، ثم احذفه أو "
                                "احجزه من جديد.")
                                 .arg(m_problems.size()));
    m_table->setRowCount(int(m_problems.size()));
    for (int row = 0; row < m_problems.size(); ++row) {
        const BookingProblem &problem = m_problems[row];
        const QString texts[] = {problem.term == m_term || m_term.isEmpty()
                                     ? problem.week
                                     : tr("%1 (الفصل %2)").arg(problem.week, problem.term),
                                 problem.day, problem.period, problem.visitedTeacher, problem.what};
        for (int column = 0; column < 5; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_table->resizeColumnsToContents();
}
