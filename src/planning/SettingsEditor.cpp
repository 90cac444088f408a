#include "planning/SettingsEditor.h"

#include "data/ExportFolder.h"
#include "data/ServerAddress.h"
#include "planning/Messages.h"

#include <QCoreApplication>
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
    if (!SchoolSettings::read(school, error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    return true;
}

QString SettingsEditor::problem() const
{
    if (!QTimeZone::isTimeZoneIdAvailable(school.timeZone.trimmed().toUtf8()))
        return QCoreApplication::translate("SettingsEditor", "اختر المنطقة الزمنية من القائمة، مثل Asia/Riyadh");
    const QString folder = exportFolder.trimmed();
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return QCoreApplication::translate("SettingsEditor", "اكتب مسار مجلد التصدير كاملا، أو اختره");
    const QFileInfo info(folder);
    if (info.exists() && !info.isDir())
        return QCoreApplication::translate("SettingsEditor", "مسار مجلد التصدير ملف وليس مجلدا");
    ServerAddress address;
    return chosenStore(address);
}

QString SettingsEditor::chosenStore(ServerAddress &address) const
{
    QString error;
    address = ServerAddress();
    address.school = serverSchool.trimmed().isEmpty() ? address.school : serverSchool.trimmed();
    if (serverUrl.trimmed().isEmpty())
        return {};
    if (!ServerAddress::parse(serverUrl, address, error) || !ServerAddress::isValidSchool(address.school, error))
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
    school.timeZone = school.timeZone.trimmed();
    QString error;
    if (!SchoolSettings::write(school, error)) {
        Messages::notice(m_ui, error);
        return false;
    }
    ExportFolder::set(QDir::cleanPath(exportFolder.trimmed()));
    ExportFolder::setOutput(exportOutput);
    ServerAddress address;
    chosenStore(address);
    const ServerAddress before = StoreChoice::saved();
    StoreChoice::save(address);
    if (address.url() != before.url() || (address.isSet() && address.school != before.school))
        Messages::notice(m_ui, QCoreApplication::translate(
                                   "SettingsEditor", "سيعمل البرنامج على قاعدة البيانات الجديدة من تشغيله التالي."));
    return true;
}

QStringList SettingsEditor::timeZones()
{
    QStringList zones{SchoolSettings::DefaultTimeZone};
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        if (id != SchoolSettings::DefaultTimeZone.toUtf8() && id.contains('/'))
            zones << QString::fromUtf8(id);
    return zones;
}
