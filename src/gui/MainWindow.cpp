#include "gui/MainWindow.h"

#include "gui/DesktopDocumentSink.h"
#include "gui/GridCellWidget.h"
#include "documents/ExportCommands.h"
#include "planning/Planner.h"
#include "gui/WeeksWindow.h"
#include "data/VisitsDatabase.h"
#include "gui/WrappingButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QRect pixels(const ControlSpec &spec)
{
    using MainForm::twipsToPixels;
    return {twipsToPixels(spec.left), twipsToPixels(spec.top), twipsToPixels(spec.width), twipsToPixels(spec.height)};
}

void setColours(QWidget *widget, QPalette::ColorRole backgroundRole, Colour background, Colour text)
{
    QPalette palette = widget->palette();
    const QPalette base = widget->parentWidget() ? widget->parentWidget()->palette() : palette;
    palette.setColor(backgroundRole, toQColor(background, base));
    palette.setColor(QPalette::Text, toQColor(text, base));
    palette.setColor(QPalette::WindowText, toQColor(text, base));
    palette.setColor(QPalette::ButtonText, toQColor(text, base));
    if (widget->palette() != palette)
        widget->setPalette(palette);
}

} // namespace

MainWindow::MainWindow(Planner &planner, UserInterface &ui, QWidget *parent)
    : QWidget(parent), m_planner(planner), m_ui(ui)
{
    setObjectName("Form1");
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    setFixedSize(MainForm::twipsToPixels(MainForm::ClientWidth), MainForm::twipsToPixels(MainForm::ClientHeight));
    build();
    m_desktopSink = std::make_unique<DesktopDocumentSink>(this, ui);
    setDocumentSink(m_desktopSink.get());
    connectHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::setDocumentSink(DocumentSink *sink)
{
    m_exports = std::make_unique<ExportCommands>(m_planner, m_ui, *sink);
}

void MainWindow::build()
{
    for (const ControlSpec &spec : MainForm::controls()) {
        QWidget *control = nullptr;
        switch (spec.kind) {
        case ControlSpec::Button: {
            auto *button = new WrappingButton(spec.caption, this);
            control = button;
            break;
        }
        case ControlSpec::Label: {
            auto *label = new QLabel(spec.caption, this);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            control = label;
            break;
        }
        case ControlSpec::TextBox:
            if (spec.name.startsWith("Text1_")) {
                auto *cell = new GridCellWidget(int(m_cells.size()), this);
                m_cells << cell;
                control = cell;
                break;
            }
            [[fallthrough]];
        case ControlSpec::BorderlessBox:
        case ControlSpec::LegendBox: {
            auto *box = new QLineEdit(spec.caption, this);
            box->setAlignment(spec.kind == ControlSpec::LegendBox ? Qt::AlignCenter : Qt::AlignRight);
            box->setFrame(spec.kind != ControlSpec::BorderlessBox);
            box->setReadOnly(spec.kind != ControlSpec::TextBox);
            control = box;
            break;
        }
        case ControlSpec::MultiLineBox:
            control = new QPlainTextEdit(spec.caption, this);
            break;
        case ControlSpec::EditableList:
        case ControlSpec::BoundList: {
            auto *list = new QComboBox(this);
            list->setEditable(spec.kind == ControlSpec::EditableList);
            list->addItems(spec.items);
            list->setMaxVisibleItems(20);
            control = list;
            break;
        }
        case ControlSpec::CheckBox:
            control = new QCheckBox(spec.caption, this);
            break;
        case ControlSpec::Hidden:
            continue; // holders live in the state only
        }
        control->setObjectName(spec.name);
        control->setGeometry(pixels(spec));
        QFont font(QStringLiteral("Noto Sans Arabic"));
        font.setPointSizeF(spec.fontPoints);
        font.setBold(spec.bold);
        control->setFont(font);
        m_widgets.insert(spec.name, control);
    }
}

void MainWindow::run(const std::function<void()> &handler)
{
    if (m_rendering)
        return; // a widget updated by render() is not a user's edit
    handler();
    render();
}

void MainWindow::connectHandlers()
{
    auto button = [&](const char *name, const std::function<void()> &handler) {
        connect(qobject_cast<QPushButton *>(widget(name)), &QPushButton::clicked, this, [this, handler] { run(handler); });
    };
    Planner &p = m_planner;
    button("Command1", [&p] { p.clearChoice(); });
    button("Command2", [&p] { p.addVisit(); });
    button("Command4", [&p] { p.deleteVisit(); });
    button("Command7", [&p] { p.showWeek(); });
    button("Command10", [&p] { p.deleteAllBookings(); });
    button("Command16", [&p] { p.addStrategy(); });
    button("Command17", [&p] { p.deleteStrategy(); });
    button("Command19", [&p] { p.deleteFollowUp(); });
    button("Command20", [&p] { p.addFollowUp(); });
    button("Command22", [&p] { p.reassignAdministrator(); });
    button("Command6_0", [&p] { p.previousBooking(); });
    button("Command6_1", [&p] { p.nextBooking(); });
    button("CommandWeeks", [this] { openWeeksWindow(); });
    widget("CommandWeeks")->setToolTip(QStringLiteral("أسابيع الفصل الدراسي: إضافة وتعديل وتوليد واستيراد"));
    button("Command14", [this] {
        if (onChangeLocation)
            onChangeLocation();
    });
    const std::pair<const char *, void (ExportCommands::*)()> exports[] = {
        {"Command3", &ExportCommands::teachers},
        {"Command15", &ExportCommands::visitedTeacher},
        {"Command11", &ExportCommands::classesFourToPage},
        {"Command12", &ExportCommands::classesFourCopies},
        {"Command13", &ExportCommands::classesOneToPage},
        {"Command5", &ExportCommands::visits},
        {"Command8", &ExportCommands::visitedTeacherVisits},
        {"Command9", &ExportCommands::visitor},
        {"Command18", &ExportCommands::strategies},
        {"Command21", &ExportCommands::followUps},
    };
    for (const auto &[name, command] : exports) {
        m_exportButtons << widget(name);
        button(name, [this, command] { exportDocument(command); });
    }

    for (GridCellWidget *cell : m_cells)
        connect(cell, &GridCellWidget::clicked, this, [this](int index) { run([&, index] { m_planner.selectCell(index); }); });

    for (const char *name : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4", "DataCombo5"}) {
        auto *list = qobject_cast<QComboBox *>(widget(name));
        const QString listName = name;
        connect(list, &QComboBox::activated, this,
                [this, listName](int index) { run([&, index] { m_planner.chooseListEntry(listName, index); }); });
    }
    // Every click on the timetable list chooses the timetable again.
    widget("DataCombo5")->installEventFilter(this);

    auto *term = qobject_cast<QComboBox *>(widget("Combo2"));
    // Enter in the term box is typing, not a choice from the list: it must
    // not refill the week list.
    term->lineEdit()->installEventFilter(this);
    connect(term, &QComboBox::textActivated, this, [this](const QString &text) { run([&, text] { m_planner.chooseTerm(text); }); });
    connect(term->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) { run([&, text] { m_planner.typeTerm(text); }); });
    auto *weekList = qobject_cast<QComboBox *>(widget("Combo1"));
    connect(weekList, &QComboBox::textActivated, this, [this](const QString &text) { run([&, text] { m_planner.chooseWeek(text); }); });
    connect(weekList->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { run([&, text] { m_planner.setWeekText(text); }); });
    auto *administrator = qobject_cast<QComboBox *>(widget("Combo3"));
    connect(administrator, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { run([&, text] { m_planner.form["Combo3"].text = text; }); });

    for (const char *name : {"Text3", "Text13", "Text5", "Text7", "Text6"}) {
        const QString boxName = name;
        connect(qobject_cast<QLineEdit *>(widget(name)), &QLineEdit::textEdited, this,
                [this, boxName](const QString &text) { run([&, text] { m_planner.form[boxName].text = text; }); });
    }
    auto *visitors = qobject_cast<QPlainTextEdit *>(widget("Text4"));
    connect(visitors, &QPlainTextEdit::textChanged, this, [this, visitors] {
        QString text = visitors->toPlainText();
        text.replace('\n', QStringLiteral("\r\n"));
        run([&, text] { m_planner.setText4(text); });
    });
    connect(qobject_cast<QCheckBox *>(widget("Ch1")), &QCheckBox::clicked, this,
            [this](bool ticked) { run([&, ticked] { m_planner.clickReservePeriods(ticked); }); });
}

