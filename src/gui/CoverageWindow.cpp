/*
 * Shows how visits are spread over the teachers of a term, as a table of teachers and as a matrix
 * of visitors against visited, and saves either one. refresh() loads m_report and redraws both
 * tabs; the filters afterwards redraw from that same report. Saving follows the tab in front and
 * its filter, so the file holds what the window shows. Documents go through the sink, while CSV
 * files are written here. The term report is loaded separately and ignores tabs and filters.
 */
#include "gui/CoverageWindow.h"

#include "data/SavedFile.h"

#include "data/ExportFolder.h"

#include "data/TextDirection.h"
#include "documents/CoverageDocuments.h"
#include "documents/TermReportDocument.h"
#include "documents/ExportCommands.h"
#include "gui/DesktopDocumentSink.h"
#include "gui/WindowLook.h"
#include "planning/Messages.h"
#include "planning/Planner.h"
#include "planning/TermReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem *numberItem(int value)
{
    auto *item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value); // sorts as a number
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

// Lays out the two tabs and connects the controls; no report is read until refresh() is called.
CoverageWindow::CoverageWindow(Planner &planner, UserInterface &ui, DocumentSink &sink, QWidget *parent)
    : QWidget(parent, Qt::Window), m_planner(planner), m_ui(ui), m_sink(sink)
{
    giveProgramLook(this, QStringLiteral("CoverageWindow"), tr("تقرير التغطية"));
    resize(1040, 620);

    m_caption = new QLabel(this);
    m_tabs = new QTabWidget(this);

    auto *rowsPage = new QWidget(m_tabs);
    m_notVisited = new QCheckBox(tr("لم تتم زيارته بعد"), rowsPage);
    m_notVisited->setObjectName(QStringLiteral("CoverageNotVisited"));
    m_noneDone = new QCheckBox(tr("لم تتم له زيارة"), rowsPage);
    m_noneDone->setObjectName(QStringLiteral("CoverageNoVisitDone"));
    m_rows = new QTableWidget(rowsPage);
    m_rows->setObjectName(QStringLiteral("CoverageRows"));
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->verticalHeader()->hide();
    auto *rowsLayout = new QVBoxLayout(rowsPage);
    auto *filters = new QHBoxLayout;
    filters->addWidget(m_notVisited);
    filters->addWidget(m_noneDone);
    filters->addStretch();
    rowsLayout->addLayout(filters);
    rowsLayout->addWidget(m_rows, 1);
    m_tabs->addTab(rowsPage, tr("المعلمون"));

    auto *matrixPage = new QWidget(m_tabs);
    m_specialty = new QComboBox(matrixPage);
    m_specialty->setObjectName(QStringLiteral("CoverageSpecialty"));
    m_matrix = new QTableWidget(matrixPage);
    m_matrix->setObjectName(QStringLiteral("CoverageMatrix"));
    m_matrix->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *filter = new QHBoxLayout;
    filter->addWidget(new QLabel(tr("التخصص:"), matrixPage));
    filter->addWidget(m_specialty);
    filter->addStretch();
    auto *matrixLayout = new QVBoxLayout(matrixPage);
    matrixLayout->addLayout(filter);
    matrixLayout->addWidget(m_matrix, 1);
    m_tabs->addTab(matrixPage, tr("من زار من"));

    // Named after what it will do, as the settings ask.
    const ExportFolder::Output output = ExportFolder::output();
    auto *saveDocument = new QPushButton(output == ExportFolder::Output::Print ? tr("طباعة التقرير")
                                         : output == ExportFolder::Output::Pdf ? tr("حفظ ملف PDF")
                                                                               : tr("حفظ مستند Word"),
                                         this);
    saveDocument->setObjectName(QStringLiteral("CoverageSaveDocument"));
    auto *saveCsv = new QPushButton(tr("حفظ ملف CSV"), this);
    saveCsv->setObjectName(QStringLiteral("CoverageSaveCsv"));
    auto *termReport = new QPushButton(tr("تقرير الزيارات للفصل"), this);
    termReport->setObjectName(QStringLiteral("CoverageTermReport"));
    termReport->setToolTip(tr("ما آلت إليه زيارات الفصل في كل الجداول، لإدارة التعليم"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(saveDocument);
    buttons->addWidget(saveCsv);
    buttons->addWidget(termReport);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);

    // One filter at a time: "not visited" counts bookings, the other visits done.
    connect(m_notVisited, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the other box fires its toggled signal too, and that handler, seeing false,
        // only redraws. The exchange therefore ends after one step: ticking this box while the
        // other is on runs showRows() twice and stops.
        if (on)
            m_noneDone->setChecked(false);
        showRows();
    });
    connect(m_noneDone, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_notVisited->setChecked(false);
        showRows();
    });
    connect(termReport, &QPushButton::clicked, this, &CoverageWindow::saveTermReport);
    closeOnEscape(this);
    connect(m_specialty, &QComboBox::currentIndexChanged, this, &CoverageWindow::showMatrix);
    connect(saveDocument, &QPushButton::clicked, this, &CoverageWindow::saveDocument);
    connect(saveCsv, &QPushButton::clicked, this, &CoverageWindow::saveCsv);
}

