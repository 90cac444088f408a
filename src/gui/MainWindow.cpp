#include "gui/MainWindow.h"
#include "gui/ListNoteDelegate.h"
#include "data/LineBreaks.h"

#include "data/ArabicCount.h"
#include "data/ChangeNotices.h"
#include "data/ServerAddress.h"
#include "data/PostgresStore.h"
#include "data/VisitsDatabase.h"
#include "documents/ExportCommands.h"
#include "gui/BookingCheckWindow.h"
#include "gui/CoverageWindow.h"
#include "gui/DesktopDocumentSink.h"
#include "gui/GridCellWidget.h"
#include "gui/RestoreWindow.h"
#include "gui/SearchableList.h"
#include "gui/OutcomeWindow.h"
#include "gui/PlanWindow.h"
#include "gui/SettingsWindow.h"
#include "gui/SuggestionsWindow.h"
#include "gui/WeeksWindow.h"
#include "gui/WindowLook.h"
#include "gui/WrappingButton.h"
#include "planning/Messages.h"
#include "planning/Planner.h"

#include <QAbstractItemView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPainter>
#include <QIcon>
#include <QAction>
#include <QCloseEvent>
#include <QSettings>
#include <QVBoxLayout>
#include <QScrollArea>
#include <QComboBox>
#include <QFileInfo>
#include <QShortcut>
#include <QSqlDatabase>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace {

// The booking commands' keys.
const std::pair<Control, const char *> BookingShortcuts[] = {
    {Control::AddVisit, "Ctrl+1"},
    {Control::AddStrategy, "Ctrl+2"},
    {Control::AddFollowUp, "Ctrl+3"},
    {Control::DeleteVisit, "Ctrl+Shift+1"},
    {Control::DeleteStrategy, "Ctrl+Shift+2"},
    {Control::DeleteFollowUp, "Ctrl+Shift+3"},
    {Control::ReassignAdministrator, "Ctrl+4"},
    {Control::RecordOutcome, "Ctrl+5"},
};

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

// A small calendar page with today's square marked: the week box's way
// to the current week.
QIcon todayIcon()
{
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setPen(QColor(0x1b, 0x5e, 0x20));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(1, 2, 14, 4, QColor(0x1b, 0x5e, 0x20));
    painter.fillRect(9, 9, 3, 3, QColor(0xc6, 0x28, 0x28));
    return QIcon(page);
}

// The box's text whole in the form's narrow width (a week's name such as
// «الاسبوع الثامن عشر»): its font made smaller as far as smallestPixels,
// and past that the name's start shown, not its end (the list has it whole).
void fitTextToBox(QLineEdit *edit, const QFont &boxFont, int smallestPixels)
{
    constexpr int Frame = 6; // the line's own margins either side
    const int room = edit->width() - Frame;
    QFont font = boxFont;
    int pixels = QFontInfo(boxFont).pixelSize();
    while (pixels > smallestPixels && QFontMetrics(font).horizontalAdvance(edit->text()) > room)
        font.setPixelSize(--pixels);
    if (edit->font() != font)
        edit->setFont(font);
    if (!edit->hasFocus())
        edit->setCursorPosition(0);
}

} // namespace

MainWindow::MainWindow(Planner &planner, UserInterface &ui, QWidget *parent)
    : QWidget(parent), m_planner(planner), m_ui(ui)
{
    setObjectName(MainForm::ObjectName);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setLayoutDirection(Qt::RightToLeft);
    // The controls keep the form's places on an area of its size; on a
    // screen too small for it (a laptop at 125 % or 150 %) the window is
    // smaller and scrolls, and never grows past the form.
    m_form = new QWidget;
    m_form->setObjectName(QStringLiteral("FormArea"));
    m_form->setFixedSize(MainForm::twipsToPixels(MainForm::ClientWidth),
                         MainForm::twipsToPixels(MainForm::ClientHeight));
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_form);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(m_scroll);
    resize(m_form->size());
    build();
    m_desktopSink = std::make_unique<DesktopDocumentSink>(this, ui);
    setDocumentSink(m_desktopSink.get());
    connectHandlers();
    setReadingTabOrder();
    // On a server, other users' bookings appear as they are made.
    m_notices = new ChangeNotices(this);
    if (m_notices->listen(VisitsDatabase::ConnectionName, StoreChoice::current().channel()))
        connect(m_notices, &ChangeNotices::changedElsewhere, this, &MainWindow::showOthersChanges);
}

void MainWindow::showOthersChanges()
{
    // A notice that comes while a handler waits on a message box is shown
    // once the handler is done.
    if (m_handling > 0) {
        m_othersChanged = true;
        return;
    }
    run([this] { m_planner.showOthersChanges(); });
}