void MainWindow::exportDocument(void (ExportCommands::*command)())
{
    // A long export keeps the event loop running for its progress dialog:
    // a second click must not start another export inside it.
    if (m_exporting)
        return;
    m_exporting = true;
    for (QWidget *button : std::as_const(m_exportButtons))
        button->setEnabled(false);
    ((*m_exports).*command)();
    m_exporting = false; // render() after the handler enables them again
}

void MainWindow::openWeeksWindow()
{
    WeeksWindow weeks(m_ui, VisitsDatabase::ConnectionName, m_planner.term(), this);
    weeks.exec();
    // As when a term is chosen: the week list again, then the week change.
    m_planner.chooseTerm(m_planner.term());
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget("DataCombo5") && event->type() == QEvent::MouseButtonPress)
        run([this] { m_planner.clickTimetableList(); });
    if (event->type() == QEvent::KeyPress && watched == qobject_cast<QComboBox *>(widget("Combo2"))->lineEdit()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::prepareWhileWaiting()
{
    ensurePolished();
    grab();
}

void MainWindow::render()
{
    m_rendering = true;
    setWindowTitle(m_planner.form.caption);
    for (const ControlSpec &spec : MainForm::controls()) {
        QWidget *control = widget(spec.name);
        if (!control || spec.name.startsWith("Text1_"))
            continue;
        const ControlState &state = m_planner.form.at(spec.name);
        control->setEnabled(state.enabled);
        control->setVisible(state.visible);
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            button->setText(state.text);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(state.text);
            setColours(label, QPalette::Window, state.background, state.textColour);
        } else if (auto *box = qobject_cast<QLineEdit *>(control)) {
            if (box->text() != state.text) {
                box->setText(state.text);
                // Show a long name from its start; the tooltip holds it whole.
                box->setCursorPosition(0);
                if (box->isReadOnly())
                    box->setToolTip(state.text);
            }
            setColours(box, QPalette::Base, state.background, state.textColour);
        } else if (auto *multiLine = qobject_cast<QPlainTextEdit *>(control)) {
            QString shown = state.text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (multiLine->toPlainText() != shown)
                multiLine->setPlainText(shown);
            setColours(multiLine, QPalette::Base, state.background, state.textColour);
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
            QStringList shownItems;
            for (int i = 0; i < list->count(); ++i)
                shownItems << list->itemText(i);
            if (shownItems != state.items) {
                list->clear();
                list->addItems(state.items);
            }
            if (list->isEditable()) {
                if (list->currentText() != state.text)
                    list->setEditText(state.text);
            } else {
                const int index = state.currentIndex >= 0 && state.currentIndex < state.items.size()
                                          && state.items[state.currentIndex] == state.text
                                      ? state.currentIndex
                                      : int(state.items.indexOf(state.text));
                if (list->currentIndex() != index)
                    list->setCurrentIndex(index);
            }
            setColours(list, QPalette::Base, state.background, state.textColour);
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            check->setChecked(state.checked);
        }
    }
    for (int cell = 0; cell < m_cells.size(); ++cell)
        m_cells[cell]->show(m_planner.grid.cells[cell]);
    m_rendering = false;
}