void CoverageWindow::refresh()
{
    QString error;
    // A teacher visits and is visited in the term whatever timetable was
    // current: the counts take every timetable of the term.
    if (!m_report.load(m_planner.term(), QString(), &error)) {
        m_caption->setText(tr("تعذرت قراءة الحجوزات: %1").arg(error));
        // An empty report replaces whatever a failed load left behind, so both tables and the
        // specialty list below come out without old figures.
        m_report = CoverageReport{};
    } else {
        m_caption->setText(tr("الفصل الدراسي %1، %2").arg(m_planner.term(), m_planner.state.timetable.text));
    }
    // Remembers the choice by its text, since the list is rebuilt and a specialty's position may
    // change.
    const QString specialty = m_specialty->currentText();
    // clear() and the additions change the current index, which would call showMatrix() while the
    // list is half built. Signals stay blocked until the choice is restored, and the matrix is
    // drawn once below.
    m_specialty->blockSignals(true);
    m_specialty->clear();
    m_specialty->addItem(tr("كل التخصصات"));
    m_specialty->addItems(m_report.specialties());
    // findText() gives -1 when the earlier specialty is no longer listed; max() turns that into 0,
    // the entry for all specialties.
    m_specialty->setCurrentIndex(std::max(0, m_specialty->findText(specialty)));
    m_specialty->blockSignals(false);
    showRows();
    showMatrix();
}

// Decides the filter for the table, the document and the CSV alike, which keeps saved rows in step
// with the shown ones. With neither box ticked it asks for all rows.
CoverageReport::Which CoverageWindow::shownRows() const
{
    return m_notVisited->isChecked() ? CoverageReport::Which::NotVisited
           : m_noneDone->isChecked() ? CoverageReport::Which::NoVisitDone
                                     : CoverageReport::Which::All;
}

void CoverageWindow::showRows()
{
    // With sorting on, setItem() in the sorted column would move the row at once, and the
    // remaining cells of r would land on another teacher's row.
    m_rows->setSortingEnabled(false);
    // clear() removes the headers along with the cells, so the labels are set again on each pass.
    m_rows->clear();
    m_rows->setColumnCount(10);
    m_rows->setHorizontalHeaderLabels(CoverageReport::rowHeaders());
    const QVector<CoverageReport::Row> shown = m_report.rows(shownRows());
    m_rows->setRowCount(int(shown.size()));
    for (int r = 0; r < shown.size(); ++r) {
        const CoverageReport::Row &row = shown[r];
        m_rows->setItem(r, 0, new QTableWidgetItem(row.name));
        m_rows->setItem(r, 1, new QTableWidgetItem(row.specialty));
        m_rows->setItem(r, 2, numberItem(row.timesVisited));
        m_rows->setItem(r, 3, numberItem(row.visitsMade));
        m_rows->setItem(r, 4, numberItem(row.strategies));
        m_rows->setItem(r, 5, numberItem(row.followUps));
        m_rows->setItem(r, 6, new QTableWidgetItem(row.lastWeekVisited));
        m_rows->setItem(r, 7, numberItem(row.done));
        m_rows->setItem(r, 8, numberItem(row.missed));
        m_rows->setItem(r, 9, numberItem(row.planned()));
        if (row.timesVisited == 0)
            m_rows->item(r, 2)->setBackground(QColor(0xF4, 0xC7, 0xC3)); // not yet visited
    }
    // Turning sorting on sorts at once by the column the header marks, so an order the user picked
    // survives a redraw.
    m_rows->setSortingEnabled(true);
    m_rows->resizeColumnsToContents();
}