MainWindow::~MainWindow()
{
    // The controls outlive this class's members: a box that loses the focus
    // as the window goes (a typed term or week ends its editing then) must
    // not reach a handler or render.
    for (QObject *child : findChildren<QObject *>()) {
        disconnect(child, nullptr, this, nullptr);
        child->removeEventFilter(this);
    }
}

void MainWindow::setReadingTabOrder()
{
    // The controls were made in the table's order; Tab walks them as the
    // window is read: rows from the top, each from right to left. Controls
    // whose tops lie within a few pixels share a row.
    QList<QWidget *> stops;
    for (QWidget *child : m_form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->focusPolicy() & Qt::TabFocus)
            stops << child;
    constexpr int RowBand = 12;
    std::stable_sort(stops.begin(), stops.end(), [](const QWidget *a, const QWidget *b) {
        const int rowA = a->geometry().top() / RowBand, rowB = b->geometry().top() / RowBand;
        if (rowA != rowB)
            return rowA < rowB;
        return a->geometry().right() > b->geometry().right();
    });
    for (int i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

void MainWindow::placeWithin(const QRect &available)
{
    // The window's frame (title bar, borders) is known only once shown:
    // until then a common one is allowed for.
    const QMargins frame =
        isVisible()
            ? QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                       frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom())
            : QMargins(8, 32, 8, 8);
    const QRect room = available.marginsRemoved(frame);
    setMaximumSize(m_form->size());
    QRect wanted(QPoint(), m_form->size());
    const QByteArray saved = QSettings().value(QStringLiteral("window/geometry")).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved) && room.contains(geometry()))
        return;
    wanted.setSize(wanted.size().boundedTo(room.size()));
    wanted.moveCenter(room.center());
    wanted.moveTopLeft(QPoint(std::max(room.left(), wanted.left()), std::max(room.top(), wanted.top())));
    setGeometry(wanted);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A scroll bar only along a side the form does not fit: one that
    // came and went with the other's would leave both in a window of the
    // form's size.
    m_scroll->setHorizontalScrollBarPolicy(width() >= m_form->width() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBarPolicy(height() >= m_form->height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QSettings().setValue(QStringLiteral("window/geometry"), saveGeometry());
    QWidget::closeEvent(event);
}

void MainWindow::setDocumentSink(DocumentSink *sink)
{
    m_sink = sink;
    // An open coverage window holds the sink it was made with.
    delete m_coverage;
    m_coverage = nullptr;
    m_exports = std::make_unique<ExportCommands>(m_planner.state, m_planner.lookups, m_ui, *sink);
}

void MainWindow::build()
{
    for (const ControlSpec &spec : MainForm::controls()) {
        QWidget *control = nullptr;
        const QString caption = QCoreApplication::translate("MainForm", spec.caption.toUtf8().constData());
        switch (spec.kind) {
        case ControlSpec::Button: control = new WrappingButton(caption, m_form); break;
        case ControlSpec::Label: {
            auto *label = new QLabel(caption, m_form);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            control = label;
            break;
        }
        case ControlSpec::TextBox:
            if (spec.id == Control::GridCell) {
                auto *cell = new GridCellWidget(int(m_cells.size()), caption, m_form);
                m_cells << cell;
                control = cell;
                break;
            }
            [[fallthrough]];
        case ControlSpec::BorderlessBox:
        case ControlSpec::LegendBox: {
            auto *box = new QLineEdit(caption, m_form);
            box->setAlignment(spec.kind == ControlSpec::LegendBox ? Qt::AlignCenter : Qt::AlignRight);
            box->setFrame(spec.kind != ControlSpec::BorderlessBox);
            box->setReadOnly(spec.kind != ControlSpec::TextBox);
            if (spec.kind == ControlSpec::LegendBox)
                box->setFocusPolicy(Qt::NoFocus); // read, never typed in: Tab passes them by
            control = box;
            break;
        }
        case ControlSpec::MultiLineBox: {
            // The names box takes lines, never tabs: Tab leaves it, as it
            // leaves every other box (the filter catches Ctrl+Tab too).
            auto *box = new QPlainTextEdit(caption, m_form);
            box->setTabChangesFocus(true);
            box->installEventFilter(this);
            control = box;
            break;
        }
        case ControlSpec::EditableList:
        case ControlSpec::BoundList:
        case ControlSpec::TeacherList: {
            auto *list = spec.kind == ControlSpec::TeacherList ? new SearchableList(m_form) : new QComboBox(m_form);
            list->setEditable(spec.kind == ControlSpec::EditableList);
            list->addItems(spec.items);
            list->setMaxVisibleItems(20);
            control = list;
            break;
        }
        case ControlSpec::CheckBox: control = new QCheckBox(caption, m_form); break;
        }
        control->setObjectName(spec.name);
        control->setGeometry(pixels(spec));
        control->setEnabled(spec.enabled);
        if (!spec.visible)
            control->hide();
        if (qobject_cast<QLabel *>(control))
            setColours(control, QPalette::Window, spec.background, spec.textColour);
        else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
                 || qobject_cast<QComboBox *>(control))
            setColours(control, QPalette::Base, spec.background, spec.textColour);
        QFont font(QStringLiteral("Noto Sans Arabic"));
        font.setPointSizeF(spec.fontPoints);
        font.setBold(spec.bold);
        control->setFont(font);
        // A caption needs the height of its font, the dots under a final ي
        // included: a box drawn for another font grows upwards into the
        // free space above it.
        if (auto *label = qobject_cast<QLabel *>(control)) {
            // A caption never takes a click: where it lies over a button or
            // a list (the old layout has several such), the click goes to
            // the control beneath.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            // Only a box lower than one line of its font grows: captions
            // of several lines were laid out with their height.
            const QRect box = label->geometry();
            const int needed = QFontMetrics(font).height();
            if (needed > box.height())
                label->setGeometry(box.adjusted(0, box.height() - needed, 0, 0));
        }
        if (spec.id == Control::DayCaption)
            m_dayCaptions << static_cast<QLabel *>(control);
        else if (spec.id != Control::None && spec.id != Control::GridCell)
            m_widgets.insert(spec.id, control);
    }
}

