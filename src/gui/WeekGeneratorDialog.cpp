/*
 * Builds a form of four text boxes and a list of first days, and judges the whole form again on
 * each change. check() hands the texts to WeekRules and WeekGenerator, shows each refusal or the
 * computed Gregorian date beside its box, and rebuilds m_request. Whether that request could be
 * made decides if the accepting button is enabled, so an accepted dialog holds a complete request.
 * check() reads nearly every member widget, so it must not run before the constructor has created
 * them all.
 */
#include "gui/WeekGeneratorDialog.h"

#include "gui/GridCellWidget.h"
#include "data/WeekRules.h"
#include "planning/Colors.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

WeekGeneratorDialog::WeekGeneratorDialog(const QString &term, SchoolWeek::FirstDay firstDay, QWidget *parent)
    : QDialog(parent)
{
    setObjectName("WeekGenerator");
    setWindowTitle(QCoreApplication::translate("WeekGeneratorDialog", "توليد أسابيع الفصل"));
    setLayoutDirection(Qt::RightToLeft);

    auto *grid = new QGridLayout;
    // Adds one row of caption, box and problem label. The last two parameters are references to
    // member pointers, which the lambda fills. The label's object name comes from the box's:
    // "GenTerm" gives "GenTermProblem".
    auto addField = [&](int row, const QString &caption, const char *name, const QString &placeholder, QLineEdit *&box,
                        QLabel *&problem) {
        box = new QLineEdit(this);
        box->setObjectName(name);
        box->setPlaceholderText(placeholder);
        box->setMinimumWidth(110);
        problem = new QLabel(this);
        problem->setObjectName(QString(name) + "Problem");
        problem->setMinimumWidth(330);
        problem->setWordWrap(true);
        grid->addWidget(new QLabel(caption, this), row, 0);
        grid->addWidget(box, row, 1);
        grid->addWidget(problem, row, 2);
        connect(box, &QLineEdit::textChanged, this, &WeekGeneratorDialog::check);
    };
    addField(0, QCoreApplication::translate("WeekGeneratorDialog", "الفصل الدراسي"), "GenTerm", QStringLiteral("1"),
             m_term, m_termProblem);
    m_firstDay = new QComboBox(this);
    m_firstDay->setObjectName("GenFirstDay");
    // Each item carries the enum's number as its data, so check() gets the day from currentData()
    // and doesn't depend on the order of the items.
    for (SchoolWeek::FirstDay day : {SchoolWeek::FirstDay::Saturday, SchoolWeek::FirstDay::Sunday})
        m_firstDay->addItem(SchoolWeek::firstDayName(day), int(day));
    // Chosen before the signal is connected: check() would otherwise run here, while the boxes of
    // the later rows don't exist yet.
    m_firstDay->setCurrentIndex(m_firstDay->findData(int(firstDay)));
    grid->addWidget(new QLabel(QCoreApplication::translate("WeekGeneratorDialog", "أول أيام الأسبوع الدراسي"), this), 1,
                    0);
    grid->addWidget(m_firstDay, 1, 1);
    connect(m_firstDay, &QComboBox::currentIndexChanged, this, &WeekGeneratorDialog::check);
    // No placeholder is given here because check() sets one that suits the chosen first day.
    addField(2, QCoreApplication::translate("WeekGeneratorDialog", "أول يوم في الأسبوع الأول (هجري)"), "GenStart", {},
             m_start, m_startProblem);
    addField(3, QCoreApplication::translate("WeekGeneratorDialog", "عدد الأسابيع الدراسية"), "GenCount",
             QStringLiteral("18"), m_count, m_countProblem);
    addField(4, QCoreApplication::translate("WeekGeneratorDialog", "أسابيع الإجازة"), "GenSkip",
             QCoreApplication::translate("WeekGeneratorDialog", "مثل 5,9"), m_skip, m_skipProblem);
    grid->setColumnStretch(2, 1);

    auto *note =
        new QLabel(QCoreApplication::translate("WeekGeneratorDialog",
                                               "تحسب التواريخ بتقويم أم القرى. أسابيع الإجازة تعد من الأسبوع الأول (1) "
                                               "ولا يكتب لها أسبوع، وعدد الأسابيع لا يشملها."),
                   this);
    note->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(this);
    m_generate =
        buttons->addButton(QCoreApplication::translate("WeekGeneratorDialog", "توليد"), QDialogButtonBox::AcceptRole);
    m_generate->setObjectName("GenOk");
    buttons->addButton(QCoreApplication::translate("WeekGeneratorDialog", "إلغاء"), QDialogButtonBox::RejectRole);
    // Nothing is validated on accepting: the button is disabled unless the last check() produced a
    // request.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addWidget(buttons);

    m_term->setText(term);
    // setText() emits textChanged only when the text really changes, so with an empty term the
    // first check has to be called by hand.
    check();
}

void WeekGeneratorDialog::check()
{
    const QString termProblem = WeekRules::fieldError(WeekField::Term, m_term->text());
    const auto firstDay = SchoolWeek::FirstDay(m_firstDay->currentData().toInt());
    m_start->setPlaceholderText(WeekGenerator::exampleStart(firstDay));
    HijriDate start;
    const QString startProblem = WeekGenerator::checkStart(m_start->text(), firstDay, &start);
    int count = 0;
    const QString countProblem = WeekGenerator::checkCount(m_count->text(), &count);
    // A refused count is passed on as 0, not as whatever checkCount() may have left in the
    // variable.
    const QString skipProblem = WeekGenerator::checkSkip(m_skip->text(), countProblem.isEmpty() ? count : 0);

    // An empty box is not yet a mistake: it only keeps «توليد» off.
    auto show = [](QLabel *label, const QLineEdit *box, const QString &problem, const QString &fine = {}) {
        // Blanks count as empty: a box holding only spaces shows no refusal, yet makeRequest()
        // below still decides on the button.
        const bool refused = !problem.isEmpty() && !box->text().trimmed().isEmpty();
        label->setText(refused ? problem : fine);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         refused ? toQColor(Colors::FreeRed, palette) : toQColor(Colors::DarkGreen, palette));
        label->setPalette(palette);
    };
    show(m_termProblem, m_term, termProblem);
    // The start date is converted only when it was accepted; until then the date variable holds
    // nothing worth showing.
    show(m_startProblem, m_start, startProblem,
         startProblem.isEmpty()
             ? WeekGenerator::gregorianText(start) + QCoreApplication::translate("WeekGeneratorDialog", " م")
             : QString());
    show(m_countProblem, m_count, countProblem);
    show(m_skipProblem, m_skip, skipProblem);

    QString error;
    // The day is put into the request first, because makeRequest() receives the four texts but no
    // first day of its own.
    m_request.firstDay = firstDay;
    m_generate->setEnabled(WeekGenerator::makeRequest(m_term->text(), m_start->text(), m_count->text(), m_skip->text(),
                                                      m_request, &error));
}
