/*
 * Shows the rows of a WeeksEditor in a table and turns cell edits and button clicks into calls on
 * that editor, which holds the weeks themselves. After a change to the rows, their order or the
 * term, fillTable() rebuilds the table; after a cell edit, showState() only rewrites the existing
 * items. A table line is not an editor row: each item carries its editor index under Qt::UserRole,
 * and the handlers go by that. Texts set by the code must not come back as edits, which m_filling
 * and a signal blocker prevent.
 */
#include "gui/WeeksWindow.h"
#include "data/TextDirection.h"

#include "planning/Messages.h"

#include "gui/GridCellWidget.h"
#include "gui/WeekGeneratorDialog.h"
#include "planning/Colors.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

// Two-line captions keep the date-part columns narrow, leaving the room to
// the problem column.
QStringList headers()
{
    // The order must match the Column enum, whose unnamed values 2, 3, 6 and 7 are the months and
    // years. The length of this list also sets the table's column count.
    return {WeeksWindow::tr("اسم الأسبوع"),  WeeksWindow::tr("يوم\nالبداية"),      WeeksWindow::tr("شهر\nالبداية"),
            WeeksWindow::tr("سنة\nالبداية"), WeeksWindow::tr("البداية\n(ميلادي)"), WeeksWindow::tr("يوم\nالنهاية"),
            WeeksWindow::tr("شهر\nالنهاية"), WeeksWindow::tr("سنة\nالنهاية"),      WeeksWindow::tr("النهاية\n(ميلادي)"),
            WeeksWindow::tr("ملاحظة")};
}

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

