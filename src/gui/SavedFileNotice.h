#pragma once

#include <QFrame>

class QLabel;

// A small notice at the foot of a window after a file is saved: where it
// went, with buttons to open it and its folder. It does not block, and
// goes by itself after a while.
class SavedFileNotice : public QFrame
{
    Q_OBJECT
public:
    explicit SavedFileNotice(QWidget *window);

    // opened: whether a program opened the file already.
    void showFor(const QString &path, bool opened);

private:
    QLabel *m_text = nullptr;
    QString m_path;
    class QTimer *m_timer = nullptr;
};
