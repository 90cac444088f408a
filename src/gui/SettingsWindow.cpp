/*
 * Builds the settings dialog around a SettingsEditor that holds the values while they are edited.
 * The widgets are filled from the loaded editor first and connected afterwards, so filling them
 * writes nothing back. From then on a change in a widget goes straight into the editor, and the
 * text fields and form items also run showProblem, which allows saving only while the editor
 * reports no problem. Saving closes the dialog only if the editor's save succeeds; cancelling
 * closes it without calling that save.
 */
#include "gui/SettingsWindow.h"

#include "data/TextDirection.h"

#include "gui/GridCellWidget.h"
#include "gui/WindowLook.h"
#include "planning/Colors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QTabWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

SettingsWindow::SettingsWindow(UserInterface &ui, QWidget *parent) : QDialog(parent), m_editor(ui)
{
    giveProgramLook(this, QStringLiteral("SettingsWindow"), tr("الإعدادات"));
    // Comes before the widgets because they take their first values from the editor. A failed load
    // does not stop the constructor, so the caller has to ask isReady before showing the dialog.
    m_ready = m_editor.load();

    m_firstDay = new QComboBox(this);
    m_firstDay->setObjectName("SettingsFirstDay");
    // Each entry shows its first and last day, and carries the enum value as data. Selecting and
    // reading back go by that data, so neither the order of the entries nor their translation
    // matters.
    for (SchoolWeek::FirstDay day : {SchoolWeek::FirstDay::Saturday, SchoolWeek::FirstDay::Sunday})
        m_firstDay->addItem(
            tr("%1 إلى %2").arg(SchoolWeek::shownDayNames(day).first(), SchoolWeek::shownDayNames(day).last()),
            int(day));
    m_firstDay->setCurrentIndex(m_firstDay->findData(int(m_editor.school.firstDay)));

    m_folder = new QLineEdit(m_editor.exportFolder, this);
    m_folder->setObjectName("SettingsExportFolder");
    m_folder->setLayoutDirection(Qt::LeftToRight); // a path reads left to right
    m_folder->setMinimumWidth(340);
    auto *browse = new QPushButton(tr("اختيار…"), this);
    browse->setObjectName("SettingsChooseFolder");
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder, 1);
    folderRow->addWidget(browse);

    m_output = new QComboBox(this);
    m_output->setObjectName("SettingsExportOutput");
    m_output->addItem(tr("ملف Word %1").arg(isolated(QStringLiteral("(.docx)"))), int(ExportFolder::Output::Word));
    m_output->addItem(tr("ملف PDF"), int(ExportFolder::Output::Pdf));
    m_output->addItem(tr("طباعة (بعد المعاينة)"), int(ExportFolder::Output::Print));
    m_output->setCurrentIndex(m_output->findData(int(m_editor.exportOutput)));

    m_timeZone = new QComboBox(this);
    m_timeZone->setObjectName("SettingsTimeZone");
    // Has to be set before the current text: an editable box takes any text, while a fixed one
    // ignores a name missing from its list. A stored zone that is not listed is therefore still
    // shown and kept.
    m_timeZone->setEditable(true);
    m_timeZone->addItems(SettingsEditor::timeZones());
    m_timeZone->setCurrentText(m_editor.school.timeZone);
    m_timeZone->setLayoutDirection(Qt::LeftToRight);

    auto *openAtCurrentWeek = new QCheckBox(tr("افتح على الأسبوع الحالي"), this);
    openAtCurrentWeek->setObjectName("SettingsOpenAtCurrentWeek");
    openAtCurrentWeek->setToolTip(tr("يفتح البرنامج على الأسبوع الذي يضم اليوم أو الذي يليه، لا على أول أسابيع الفصل "
                                     "(Ctrl+T يذهب إليه في أي وقت)"));
    openAtCurrentWeek->setChecked(m_editor.school.openAtCurrentWeek);
    connect(openAtCurrentWeek, &QCheckBox::toggled, this, [this](bool on) { m_editor.school.openAtCurrentWeek = on; });

    m_server = new QLineEdit(m_editor.serverUrl, this);
    m_server->setObjectName("SettingsServer");
    m_server->setLayoutDirection(Qt::LeftToRight); // an address reads left to right
    m_server->setPlaceholderText(QStringLiteral("postgresql://user@host:5432/dbname"));
    m_school = new QLineEdit(m_editor.serverSchool, this);
    m_school->setObjectName("SettingsServerSchool");

    auto *form = new QFormLayout;
    form->addRow(tr("أيام الأسبوع الدراسي"), m_firstDay);
    form->addRow(tr("أزرار التصدير تعطي"), m_output);
    form->addRow(tr("مجلد حفظ المستندات"), folderRow);
    form->addRow(tr("المنطقة الزمنية للمدرسة"), m_timeZone);
    // The empty label keeps the check box in line with the fields above it.
    form->addRow(QString(), openAtCurrentWeek);
    form->addRow(tr("خادم قاعدة البيانات"), m_server);
    form->addRow(tr("اسم المدرسة على الخادم"), m_school);

    auto *note = new QLabel(tr("أيام الأسبوع تسمي صفوف الجدول، واليوم الذي يكتب في كل حجز جديد، وأيام جداول "
                               "الحصص المطبوعة؛ تواريخ الأسابيع المحفوظة لا تتغير.\n"
                               "خادم قاعدة البيانات يجمع حجوزات عدة أجهزة في مكان واحد؛ اتركه فارغا ليبقى الحجز "
                               "في ملف هذا الجهاز. تُقرأ كلمة المرور من ملف كلمات المرور pgpass في مجلد "
                               "المستخدم، ولا تُحفظ هنا."),
                            this);
    note->setWordWrap(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName("SettingsProblem");
    m_problem->setWordWrap(true);
    QPalette palette = m_problem->palette();
    palette.setColor(QPalette::WindowText, toQColor(Colors::FreeRed, palette));
    m_problem->setPalette(palette);

    auto *buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(tr("حفظ"), QDialogButtonBox::AcceptRole);
    m_save->setObjectName("SettingsSave");
    buttons->addButton(tr("إلغاء"), QDialogButtonBox::RejectRole)->setObjectName("SettingsCancel");

    // Two pages keep the window within a small laptop's screen.
    auto *general = new QWidget(this);
    auto *generalLayout = new QVBoxLayout(general);
    // Adding the form to this layout also moves its widgets, created as children of the dialog,
    // onto the page, so they hide and show with the tab.
    generalLayout->addLayout(form);
    generalLayout->addWidget(note);
    generalLayout->addStretch();
    auto *pages = new QTabWidget(this);
    pages->setObjectName("SettingsPages");
    pages->addTab(general, tr("عام"));
    pages->addTab(formItemsBox(), tr("نموذج الملاحظة"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);

    // A replaceable member, not a direct call: the button looks it up at each click, so a function
    // assigned later is the one that runs.
    chooseFolder = [this](const QString &from) {
        return QFileDialog::getExistingDirectory(this, tr("مجلد حفظ المستندات"), from);
    };
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = chooseFolder(m_folder->text());
        // An empty answer means the dialog was cancelled, and the old folder stays. Otherwise
        // setText fires textChanged, and that handler stores the folder in the editor.
        if (!chosen.isEmpty())
            m_folder->setText(chosen);
    });
    connect(m_firstDay, &QComboBox::currentIndexChanged, this,
            [this] { m_editor.school.firstDay = SchoolWeek::FirstDay(m_firstDay->currentData().toInt()); });
    connect(m_output, &QComboBox::currentIndexChanged, this,
            [this] { m_editor.exportOutput = ExportFolder::Output(m_output->currentData().toInt()); });
    // Reacts to each change of the text, not to the end of editing, so the message and the save
    // button follow the typing.
    connect(m_folder, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_editor.exportFolder = text;
        showProblem();
    });
    // This signal covers both a zone picked from the list and one typed by hand.
    connect(m_timeZone, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        m_editor.school.timeZone = text;
        showProblem();
    });
    connect(m_server, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_editor.serverUrl = text;
        showProblem();
    });
    connect(m_school, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_editor.serverSchool = text;
        showProblem();
    });
    // Goes to save and not directly to accept, so a failed save leaves the dialog open with what
    // was entered.
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsWindow::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The loaded values may already have a problem, so the save button needs its right state
    // before the first edit.
    showProblem();
}