void MainWindow::run(const std::function<void()> &handler)
{
    if (m_rendering)
        return; // a widget updated by render() is not a user's edit
    // A server that went away and came back is reached again at the next
    // action (whose writes check again what they act on), and what others
    // changed meanwhile is shown after it.
    if (m_handling == 0 && PostgresStore::reopenIfLost(VisitsDatabase::ConnectionName)) {
        m_notices->listen(VisitsDatabase::ConnectionName, StoreChoice::current().channel());
        m_othersChanged = true;
    }
    ++m_handling;
    handler();
    if (m_handling == 1 && std::exchange(m_othersChanged, false))
        m_planner.showOthersChanges();
    --m_handling;
    render();
}

void MainWindow::connectButton(Control id, const std::function<void()> &handler)
{
    connect(qobject_cast<QPushButton *>(widget(id)), &QPushButton::clicked, this, [this, handler] { run(handler); });
}

void MainWindow::connectList(Control id, const std::function<void(int)> &handler)
{
    connect(qobject_cast<QComboBox *>(widget(id)), &QComboBox::activated, this,
            [this, handler](int index) { run([&, index] { handler(index); }); });
}

void MainWindow::connectHandlers()
{
    Planner &p = m_planner;
    connectButton(Control::ClearChoice, [&p] { p.clearChoice(); });
    connectButton(Control::AddVisit, [&p] { p.addVisit(); });
    connectButton(Control::DeleteVisit, [&p] { p.deleteVisit(); });
    connectButton(Control::ShowWeek, [&p] { p.showWeek(); });
    connectButton(Control::DeleteAllBookings, [&p] { p.deleteAllBookings(); });
    connectButton(Control::AddStrategy, [&p] { p.addStrategy(); });
    connectButton(Control::DeleteStrategy, [&p] { p.deleteStrategy(); });
    connectButton(Control::DeleteFollowUp, [&p] { p.deleteFollowUp(); });
    connectButton(Control::AddFollowUp, [&p] { p.addFollowUp(); });
    connectButton(Control::ReassignAdministrator, [&p] { p.reassignAdministrator(); });
    connectButton(Control::PreviousBooking, [&p] { p.previousBooking(); });
    connectButton(Control::NextBooking, [&p] { p.nextBooking(); });
    connectButton(Control::EditWeeks, [this] { openWeeksWindow(); });
    connectButton(Control::CheckBookings, [this] { openCheckWindow(); });
    connectButton(Control::OpenBackups, [this] { openBackupsWindow(); });
    connectButton(Control::OpenSuggestions, [this] { openSuggestionsWindow(); });
    connectButton(Control::OpenCoverage, [this] { openCoverageWindow(); });
    connectButton(Control::OpenSettings, [this] { openSettingsWindow(); });
    connectButton(Control::OpenPlan, [this] { openPlanWindow(); });
    connectButton(Control::RecordOutcome, [this] { openOutcomeWindow(); });
    widget(Control::RecordOutcome)
        ->setToolTip(tr("هل تمت الزيارة المحددة، ومن حضرها، وما سجله كل زائر في نموذج الملاحظة (Ctrl+5)"));
    widget(Control::ExportForms)->setToolTip(tr("نموذج ملاحظة لكل زائر في كل زيارة صفية من الأسبوع المعروض"));
    widget(Control::OpenPlan)->setToolTip(tr("خطة زيارات للفصل كله يقترحها البرنامج، تراجعها ثم تعتمدها"));
    widget(Control::EditWeeks)->setToolTip(tr("أسابيع الفصل الدراسي: إضافة وتعديل وتوليد واستيراد"));
    connectButton(Control::ChangeLocation, [this] {
        // The program closes to take the new place: nothing is lost, but
        // the user's work stops, so ask first.
        if (onChangeLocation
            && Messages::ask(m_ui, tr("سيُغلق البرنامج لتختار عند تشغيله التالي مكان قاعدة بيانات المدرسة الجديد. "
                                      "هل تتابع؟")))
            onChangeLocation();
    });

    // Each export button writes the document kind its row names.
    for (const ControlSpec &spec : MainForm::controls()) {
        if (!spec.documentKind)
            continue;
        m_exportButtons << widget(spec.id);
        connectButton(spec.id, [this, kind = QString::fromLatin1(spec.documentKind)] { exportDocument(kind); });
    }

    for (GridCellWidget *cell : m_cells) {
        connect(cell, &GridCellWidget::clicked, this,
                [this](int index) { run([&, index] { m_planner.selectCell(index); }); });
        connect(cell, &GridCellWidget::moveRequested, this, &MainWindow::moveFocus);
    }
    // The booking commands by keyboard, shown in their tooltips; after one,
    // the keyboard stays on the grid.
    for (const auto &[id, keys] : BookingShortcuts) {
        auto *button = qobject_cast<QPushButton *>(widget(id));
        button->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        button->setToolTip(button->text().simplified() + QStringLiteral(" (")
                           + button->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
        connect(button, &QPushButton::clicked, this, [this] { m_cells[m_planner.state.selectedCell]->setFocus(); });
    }

    const std::pair<Control, TeacherRole> teacherLists[] = {
        {Control::VisitedList, TeacherRole::Visited},
        {Control::FirstVisitorList, TeacherRole::FirstVisitor},
        {Control::SecondVisitorList, TeacherRole::SecondVisitor},
        {Control::ThirdVisitorList, TeacherRole::ThirdVisitor},
    };
    for (const auto &[id, role] : teacherLists)
        connectList(id, [&p, role = role](int index) { p.chooseTeacherEntry(role, index); });
    // Every choice from the timetable list chooses the timetable again, the
    // same entry included; a list opened and closed without one is no choice.
    connectList(Control::TimetableList, [&p](int index) {
        if (index == p.state.timetable.shownIndex())
            p.clickTimetableList();
        else
            p.chooseTimetableEntry(index);
    });

    auto *term = qobject_cast<QComboBox *>(widget(Control::Term));
    // Enter in the term box is typing, not a choice from the list: it must
    // not refill the week list.
    term->lineEdit()->installEventFilter(this);
    // Leaving a box with typed text makes Qt activate the entry of that
    // text: only a choice from the list is a choice. (The list, not its
    // line, takes the focus and passes its events on past any filter.)
    term->installEventFilter(this);
    connect(term, &QComboBox::textActivated, this, [this](const QString &text) {
        if (!m_leavingTypedBox)
            run([&, text] { m_planner.chooseTerm(text); });
    });
    connect(term->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { run([&, text] { m_planner.typeTerm(text); }); });
    auto *weekList = qobject_cast<QComboBox *>(widget(Control::Week));
    weekList->installEventFilter(this);
    connect(weekList, &QComboBox::textActivated, this, [this](const QString &text) {
        if (!m_leavingTypedBox)
            run([&, text] { m_planner.chooseWeek(text); });
    });
    connect(weekList->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { run([&, text] { m_planner.typeWeek(text); }); });
    // The week the school is in today (or the next), from anywhere in the
    // window, and from a mark beside the week box.
    weekList->setToolTip(tr("الأسبوع الحالي: Ctrl+T"));
    weekList->setItemDelegate(new ListNoteDelegate(weekList));
    // The week box is too narrow for a mark beside a long week's name: the
    // mark is a small button above the box's far end, where the term's box
    // leaves room. Ctrl+T is the keyboard's way, so it is no Tab stop.
    auto *goToday = new QToolButton(m_form);
    goToday->setObjectName(QStringLiteral("CurrentWeekButton"));
    goToday->setIcon(todayIcon());
    goToday->setFocusPolicy(Qt::NoFocus);
    goToday->setText(tr("الأسبوع الحالي"));
    goToday->setToolTip(tr("الأسبوع الحالي (Ctrl+T)"));
    const QRect termBox = widget(Control::Term)->geometry();
    goToday->setGeometry(weekList->geometry().left(), termBox.top(), termBox.height(), termBox.height());
    goToday->show();
    connect(weekList->lineEdit(), &QLineEdit::textChanged, this, [weekList] {
        constexpr int SmallestPixels = 9;
        fitTextToBox(weekList->lineEdit(), weekList->font(), SmallestPixels);
    });
    // Ctrl+E: the suggestions for the chosen lesson.
    auto *suggest = qobject_cast<QPushButton *>(widget(Control::OpenSuggestions));
    suggest->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
    suggest->setToolTip(suggest->text().simplified() + QStringLiteral(" (")
                        + suggest->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')'));
    // Ctrl+F: the visited teacher's search; Ctrl+G: the grid's first lesson.
    auto *findTeacher = new QShortcut(QKeySequence::Find, this);
    connect(findTeacher, &QShortcut::activated, this, [this] {
        auto *list = qobject_cast<QComboBox *>(widget(Control::VisitedList));
        list->setFocus();
        list->showPopup();
    });
    auto *toGrid = new QShortcut(QKeySequence(QStringLiteral("Ctrl+G")), this);
    connect(toGrid, &QShortcut::activated, this, [this] {
        const auto &cells = m_planner.state.grid.cells;
        for (int cell = 0; cell < int(cells.size()); ++cell)
            if (cells[cell].enabled) {
                m_cells[cell]->setFocus();
                return;
            }
    });
    auto *currentWeek = new QShortcut(QKeySequence(QStringLiteral("Ctrl+T")), this);
    const auto toCurrentWeek = [this] {
        run([&] {
            if (!m_planner.goToCurrentWeek())
                Messages::notice(m_ui,
                                 tr("لا أسبوع في هذا الفصل يضم اليوم أو يأتي بعده: أسابيعه كلها انتهت أو بلا تواريخ."));
        });
    };
    connect(currentWeek, &QShortcut::activated, this, toCurrentWeek);
    connect(goToday, &QToolButton::clicked, this, toCurrentWeek);
    auto *administrator = qobject_cast<QComboBox *>(widget(Control::Administrator));
    connect(administrator, &QComboBox::currentTextChanged, this,
            [this](const QString &text) { run([&, text] { m_planner.setAdministrator(text); }); });

    const std::pair<Control, QString BookingDetails::*> details[] = {
        {Control::Day, &BookingDetails::day},         {Control::Date, &BookingDetails::date},
        {Control::Period, &BookingDetails::period},   {Control::ClassName, &BookingDetails::className},
        {Control::Subject, &BookingDetails::subject},
    };
    for (const auto &[id, field] : details) {
        connect(
            qobject_cast<QLineEdit *>(widget(id)), &QLineEdit::textEdited, this,
            [this, field = field](const QString &text) { run([&, text] { m_planner.state.details.*field = text; }); });
    }
    auto *visitors = qobject_cast<QPlainTextEdit *>(widget(Control::VisitorNames));
    connect(visitors, &QPlainTextEdit::textChanged, this, [this, visitors] {
        QString text = visitors->toPlainText();
        text.replace('\n', QStringLiteral("\r\n"));
        run([&, text] { m_planner.setVisitorNames(text); });
    });
    connect(qobject_cast<QCheckBox *>(widget(Control::ReservePeriods)), &QCheckBox::clicked, this,
            [this](bool ticked) { run([&, ticked] { m_planner.setReservePeriodsFree(ticked); }); });
}

