/*
 * Lists the backups of one data folder, takes a new one on demand and puts a chosen one back. The
 * table and m_paths are filled together from the folder, and a row number is the only link between
 * them. Both actions refill the list afterwards, so a row number or path needed beyond that point
 * has to be saved or looked up again.
 */
#include "gui/RestoreWindow.h"
#include "data/LineBreaks.h"
#include "gui/WindowLook.h"

#include "data/Backups.h"
#include "planning/Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RestoreWindow::RestoreWindow(const QString &dataDir, UserInterface &ui, QWidget *parent)
    : QDialog(parent), m_dataDir(dataDir), m_ui(ui)
{
    setObjectName("RestoreWindow");
    setWindowTitle(tr("النسخ الاحتياطية"));
    setLayoutDirection(Qt::RightToLeft);
    resize(640, 420);
    auto *layout = new QVBoxLayout(this);
    m_table = rowPickingTable({tr("التاريخ"), tr("الأسابيع"), tr("الحجوزات"), tr("الملف")}, this);
    layout->addWidget(m_table);
    auto *buttons = new QHBoxLayout;
    auto *now = new QPushButton(tr("نسخة احتياطية الآن"), this);
    auto *restore = new QPushButton(tr("استعادة النسخة المحددة"), this);
    auto *close = new QPushButton(tr("إغلاق"), this);
    buttons->addWidget(now);
    buttons->addWidget(restore);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(now, &QPushButton::clicked, this, &RestoreWindow::backUpNow);
    // The row is read at the click, since each refill can change what a row stands for.
    connect(restore, &QPushButton::clicked, this, [this] { restoreRow(m_table->currentRow()); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    fill();
}

void RestoreWindow::fill()
{
    const QVector<Backups::BackupInfo> backups = Backups(m_dataDir).list();
    // Entry n of m_paths belongs to table row n; sorting the table alone would make restoreRow()
    // pick another file.
    m_paths.clear();
    m_table->setRowCount(int(backups.size()));
    const QLocale arabic(QLocale::Arabic, QLocale::SaudiArabia);
    for (int row = 0; row < backups.size(); ++row) {
        const Backups::BackupInfo &backup = backups[row];
        m_paths << backup.path;
        // A damaged backup keeps its row, with the word for damaged in place of the weeks and no
        // bookings count, so the rows stay in step with m_paths.
        const QString texts[] = {arabic.toString(backup.made, QStringLiteral("yyyy/MM/dd hh:mm")),
                                 backup.valid ? QString::number(backup.weeks) : tr("تالفة"),
                                 backup.valid ? QString::number(backup.bookings) : QString(),
                                 QFileInfo(backup.path).fileName()};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    m_table->resizeColumnsToContents();
}

void RestoreWindow::backUpNow()
{
    Backups backups(m_dataDir);
    if (!backups.make(QStringLiteral("manual")))
        Messages::failure(m_ui, tr("تعذر أخذ النسخة الاحتياطية."), backups.errorMessage());
    fill();
}

void RestoreWindow::restoreRow(int row)
{
    // currentRow() is -1 while no row is current, as in an empty table.
    if (row < 0 || row >= m_paths.size()) {
        Messages::notice(m_ui, tr("اختر النسخة التي تريد استعادتها."));
        return;
    }
    if (!Messages::confirm(
            m_ui, withCrLf(tr("ستحل النسخة المحددة محل كل الحجوزات والأسابيع الحالية، بعد أخذ نسخة احتياطية منها.\n"
                              "هل تريد الاستعادة؟"))))
        return;
    // A copy, not a reference: fill() clears m_paths before the path is looked up again.
    const QString restoredPath = m_paths[row];
    Backups backups(m_dataDir);
    if (!backups.restore(restoredPath)) {
        Messages::failure(m_ui, tr("لم تتم الاستعادة، ولم يتغير شيء."), backups.errorMessage());
        return;
    }
    // The list gains the copy taken before the restore: the highlight
    // follows the restored file, not its old row.
    fill();
    m_table->clearSelection();
    // Clearing the selection leaves the current index in place, and that is what the restore
    // button reads. If the file is no longer listed, no row stays current and the next click asks
    // for a choice.
    m_table->setCurrentIndex(QModelIndex());
    // If the new copy is listed above a file that was in row 2, indexOf() now gives 3; it gives -1
    // when the path is gone.
    if (const int restoredRow = int(m_paths.indexOf(restoredPath)); restoredRow >= 0) {
        // Through the selection model: selectRow() looks for its first column
        // at the viewport's edge, which a right-to-left table may not have.
        const QModelIndex restored = m_table->model()->index(restoredRow, 0);
        m_table->selectionModel()->setCurrentIndex(restored,
                                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The callback is optional and runs before the closing message, so its work is finished while
    // that message waits for an answer.
    if (restored)
        restored();
    Messages::information(m_ui, tr("تمت الاستعادة."));
}