WeeksWindow::WeeksWindow(UserInterface &ui, const QString &connectionName, const QString &term, QWidget *parent)
    : QDialog(parent), m_ui(ui), m_editor(ui, connectionName)
{
    setObjectName("WeeksWindow");
    setWindowTitle(QCoreApplication::translate("WeeksWindow", "أسابيع الفصل الدراسي"));
    setLayoutDirection(Qt::RightToLeft);

    m_term = new QComboBox(this);
    m_term->setObjectName("WeeksTerm");
    m_term->setMinimumWidth(60);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QCoreApplication::translate("WeeksWindow", "الفصل الدراسي"), this));
    top->addWidget(m_term);
    top->addSpacing(20);
    top->addWidget(new QLabel(QCoreApplication::translate(
                                  "WeeksWindow", "التواريخ هجرية بتقويم أم القرى؛ يترك الجزء فارغا إذا لم يعرف."),
                              this),
                   1);

    m_table = new QTableWidget(0, int(headers().size()), this);
    m_table->setObjectName("WeeksTable");
    m_table->setHorizontalHeaderLabels(headers());
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setMinimumSectionSize(40); // else it follows the two-line captions' height
    m_table->setColumnWidth(NameColumn, 170);
    // Gives all eight date columns the narrow width first; the two Gregorian ones among them are
    // widened just below, so the order matters.
    for (int column = StartDayColumn; column < ProblemColumn; ++column)
        m_table->setColumnWidth(column, 54);
    m_table->setColumnWidth(StartGregorianColumn, 126);
    m_table->setColumnWidth(EndGregorianColumn, 126);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the last column takes what is left

    auto *add = makeButton(QCoreApplication::translate("WeeksWindow", "إضافة أسبوع"), "WeeksAdd", this);
    m_delete = makeButton(QCoreApplication::translate("WeeksWindow", "حذف الأسبوع"), "WeeksDelete", this);
    auto *generateButton =
        makeButton(QCoreApplication::translate("WeeksWindow", "توليد الأسابيع…"), "WeeksGenerate", this);
    auto *importButton = makeButton(QCoreApplication::translate("WeeksWindow", "استيراد من CSV…"), "WeeksImport", this);
    auto *exportButton = makeButton(QCoreApplication::translate("WeeksWindow", "تصدير إلى CSV…"), "WeeksExport", this);
    auto *up = makeButton(QCoreApplication::translate("WeeksWindow", "↑ لأعلى"), "WeeksUp", this);
    auto *down = makeButton(QCoreApplication::translate("WeeksWindow", "↓ لأسفل"), "WeeksDown", this);
    auto *sort = makeButton(QCoreApplication::translate("WeeksWindow", "ترتيب بالتاريخ"), "WeeksSort", this);
    up->setToolTip(QCoreApplication::translate("WeeksWindow", "قائمة الأسابيع في البرنامج بهذا الترتيب"));
    down->setToolTip(up->toolTip());
    m_save = makeButton(QCoreApplication::translate("WeeksWindow", "حفظ"), "WeeksSave", this);
    auto *close = makeButton(QCoreApplication::translate("WeeksWindow", "إغلاق"), "WeeksClose", this);
    m_status = new QLabel(this);
    m_status->setObjectName("WeeksStatus");
    m_status->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {add, m_delete, up, down, sort, generateButton, importButton, exportButton})
        buttons->addWidget(button);
    buttons->addSpacing(12);
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_save);
    buttons->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(1080, 560);

    // textActivated fires only for the user's own choice, so fillTerms() can change the list and
    // its index without setting the term again.
    connect(m_term, &QComboBox::textActivated, this, [this](const QString &chosen) {
        m_editor.setTerm(chosen);
        fillTable();
    });
    connect(m_table, &QTableWidget::itemChanged, this, &WeeksWindow::cellEdited);
    // The delete button depends on the selection, so a change of row refreshes the state too.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &WeeksWindow::showState);
    connect(add, &QPushButton::clicked, this, &WeeksWindow::addWeek);
    connect(m_delete, &QPushButton::clicked, this, &WeeksWindow::deleteWeek);
    connect(up, &QPushButton::clicked, this, [this] { moveWeek(-1); });
    connect(down, &QPushButton::clicked, this, [this] { moveWeek(1); });
    connect(sort, &QPushButton::clicked, this, [this] {
        m_editor.sortByStartDate();
        fillTable();
    });
    connect(generateButton, &QPushButton::clicked, this, &WeeksWindow::generate);
    connect(importButton, &QPushButton::clicked, this, &WeeksWindow::importCsv);
    connect(exportButton, &QPushButton::clicked, this, &WeeksWindow::exportCsv);
    connect(m_save, &QPushButton::clicked, this, &WeeksWindow::save);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    chooseFile = [this](bool forWriting) {
        const QString filter = QStringLiteral("CSV (*.csv)");
        return forWriting
                   ? QFileDialog::getSaveFileName(this, QCoreApplication::translate("WeeksWindow", "تصدير الأسابيع"),
                                                  QStringLiteral("weeks.csv"), filter)
                   : QFileDialog::getOpenFileName(this, QCoreApplication::translate("WeeksWindow", "استيراد الأسابيع"),
                                                  QString(), filter);
    };

    // A term box holding no term number opens on the first term.
    m_editor.setTerm(WeekRules::fieldError(WeekField::Term, term).isEmpty() ? term : QStringLiteral("1"));
    // The table is first filled after the term is set and the weeks are loaded, since filling
    // reads both from the editor.
    m_editor.load();
    fillTable();
}

// Maps an editable column to its field, relying on day, month and year following one another in
// WeekField as they do in the table. Column 3 gives StartDay + 2, and column 6 gives EndDay + 1.
// Callers must keep the Gregorian and problem columns out: column 4 would give EndDay - 1, which
// is no field of that column.
WeekField WeeksWindow::fieldOf(int column)
{
    if (column == NameColumn)
        return WeekField::Name;
    if (column < StartGregorianColumn)
        return WeekField(int(WeekField::StartDay) + column - StartDayColumn);
    return WeekField(int(WeekField::EndDay) + column - EndDayColumn);
}

