#pragma once

#include <QDialog>
#include <functional>

class QTableWidget;
class UserInterface;

// «النسخ الاحتياطية»: the backups of our database with their date and their
// counts of weeks and bookings; a backup made now, or one restored (after a
// backup of the present state).
class RestoreWindow : public QDialog
{
    Q_OBJECT
public:
    RestoreWindow(const QString &dataDir, UserInterface &ui, QWidget *parent = nullptr);

    // Called after a restore: the main window reads everything again.
    std::function<void()> restored;

    void restoreRow(int row);
    void backUpNow();

private:
    void fill();

    QString m_dataDir;
    UserInterface &m_ui;
    QStringList m_paths;
    QTableWidget *m_table;
};
