#include "planning/Planner.h"

#include "gui/MainFormInventory.h"
#include "data/Schema.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>

Planner::Planner(UserInterface &ui)
    : m_ui(ui),
      m_weeks(VisitsDatabase::ConnectionName),
      m_bookings(VisitsDatabase::ConnectionName),
      m_visitors(VisitsDatabase::ConnectionName),
      m_browse(VisitsDatabase::ConnectionName)
{
    for (const ControlSpec &spec : MainForm::controls()) {
        if (spec.name.startsWith("Text1_"))
            continue; // the cells live in grid
        ControlState &control = form[spec.name];
        control.text = spec.caption;
        control.enabled = spec.enabled;
        control.visible = spec.visible;
        control.background = spec.background;
        control.textColour = spec.textColour;
        control.items = spec.items;
        control.checked = spec.kind == ControlSpec::CheckBox; // Ch1 starts ticked
    }
    form.caption = QStringLiteral("Talvoris");
    m_weeks.setTable(Schema::Weeks);
    m_bookings.setTable(Schema::Bookings);
    m_visitors.setTable(Schema::BookingVisitors);
}

bool Planner::startUp()
{
    cellData.ensureSize(5 * lookups.periodsPerDay);
    form["Text15"].text = lookups.schoolName;

    QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName, false));
    ControlState &timetables = form["DataCombo5"];
    timetables.items.clear();
    timetables.values.clear();
    if (!query.exec("SELECT TBLNBR, TBLNAM FROM SDBTBNMC ORDER BY rowid"))
        return false;
    while (query.next()) {
        timetables.values << query.value(0);
        timetables.items << query.value(1).toString();
    }
    QStringList teacherNames;
    QVector<QVariant> teacherCodes;
    if (!query.exec("SELECT TchCod, TchNam FROM TECH ORDER BY rowid"))
        return false;
    while (query.next()) {
        teacherCodes << query.value(0);
        teacherNames << query.value(1).toString();
    }
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4"}) {
        form[list].items = teacherNames;
        form[list].values = teacherCodes;
    }
    for (const char *list : {"DataCombo1", "DataCombo2", "DataCombo3", "DataCombo4", "DataCombo5"}) {
        form[list].text.clear();
        form[list].currentIndex = -1;
    }
    warnOfSharedTeacherNames(teacherNames);

    fillWeekList();
    if (!timetables.items.isEmpty())
        setListText("DataCombo5", form["DataCombo5"].items.first());
    return true;
}

void Planner::warnOfSharedTeacherNames(const QStringList &names)
{
    // Bookings store teachers by name: two teachers of one name share
    // their bookings, counters and clash checks.
    QStringList shared;
    QSet<QString> seen;
    for (const QString &name : names) {
        if (seen.contains(name) && !shared.contains(name))
            shared << name;
        seen.insert(name);
    }
    if (shared.isEmpty())
        return;
    MessageRequest warning;
    warning.title = QStringLiteral("تنبيه");
    warning.icon = MessageRequest::Warning;
    warning.text = QStringLiteral("يوجد في جدول المدرسة أكثر من معلم بالاسم نفسه:\r\n%1\r\n"
                                  "تحفظ الزيارات باسم المعلم، فلا يميز البرنامج بين زيارات المعلمين "
                                  "الذين يحملون الاسم نفسه. غيّر الأسماء في برنامج الجداول ليتميز كل معلم.")
                       .arg(shared.join(QStringLiteral("\r\n")));
    m_ui.message(warning);
}

double Planner::termNumber(bool &ok) const
{
    return term().trimmed().toDouble(&ok);
}

bool Planner::weekDatesComplete() const
{
    for (const QVariant &part : weekDates)
        if (part.isNull() || part.toString().isEmpty())
            return false;
    return true;
}

void Planner::emptyDetailBoxes()
{
    setText12({});
    for (const char *box : {"Text3", "Text13", "Text5", "Text7", "Text6"})
        form[box].text.clear();
    setText4({});
}

void Planner::setText12(const QString &text)
{
    form["Text12"].text = text;
    form["Label23"].visible = !text.isEmpty();
}

void Planner::setText4(const QString &text)
{
    ControlState &box = form["Text4"];
    box.text = text;
    box.background = Colors::VisitorsPink;
    if (text == Schema::FollowUpMarker)
        box.background = Colors::FollowUpBlue;
    if (text == Schema::StrategyMarker)
        box.background = Colors::StrategyGrey;
    if (text.isEmpty())
        box.background = Colors::ButtonFace;
    form["Label19"].visible = text != Schema::StrategyMarker && text != Schema::FollowUpMarker;
}

QVector<Condition> Planner::cellConditions(int cell) const
{
    return {{Schema::Term, term()},
            {Schema::Week, week()},
            {Schema::CellNumber, cell},
            {Schema::TimetableKey, timetableKey()}};
}

void Planner::showBooking(const DataSource &source)
{
    auto text = [&](int position) { return source.field(position).toString(); };
    setText12(text(Schema::BkVisited));
    form["Text3"].text = text(Schema::BkDay);
    form["Text13"].text = text(Schema::BkDate);
    form["Text5"].text = text(Schema::BkPeriod);
    form["Text7"].text = text(Schema::BkClass);
    form["Text6"].text = text(Schema::BkSubject);
    setText4(text(Schema::BkVisitorNames));
    form["Combo3"].text = text(Schema::BkAdministrator);
}
