/*
 * Holds the settings window's values between load() and save(), and checks them before anything is
 * stored. load() must run first: it keeps the stored first day and form items, which save()
 * compares with the edited ones to decide whether to ask about the term's weeks and whether to
 * write the items. save() starts with problem(), which ends in chosenStore(), the same function
 * that later builds the address to store. The school's settings and items are written before this
 * computer's choices, so a failed write there leaves the export folder and store as they were.
 */
#include "planning/SettingsEditor.h"
#include "data/LineBreaks.h"

#include "data/StoredText.h"
#include "data/ArabicCount.h"
#include "data/ExportFolder.h"
#include "data/VisitsDatabase.h"
#include "data/WeekDates.h"
#include "data/WeekRules.h"
#include "data/WeeksStore.h"
#include "data/ServerAddress.h"
#include "planning/Messages.h"

#include <QCoreApplication>
#include <algorithm>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

SettingsEditor::SettingsEditor(UserInterface &ui) : m_ui(ui) {}

bool SettingsEditor::load()
{
    exportFolder = ExportFolder::current();
    exportOutput = ExportFolder::output();
    const ServerAddress saved = StoreChoice::saved();
    serverUrl = saved.url();
    serverSchool = saved.school;
    QString error;
    if (!SchoolSettings::read(school, &error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    m_storedFirstDay = school.firstDay;
    if (!FormItems::read(formItems, &error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    m_storedFormItems = formItems;
    return true;
}

int SettingsEditor::addFormItem()
{
    // The new item has no text yet, and problem() refuses an empty one, so save() stores nothing
    // until it is filled in.
    formItems << FormItem{};
    return int(formItems.size()) - 1;
}

int SettingsEditor::moveFormItem(int index, int step)
{
    const int to = index + step;
    if (index < 0 || index >= formItems.size() || to < 0 || to >= formItems.size())
        return -1;
    // The two items trade places and those between stay: a step of 2 from index 0 turns A, B, C
    // into C, B, A.
    formItems.swapItemsAt(index, to);
    return to;
}

int SettingsEditor::weeksStartingOnAnotherDay() const
{
    QVector<WeekRecord> weeks;
    if (!WeeksStore(VisitsDatabase::ConnectionName).load(weeks))
        return -1;
    int other = 0;
    for (const WeekRecord &week : weeks) {
        if (!WeekRules::sameTerm(week.term, shownTerm))
            continue;
        const std::optional<HijriDate> start = WeekDates::hijriDate(week, true);
        // A week with no start date, or one that does not convert to a Gregorian day, leaves this
        // empty and is not counted.
        const std::optional<QDate> day = start ? HijriCalendar::toGregorian(*start) : std::nullopt;
        if (day && day->dayOfWeek() != SchoolWeek::weekday(school.firstDay))
            ++other;
    }
    return other;
}

QString SettingsEditor::problem() const
{
    // Tested trimmed because save() stores it trimmed.
    if (!QTimeZone::isTimeZoneIdAvailable(school.timeZone.trimmed().toUtf8()))
        return QCoreApplication::translate("SettingsEditor", "اختر المنطقة الزمنية من القائمة، مثل Asia/Riyadh");
    const QString folder = exportFolder.trimmed();
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QCoreApplication::translate("SettingsEditor", "اكتب مسار مجلد التصدير كاملا، أو اختره");
    const QFileInfo info(folder);
    // A folder that does not exist yet is accepted; only a path taken by something other than a
    // folder is refused.
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("SettingsEditor", "مسار مجلد التصدير ملف وليس مجلدا");
    // An item is a line of the printed form: printable text of a line's length.
    constexpr int longestItem = 200;
    // Retired items are checked too. Messages count from 1, so index 0 is reported as item 1.
    for (int i = 0; i < formItems.size(); ++i) {
        const QString text = formItems[i].text.trimmed();
        if (text.isEmpty())
            return QCoreApplication::translate("SettingsEditor", "اكتب نص بند الملاحظة رقم %1").arg(i + 1);
        if (text.size() > longestItem)
            return QCoreApplication::translate("SettingsEditor", "بند الملاحظة رقم %1 أطول من %2 حرفا")
                .arg(i + 1)
                .arg(longestItem);
        if (StoredText::hasControlCharacter(text))
            return QCoreApplication::translate("SettingsEditor", "في بند الملاحظة رقم %1 حرف تحكم لا يُكتب").arg(i + 1);
    }
    // Only the message is wanted here; the parsed address is dropped.
    ServerAddress address;
    return chosenStore(address);
}

QString SettingsEditor::chosenStore(ServerAddress &address) const
{
    QString error;
    address = ServerAddress();
    // A blank school name falls back to the one a fresh ServerAddress carries.
    address.school = serverSchool.trimmed().isEmpty() ? address.school : serverSchool.trimmed();
    // No URL means the local file, so the school name is not validated.
    if (serverUrl.trimmed().isEmpty())
        return {};
    if (!ServerAddress::parse(serverUrl, address, &error) || !ServerAddress::isValidSchool(address.school, &error))
        return error;
    return {};
}

bool SettingsEditor::save()
{
    const QString refused = problem();
    if (!refused.isEmpty()) {
        Messages::notice(m_ui, refused);
        return false;
    }
    // The grid's rows and the day of new bookings follow the first day at
    // once: weeks stored for the other day would be read under wrong names.
    if (school.firstDay != m_storedFirstDay && !shownTerm.isEmpty()) {
        const int other = weeksStartingOnAnotherDay();
        // -1 is a failed read and stops the save; 0 goes on without a question; 3, say, asks
        // first, and a refusal leaves everything unstored.
        if (other < 0) {
            Messages::notice(
                m_ui, QCoreApplication::translate("SettingsEditor", "تعذرت قراءة أسابيع الفصل، فلم تُحفظ الإعدادات."));
            return false;
        }
        if (other > 0
            && !Messages::ask(
                m_ui, withCrLf(QCoreApplication::translate(
                                   "SettingsEditor",
                                   "لا تبدأ %1 من أسابيع الفصل %2 يوم %3: ستُسمّى أيامها في الجدول والحجوزات الجديدة "
                                   "بأسماء غير أسمائها، ولا تتغير تواريخها.\nهل تحفظ الإعدادات؟"))
                          .arg(countOf(other, Counted::weeks()), shownTerm, SchoolWeek::firstDayName(school.firstDay))))
            return false;
    }
    school.timeZone = school.timeZone.trimmed();
    QString error;
    if (!SchoolSettings::write(school, &error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    // Trimmed before the comparison below, so a stray space at the end of an item does not count
    // as a change.
    for (FormItem &item : formItems)
        item.text = item.text.trimmed();
    // Compares position by position and by length, so an added item or a mere change of order also
    // causes a write.
    const bool itemsChanged = !std::equal(formItems.begin(), formItems.end(), m_storedFormItems.begin(),
                                          m_storedFormItems.end(), [](const FormItem &a, const FormItem &b) {
                                              return a.id == b.id && a.text == b.text && a.retired == b.retired;
                                          });
    if (itemsChanged && !FormItems::save(formItems, &error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    ExportFolder::set(QDir::cleanPath(exportFolder.trimmed()));
    ExportFolder::setOutput(exportOutput);
    ServerAddress address;
    // The result can be ignored: problem() has already accepted these same fields.
    chosenStore(address);
    // Read before the new address is saved, or there would be nothing left to compare with.
    const ServerAddress before = StoreChoice::saved();
    StoreChoice::save(address);
    // The school name matters only with a server set: changing it while staying on the local file
    // gives no notice.
    if (address.url() != before.url() || (address.isSet() && address.school != before.school))
        Messages::notice(m_ui, QCoreApplication::translate(
                                   "SettingsEditor", "سيعمل البرنامج على قاعدة البيانات الجديدة من تشغيله التالي."));
    return true;
}

QStringList SettingsEditor::timeZones()
{
    QStringList zones{SchoolSettings::DefaultTimeZone};
    // The default is skipped because it already stands first. Identifiers without a slash, such as
    // UTC, are left out.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        if (id != SchoolSettings::DefaultTimeZone.toUtf8() && id.contains('/'))
            zones << QString::fromUtf8(id);
    return zones;
}
