#pragma once

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

// The location dialog: the path of the timetable database and the button
// that opens the file dialog. The choice is checked by accept(), which
// returns an Arabic message when the file cannot be used.
class LocationDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LocationDialog(QWidget *parent = nullptr);

    // Checks and stores a chosen file; returns an empty text on success.
    std::function<QString(QString &path)> tryLocation;
    QString initialFolder;

    void choose();

private:
    void useFile(QString path);

    QLineEdit *m_path;
    QPushButton *m_choose;
};