// Refills the box only when the editor's terms differ from those listed, then selects the editor's
// term. If that term isn't in the list, indexOf() gives -1 and the box shows no choice.
void WeeksWindow::fillTerms()
{
    const QStringList terms = m_editor.terms();
    QStringList shown;
    for (int i = 0; i < m_term->count(); ++i)
        shown << m_term->itemText(i);
    if (shown != terms) {
        m_term->clear();
        m_term->addItems(terms);
    }
    m_term->setCurrentIndex(int(terms.indexOf(m_editor.term())));
}

// The order counts: showState() writes into the items that buildRows() has just created, which
// start out without text.
void WeeksWindow::fillTable()
{
    fillTerms();
    buildRows();
    showState();
}

// Replaces all items with blank ones that know their editor row. clearContents() also drops the
// selection, and with the signals blocked nobody hears of it, so the caller must run showState()
// afterwards to bring the delete button up to date.
void WeeksWindow::buildRows()
{
    // Rebuilding the rows is no edit, nor a choice of another row.
    const QSignalBlocker quiet(m_table);
    const QVector<int> shown = m_editor.shownRows();
    m_table->clearContents();
    m_table->setRowCount(int(shown.size()));
    for (int line = 0; line < shown.size(); ++line) {
        for (int column = 0; column < m_table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem;
            item->setData(Qt::UserRole, shown[line]); // the index in the editor's rows
            // The computed columns can't be typed into, the date parts are centred, and the name
            // keeps the default alignment.
            if (column == StartGregorianColumn || column == EndGregorianColumn || column == ProblemColumn)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            else if (column != NameColumn)
                item->setTextAlignment(Qt::AlignCenter);
            m_table->setItem(line, column, item);
        }
    }
}

// Brings every cell, the buttons and the status line into step with the editor without replacing
// items, so the selection and the current cell survive. Setting an item's text, tooltip or colour
// emits itemChanged, which leads to cellEdited(); m_filling makes that call return at once. The
// flag's former value is restored at the end, so a nested call can't clear it too early.
void WeeksWindow::showState()
{
    const bool wasFilling = std::exchange(m_filling, true);
    const QVector<WeekRecord> &rows = m_editor.rows();
    const QPalette palette = m_table->palette();
    for (int line = 0; line < m_table->rowCount(); ++line) {
        // All items of a line carry the same index, so the first column's will do.
        const int row = m_table->item(line, 0)->data(Qt::UserRole).toInt();
        for (int column = 0; column < m_table->columnCount(); ++column) {
            QTableWidgetItem *item = m_table->item(line, column);
            QString text, problem;
            if (column == StartGregorianColumn || column == EndGregorianColumn) {
                text = m_editor.gregorian(row, column == StartGregorianColumn);
            } else if (column == ProblemColumn) {
                // The row's problem serves as text and as problem, so this cell also gets the
                // tooltip and the red colour.
                text = problem = m_editor.rowProblem(row);
            } else {
                text = rows[row].field(fieldOf(column));
                problem = m_editor.problem(row, fieldOf(column));
            }
            // Also replaces what the user typed if the editor holds it in another form.
            if (item->text() != text)
                item->setText(text);
            item->setToolTip(problem);
            // Set on each pass, so a cell turns back to the normal colour once its problem is
            // gone.
            item->setForeground(problem.isEmpty() ? palette.color(QPalette::Text) : toQColor(Colors::FreeRed, palette));
        }
    }
    m_delete->setEnabled(!m_table->selectedItems().isEmpty());
    m_save->setEnabled(m_editor.isModified() && !m_editor.hasProblems());
    // m_notice shows only when nothing is unsaved. With changes pending, the line says whether
    // problems block saving or the changes just wait for it.
    if (!m_editor.isModified())
        m_status->setText(m_notice);
    else if (m_editor.hasProblems())
        m_status->setText(QCoreApplication::translate("WeeksWindow", "صحح ما في عمود الملاحظة قبل الحفظ"));
    else
        m_status->setText(QCoreApplication::translate("WeeksWindow", "تغييرات لم تحفظ"));
    m_filling = wasFilling;
}