// Builds the page for the observation form's items. Row i of the list stands for formItems[i] in
// the editor, and the handlers rely on that match; any change of order or number goes through the
// editor first, and the list is then filled again from it.
QWidget *SettingsWindow::formItemsBox()
{
    auto *box = new QWidget(this);
    m_items = new QListWidget(box);
    m_items->setObjectName("SettingsFormItems");
    m_items->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_items->setMinimumHeight(m_items->fontMetrics().lineSpacing() * 7);
    auto *add = new QPushButton(tr("إضافة بند"), box);
    add->setObjectName("SettingsFormItemAdd");
    auto *up = new QPushButton(tr("أعلى"), box);
    up->setObjectName("SettingsFormItemUp");
    auto *down = new QPushButton(tr("أسفل"), box);
    down->setObjectName("SettingsFormItemDown");
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(up);
    buttons->addWidget(down);
    buttons->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_items, 1);
    row->addLayout(buttons);
    auto *hint = new QLabel(tr("يُسأل كل بند مؤشر عليه في كل زيارة. لإيقاف بند أزل الإشارة عنه: تبقى إجاباته السابقة. "
                               "لتعديل نص بند اضغط عليه مرتين أو F2."),
                            box);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(row);
    layout->addWidget(hint);
    // Done before itemChanged is connected. With no items, asking for row 0 selects nothing.
    fillFormItems(0);

    // The signal does not tell whether the text or the tick changed, so both are copied. Unticking
    // marks the item as retired and leaves it in its place.
    connect(m_items, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        const int index = m_items->row(item);
        if (index < 0 || index >= m_editor.formItems.size())
            return;
        m_editor.formItems[index].text = item->text();
        m_editor.formItems[index].retired = item->checkState() != Qt::Checked;
        showProblem();
    });
    connect(add, &QPushButton::clicked, this, [this] {
        // The editor adds the item and says where, then the new row is opened for typing at once.
        // showProblem has to be called here because fillFormItems blocks the signal that would
        // otherwise lead to it.
        const int index = m_editor.addFormItem();
        fillFormItems(index);
        m_items->setFocus();
        m_items->editItem(m_items->item(index));
        showProblem();
    });
    auto move = [this](int step) {
        // A negative result leaves the list untouched. Otherwise the item's new row becomes
        // current, so pressing the button again moves the same item further: if row 2 goes up to
        // 1, the next press starts from 1.
        const int to = m_editor.moveFormItem(m_items->currentRow(), step);
        if (to >= 0)
            fillFormItems(to);
    };
    // The helper is captured by copy because the local one is gone once this method returns.
    connect(up, &QPushButton::clicked, this, [move] { move(-1); });
    connect(down, &QPushButton::clicked, this, [move] { move(1); });
    return box;
}

void SettingsWindow::fillFormItems(int current)
{
    // An entry belongs to the list from its creation, so setting its flags would already emit
    // itemChanged. The handler would then see a box not yet ticked and mark the item as retired in
    // the very list this loop reads.
    const QSignalBlocker quiet(m_items);
    m_items->clear();
    for (const FormItem &item : std::as_const(m_editor.formItems)) {
        auto *entry = new QListWidgetItem(item.text, m_items);
        entry->setFlags(entry->flags() | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        entry->setCheckState(item.retired ? Qt::Unchecked : Qt::Checked);
    }
    m_items->setCurrentRow(current);
}

// The editor's problem text decides both things: an empty one clears the label and enables saving,
// any other is shown and blocks it.
void SettingsWindow::showProblem()
{
    const QString problem = m_editor.problem();
    m_problem->setText(problem);
    m_save->setEnabled(problem.isEmpty());
}

void SettingsWindow::save()
{
    if (m_editor.save())
        accept();
}
