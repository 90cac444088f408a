#pragma once

#include <QComboBox>

class QFrame;
class QLineEdit;
class QListView;

// A list of names the user finds by typing any part of a name. The popup
// keeps every entry in its place and only hides those that do not match,
// so a choice is still an entry's position in the list; each entry may
// carry a detail (a teacher's specialty) shown grey beside it and never
// part of the chosen text. Typing on the closed list opens the search.
class SearchableList : public QComboBox
{
    Q_OBJECT
public:
    explicit SearchableList(QWidget *parent = nullptr);

    // Replaces the entries; details[i] belongs to names[i] and may be empty.
    void setEntries(const QStringList &names, const QStringList &details);
    QStringList details() const;

    void showPopup() override;
    void hidePopup() override;

    // For tests and tools: the popup's search field and its list.
    QLineEdit *searchField() const { return m_search; }
    QListView *popupList() const { return m_view; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void filter(const QString &query);
    void moveCurrent(int step);
    void choose(int row);

    QFrame *m_popup = nullptr;
    QLineEdit *m_search = nullptr;
    QListView *m_view = nullptr;
};