// Runs for each itemChanged, whether it came from the user or from showState(); only the user's
// edits go on to the editor.
void WeeksWindow::cellEdited(QTableWidgetItem *item)
{
    if (m_filling)
        return;
    const int column = item->column();
    // fieldOf() has no field for these columns.
    if (column == StartGregorianColumn || column == EndGregorianColumn || column == ProblemColumn)
        return;
    m_editor.setText(item->data(Qt::UserRole).toInt(), fieldOf(column), item->text());
    // The whole table is refreshed, not just this cell, because the Gregorian dates and the
    // problem column are derived from the edited fields.
    showState();
}

void WeeksWindow::addWeek()
{
    m_editor.addWeek();
    fillTable();
    // Filling dropped the selection, so the last line is selected, ready for its name to be typed.
    const int last = m_table->rowCount() - 1;
    m_table->setCurrentCell(last, NameColumn);
    m_table->scrollToBottom();
}

// Moves the selected week by step, -1 for up and 1 for down. The editor answers with the week's
// new index in its own rows, or a negative number, on which the table and its selection stay as
// they are.
void WeeksWindow::moveWeek(int step)
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return;
    // Read before the table is filled again: that deletes the items.
    const int column = selected.first()->column();
    const int moved = m_editor.moveWeek(selected.first()->data(Qt::UserRole).toInt(), step);
    if (moved < 0)
        return;
    fillTable();
    // The moved week stays selected, so that it can go on moving.
    const int row = int(m_editor.shownRows().indexOf(moved));
    m_table->setCurrentCell(row, column);
}

void WeeksWindow::deleteWeek()
{
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return;
    // The table is rebuilt only if the editor did delete. No row is selected afterwards, so the
    // delete button is off until the user picks another.
    if (m_editor.deleteWeek(selected.first()->data(Qt::UserRole).toInt()))
        fillTable();
}

void WeeksWindow::generate()
{
    WeekGeneratorDialog dialog(m_editor.term(), m_editor.firstDay(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_editor.generate(dialog.request());
    // The term typed in the dialog may differ from the one shown, and fillTable() brings the term
    // box into step as well as the rows.
    fillTable();
    m_table->scrollToBottom();
}

void WeeksWindow::importCsv()
{
    const QString path = chooseFile(false);
    // A cancelled choice never reaches the editor, and a failed import leaves the table as it is.
    if (!path.isEmpty() && m_editor.importCsv(path))
        fillTable();
}

void WeeksWindow::exportCsv()
{
    const QString path = chooseFile(true);
    if (!path.isEmpty() && m_editor.exportCsv(path)) {
        m_notice = QCoreApplication::translate("WeeksWindow", "صدرت الأسابيع إلى %1").arg(isolated(path));
        // An export changes no rows, so no rebuild is needed. While changes are unsaved the status
        // line goes on saying so, and the notice appears only once none are pending.
        showState();
    }
}

void WeeksWindow::save()
{
    if (m_editor.save()) {
        // Set before filling, because showState() inside fillTable() copies it to the status line.
        // If saving fails, the notice and the table stay unchanged.
        m_notice = QCoreApplication::translate("WeeksWindow", "حفظت التغييرات");
        fillTable();
    }
}

// accept() and reject() both end here, so this one check covers them. Returning without calling
// QDialog::done() keeps the window open with its edits.
void WeeksWindow::done(int result)
{
    // Closing by any way (button, Escape, the title bar) asks about unsaved changes.
    if (m_editor.isModified()
        && !Messages::confirm(
            m_ui, QCoreApplication::translate("WeeksWindow", "لم تحفظ التغييرات. هل تغلق النافذة وتتركها؟")))
        return;
    QDialog::done(result);
}