void CoverageWindow::showMatrix()
{
    // Index 0 is the entry for all specialties and is passed on as an empty string; its label must
    // not be taken for a specialty name.
    const QString specialty = m_specialty->currentIndex() > 0 ? m_specialty->currentText() : QString();
    const CoverageReport::Matrix matrix = m_report.matrix(specialty);
    m_matrix->clear();
    m_matrix->setRowCount(int(matrix.visited.size()));
    m_matrix->setColumnCount(int(matrix.visitors.size()));
    m_matrix->setVerticalHeaderLabels(matrix.visited);
    m_matrix->setHorizontalHeaderLabels(matrix.visitors);
    for (int r = 0; r < matrix.visited.size(); ++r)
        for (int c = 0; c < matrix.visitors.size(); ++c) {
            // Rows are the visited and columns the visitors. A count of zero shows as an empty
            // cell.
            const int count = matrix.counts[r][c];
            auto *item = new QTableWidgetItem(count > 0 ? QString::number(count) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (count > 0) {
                // Darker green for more visits.
                const int shade = 230 - 130 * count / std::max(1, matrix.largest);
                // The shade falls from near 230 for few visits to 100 for the largest count: with
                // a largest of 4, 3 visits give 230 - 390 / 4 = 230 - 97 = 133 in whole numbers.
                // max() keeps the divisor from being zero.
                item->setBackground(QColor(shade, 240, shade));
            }
            m_matrix->setItem(r, c, item);
        }
    m_matrix->resizeColumnsToContents();
}

void CoverageWindow::saveDocument()
{
    const QString school = m_planner.state.schoolName;
    // Tab 0 is the teachers' table, whose row filter applies; the matrix takes the specialty
    // instead.
    if (m_tabs->currentIndex() == 0) {
        m_sink.deliver(CoverageDocuments::table(m_report, school, m_planner.term(), shownRows()), tr("تقرير التغطية"));
    } else {
        const QString specialty = m_specialty->currentIndex() > 0 ? m_specialty->currentText() : QString();
        m_sink.deliver(CoverageDocuments::matrix(m_report, school, m_planner.term(), specialty), tr("من زار من"));
    }
    m_sink.finished();
}

void CoverageWindow::saveTermReport()
{
    TermReport report;
    QString error;
    // Uses a report of its own, read now for the planner's term, and not m_report as last
    // refreshed.
    if (!report.load(m_planner.term(), &error)) {
        Messages::failure(m_ui, tr("تعذرت قراءة زيارات الفصل."), error);
        return;
    }
    m_sink.deliver(TermReportDocument::build(report, m_planner.state.schoolName, m_planner.term()),
                   tr("تقرير الزيارات للفصل"));
    m_sink.finished();
}

void CoverageWindow::saveCsv()
{
    const bool rows = m_tabs->currentIndex() == 0;
    const QString specialty = m_specialty->currentIndex() > 0 ? m_specialty->currentText() : QString();
    const QString name =
        documentFileName(rows ? tr("تقرير التغطية") : tr("من زار من"), QDateTime::currentDateTime(), "csv");
    const QString folder = ExportFolder::current();
    QDir().mkpath(folder);
    // freePath() adds a number if the name is taken, so an earlier file is not overwritten.
    const QString path = DesktopDocumentSink::freePath(folder, name);
    QString error;
    if (!saveWholeFile(path, rows ? m_report.rowsCsv(shownRows()) : m_report.matrixCsv(specialty), &error)) {
        Messages::failure(m_ui, tr("لم يُحفظ الملف."), error);
        return;
    }
    Messages::information(m_ui, tr("حُفظ الملف في:\n%1").arg(isolated(path)));
}