void MainWindow::exportDocument(const QString &kind)
{
    // A long export keeps the event loop running for its progress dialog:
    // a second click must not start another export inside it.
    if (m_exporting)
        return;
    m_exporting = true;
    for (QWidget *button : std::as_const(m_exportButtons))
        button->setEnabled(false);
    m_exports->run(kind);
    m_exporting = false;
    for (QWidget *button : std::as_const(m_exportButtons))
        button->setEnabled(true);
}

void MainWindow::moveFocus(int from, int columns, int rows)
{
    // Periods run right to left: the left arrow goes to the next period.
    const int periodStep = layoutDirection() == Qt::RightToLeft ? -columns : columns;
    int day = WeekGrid::dayOf(from), period = WeekGrid::periodOf(from) - 1;
    while (true) {
        day += rows;
        period += periodStep;
        if (day < 0 || day >= WeekGrid::Days || period < 0 || period >= WeekGrid::Periods)
            return; // no enabled cell that way
        GridCellWidget *cell = m_cells[day * WeekGrid::Periods + period];
        if (cell->isEnabled()) {
            cell->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void MainWindow::openWeeksWindow()
{
    WeeksWindow weeks(m_ui, VisitsDatabase::ConnectionName, m_planner.term(), this);
    weeks.editor().setFirstDay(m_planner.lookups.firstDay);
    weeks.exec();
    m_planner.lookups.firstDay = weeks.editor().firstDay();
    m_planner.reloadWeeks();
}

void MainWindow::openCheckWindow()
{
    if (!m_checkWindow) {
        m_checkWindow = new BookingCheckWindow(m_planner.lookups, m_ui, this);
        m_checkWindow->goToBooking = [this](const BookingProblem &booking) {
            run([&] { m_planner.goToBooking(booking); });
            raise();
            activateWindow();
        };
        m_checkWindow->bookingsDeleted = [this] { run([this] { m_planner.bookingsChanged(true); }); };
        placeBeside(m_checkWindow, this, teacherListsBottom());
    }
    m_checkWindow->check(m_planner.term());
    m_checkWindow->show();
    m_checkWindow->raise();
}

void MainWindow::openSuggestionsWindow()
{
    if (!m_suggestions) {
        m_suggestions = new SuggestionsWindow(m_planner, this);
        // A colleague chosen there is booked from there: the booking keys
        // press the main window's buttons while the panel has the keyboard.
        for (const auto &[id, keys] : BookingShortcuts) {
            auto *key = new QShortcut(QKeySequence(QString::fromLatin1(keys)), m_suggestions);
            connect(key, &QShortcut::activated, this, [this, id = id] {
                if (auto *button = qobject_cast<QPushButton *>(widget(id)); button && button->isEnabled())
                    button->click();
            });
        }
        m_suggestions->runInMainWindow = [this](const std::function<void()> &step) { run(step); };
        placeBeside(m_suggestions, this, teacherListsBottom());
    }
    m_suggestions->show();
    m_suggestions->raise();
    m_suggestions->activateWindow(); // the keyboard follows: Ctrl+Enter fills, Ctrl+1 books
    m_suggestions->refresh();
}

void MainWindow::openCoverageWindow()
{
    // Made anew each time: the sink may have changed, and the report is read afresh anyway.
    delete m_coverage;
    m_coverage = new CoverageWindow(m_planner, m_ui, *m_sink, this);
    placeBeside(m_coverage, this, teacherListsBottom());
    m_coverage->refresh();
    m_coverage->show();
    m_coverage->raise();
}

int MainWindow::teacherListsBottom() const
{
    return widget(Control::ThirdVisitorWeekCount)->geometry().bottom() + 8;
}

void MainWindow::openOutcomeWindow()
{
    OutcomeWindow outcome(m_ui, this);
    if (!outcome.load(m_planner.clickedVisit()))
        return;
    if (outcome.exec() == QDialog::Accepted)
        m_planner.bookingsChanged(false);
}

void MainWindow::openPlanWindow()
{
    PlanWindow plan(m_planner, m_ui, this);
    plan.exec();
    if (plan.booked())
        m_planner.bookingsChanged(false);
}

void MainWindow::showDayCaptions()
{
    m_captionsFirstDay = m_planner.lookups.firstDay;
    const QStringList days = SchoolWeek::captionDayNames(m_captionsFirstDay);
    // One size for the five, the largest at which the widest fits its box
    // («الخميس» is wider than any day of the old week).
    QFont font = m_dayCaptions.first()->font();
    font.setPointSizeF(MainForm::DayCaptionPoints);
    font.setUnderline(false); // today's mark is the render's to set
    const int room = m_dayCaptions.first()->contentsRect().width();
    auto widest = [&] {
        int width = 0;
        for (const QString &day : days)
            width = std::max(width, QFontMetrics(font).horizontalAdvance(day));
        return width;
    };
    while (widest() > room && font.pointSizeF() > 10)
        font.setPointSizeF(font.pointSizeF() - 0.75);
    for (int row = 0; row < m_dayCaptions.size(); ++row) {
        m_dayCaptions[row]->setFont(font);
        m_dayCaptions[row]->setText(days[row]);
    }
}

void MainWindow::openSettingsWindow()
{
    SettingsWindow settings(m_ui, this);
    settings.editor().shownTerm = m_planner.term();
    if (!settings.isReady() || settings.exec() != QDialog::Accepted)
        return;
    // The grid's rows are renamed at once; bookings keep the day they were made with.
    m_planner.lookups.firstDay = settings.editor().school.firstDay;
    m_planner.lookups.timeZone = settings.editor().school.timeZone;
}

void MainWindow::openBackupsWindow()
{
    RestoreWindow backups(VisitsDatabase::dataFolder(), m_ui, this);
    // Everything shown came from the database that was replaced.
    backups.restored = [this] { run([this] { m_planner.chooseTerm(m_planner.term()); }); };
    backups.exec();
}

bool MainWindow::checkBookingsAtStart()
{
    QVector<BookingProblem> problems;
    QString error;
    BookingCheck check(m_planner.lookups);
    if (!check.run({}, problems, &error)) {
        Messages::failure(m_ui, tr("تغير جدول المدرسة منذ آخر تشغيل، وتعذرت مراجعة الحجوزات عليه."), error);
        return false;
    }
    if (!problems.isEmpty()
        && Messages::ask(
            m_ui, withCrLf(tr("تغير جدول المدرسة منذ آخر تشغيل، وفي الحجوزات ما لم يعد يوافقه: %1.\nهل تعرضها الآن؟"))
                      .arg(countOf(bookingsAmong(problems), Counted::bookings()))))
        openCheckWindow();
    return true;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QWidget *termBox = widget(Control::Term), *weekBox = widget(Control::Week);
    if (event->type() == QEvent::KeyPress && watched == qobject_cast<const QComboBox *>(termBox)->lineEdit()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    if (event->type() == QEvent::FocusOut && (watched == termBox || watched == weekBox)) {
        // The activation Qt sends as the box ends its editing is no choice.
        // The flag falls once this event is done.
        m_leavingTypedBox = true;
        QMetaObject::invokeMethod(
            this, [this] { m_leavingTypedBox = false; }, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress && watched == widget(Control::VisitorNames)) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::prepareWhileWaiting()
{
    ensurePolished();
    grab();
}

namespace {

void showList(QComboBox *list, const QStringList &items, const QString &text, int index,
              const QStringList &details = {}, const QStringList &notes = {}, const QStringList &hints = {})
{
    QStringList shownItems;
    for (int i = 0; i < list->count(); ++i)
        shownItems << list->itemText(i);
    auto *searchable = qobject_cast<SearchableList *>(list);
    // Another timetable may bring the same names with other specialties.
    const bool detailsChanged = searchable && !details.isEmpty() && searchable->details() != details;
    if (shownItems != items || detailsChanged) {
        if (searchable) {
            // Its own popup takes the width of its longest entry when shown.
            searchable->setEntries(items, details);
        } else {
            list->clear();
            list->addItems(items);
        }
    }
    if (!searchable) {
        // Each entry's note (a week's dates) beside it, its hint on hover;
        // the popup as wide as its longest entry and note. Measured only
        // when they change: a render comes with every action.
        bool changed = shownItems != items;
        for (int i = 0; i < list->count() && !changed; ++i)
            changed = list->itemData(i, ListNoteDelegate::NoteRole).toString() != notes.value(i)
                      || list->itemData(i, Qt::ToolTipRole).toString() != hints.value(i);
        if (changed) {
            const QFontMetrics metrics = list->fontMetrics();
            int widest = list->width();
            for (int i = 0; i < list->count(); ++i) {
                const QString note = notes.value(i);
                list->setItemData(i, note, ListNoteDelegate::NoteRole);
                list->setItemData(i, hints.value(i), Qt::ToolTipRole);
                widest = std::max(widest, metrics.horizontalAdvance(list->itemText(i))
                                              + (note.isEmpty() ? 0 : metrics.horizontalAdvance(note) + 30) + 40);
            }
            list->view()->setMinimumWidth(widest);
        }
    }
    if (list->isEditable()) {
        if (list->currentText() != text)
            list->setEditText(text);
    } else if (list->currentIndex() != index) {
        list->setCurrentIndex(index);
    }
}

void showText(QLineEdit *box, const QString &text)
{
    if (box->text() == text)
        return;
    box->setText(text);
    // Show a long name from its start; the tooltip holds it whole.
    box->setCursorPosition(0);
    if (box->isReadOnly())
        box->setToolTip(text);
}

} // namespace

void MainWindow::showControl(const ControlSpec &spec, QWidget *control)
{
    const PlanningState &state = m_planner.state;
    const CommandStates &commands = state.commands;
    auto enable = [&](bool on) { control->setEnabled(on); };
    auto label = [&](const QString &text) { qobject_cast<QLabel *>(control)->setText(text); };
    auto box = [&](const QString &text) { showText(qobject_cast<QLineEdit *>(control), text); };
    auto bound = [&](const BoundList &list) {
        showList(qobject_cast<QComboBox *>(control), list.names, list.text, list.shownIndex(), list.details);
    };
    auto editable = [&](const EditableList &list) {
        showList(qobject_cast<QComboBox *>(control), list.items, list.text, -1, {}, list.itemNotes, list.itemHints);
    };
    switch (spec.id) {
    case Control::AddVisit: enable(commands.addVisit); break;
    case Control::DeleteVisit: enable(commands.deleteVisit); break;
    // Any clicked ordinary visit of the visited teacher has an outcome.
    case Control::RecordOutcome: enable(commands.deleteVisit); break;
    case Control::AddStrategy: enable(commands.addStrategy); break;
    case Control::DeleteStrategy: enable(commands.deleteStrategy); break;
    case Control::AddFollowUp: enable(commands.addFollowUp); break;
    case Control::DeleteFollowUp: enable(commands.deleteFollowUp); break;
    case Control::ReassignAdministrator: enable(commands.reassignAdministrator); break;
    case Control::PreviousBooking: enable(commands.previousBooking); break;
    case Control::NextBooking: enable(commands.nextBooking); break;
    case Control::ShowWeek: enable(state.teacherView()); break;
    case Control::VisitedList: bound(state.visited.list); break;
    case Control::FirstVisitorList: bound(state.visitors[0].list); break;
    case Control::SecondVisitorList: bound(state.visitors[1].list); break;
    case Control::ThirdVisitorList: bound(state.visitors[2].list); break;
    case Control::TimetableList: bound(state.timetable); break;
    case Control::VisitedTermCount: label(state.visited.termCount); break;
    case Control::VisitedWeekCount: label(state.visited.weekCount); break;
    case Control::FirstVisitorTermCount: label(state.visitors[0].termCount); break;
    case Control::FirstVisitorWeekCount: label(state.visitors[0].weekCount); break;
    case Control::SecondVisitorTermCount: label(state.visitors[1].termCount); break;
    case Control::SecondVisitorWeekCount: label(state.visitors[1].weekCount); break;
    case Control::ThirdVisitorTermCount: label(state.visitors[2].termCount); break;
    case Control::ThirdVisitorWeekCount: label(state.visitors[2].weekCount); break;
    case Control::Term: editable(state.term); break;
    case Control::Week: editable(state.week); break;
    case Control::Administrator: editable(state.administrator); break;
    case Control::Day: box(state.details.day); break;
    case Control::Date: box(state.details.date); break;
    case Control::Period: box(state.details.period); break;
    case Control::ClassName: box(state.details.className); break;
    case Control::Subject: box(state.details.subject); break;
    case Control::VisitedName: box(state.details.visitedTeacher); break;
    case Control::VisitedNameCaption: control->setVisible(state.details.showsVisitedCaption()); break;
    case Control::VisitorNamesCaption: control->setVisible(state.details.showsVisitorsCaption()); break;
    case Control::VisitorNames: {
        auto *names = qobject_cast<QPlainTextEdit *>(control);
        QString shown = state.details.visitors;
        shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (names->toPlainText() != shown)
            names->setPlainText(shown);
        setColours(names, QPalette::Base, state.details.visitorsBackground(), spec.textColour);
        break;
    }
    case Control::ReservePeriods: qobject_cast<QCheckBox *>(control)->setChecked(state.reservePeriodsFree); break;
    default: break;
    }
}

void MainWindow::render()
{
    m_rendering = true;
    // Where the bookings are kept, when it is a server: several users share it.
    const ServerAddress &server = StoreChoice::current();
    const QString where =
        server.isSet() ? QStringLiteral(" — ") + tr("على الخادم: %1 (%2)").arg(server.school, server.url()) : QString();
    setWindowTitle(
        (m_demo ? tr("مدرسة تجريبية") + QStringLiteral(" — ") + m_planner.state.caption : m_planner.state.caption)
        + where);
    for (const ControlSpec &spec : MainForm::controls())
        if (QWidget *control = widget(spec.id))
            showControl(spec, control);
    const PlanningState &state = m_planner.state;
    if (m_planner.lookups.firstDay != m_captionsFirstDay)
        showDayCaptions();
    // Today's row, when the week shown holds it: its day underlined and
    // framed, seen without colour.
    for (int row = 0; row < m_dayCaptions.size(); ++row) {
        QLabel *caption = m_dayCaptions[row];
        const bool today = row == state.todayRow;
        if (caption->font().underline() == today)
            continue; // as it was painted last
        QFont font = caption->font();
        font.setUnderline(today);
        caption->setFont(font);
        caption->setFrameShape(today ? QFrame::Box : QFrame::NoFrame);
        caption->setToolTip(today ? tr("اليوم") : QString());
    }
    const QStringList visitors{state.visitors[0].name(), state.visitors[1].name(), state.visitors[2].name()};
    for (int cell = 0; cell < m_cells.size(); ++cell) {
        m_cells[cell]->show(state.grid.cells[cell]);
        m_cells[cell]->setSelected(state.cellSelected && state.selectedCell == cell);
        m_cells[cell]->setToolTip(visitorsInWords(state.grid.cells[cell], visitors));
    }
    if (m_suggestions && m_suggestions->isVisible())
        m_suggestions->refresh();
    m_rendering = false;
}
