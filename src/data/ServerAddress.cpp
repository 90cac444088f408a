#include "data/ServerAddress.h"

#include "data/ErrorText.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QUrl>

namespace {

// The texts of this file, under its own context for the translation.
struct ServerAddressText
{
    Q_DECLARE_TR_FUNCTIONS(ServerAddress)
};

const QString UrlKey = QStringLiteral("database/url");
const QString SchoolKey = QStringLiteral("database/school");

ServerAddress &chosen()
{
    static ServerAddress address;
    return address;
}

} // namespace

QString ServerAddress::url() const
{
    if (!isSet())
        return {};
    // Written out by hand: QUrl takes a user without a host (the server on
    // this computer's own socket) for an invalid address.
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    if (!host.isEmpty())
        text += host + QLatin1Char(':') + QString::number(port);
    return text + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(database));
}

QString ServerAddress::channel() const
{
    // The server's triggers name it alike: 'talvoris_' || md5(schema).
    return QStringLiteral("talvoris_")
           + QString::fromLatin1(QCryptographicHash::hash(school.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool ServerAddress::isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

bool ServerAddress::isValidSchool(const QString &school, QString *error)
{
    // A schema name of the server: at most 63 bytes, and none of the
    // server's own (pg_*).
    if (school.trimmed().isEmpty() || school.toUtf8().size() > 63 || school.startsWith(QLatin1String("pg_"))
        || school.contains(QChar(0))) {
        setError(
            error,
            ServerAddressText::tr("اسم المدرسة على الخادم غير صالح: «%1» (حتى 63 حرفا، ولا يبدأ بـ pg_).").arg(school));
        return false;
    }
    return true;
}

bool ServerAddress::parse(const QString &text, ServerAddress &address, QString *error)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!isServerUrl(text.trimmed()) || !url.isValid() || url.path().size() < 2) {
        setError(error,
                 ServerAddressText::tr(
                     "عنوان قاعدة البيانات غير صالح: %1\r\nاكتبه هكذا: postgresql://المستخدم@الخادم:المنفذ/القاعدة")
                     .arg(url.toString(QUrl::RemovePassword)));
        return false;
    }
    if (!url.password().isEmpty()) {
        setError(error, ServerAddressText::tr("لا تكتب كلمة المرور في عنوان قاعدة البيانات: ضعها في الملف "
                                              "⁦~/.pgpass⁩ "
                                              "لدى "
                                              "المستخدم."));
        return false;
    }
    ServerAddress parsed;
    parsed.user = url.userName();
    parsed.host = url.host();
    parsed.port = url.port(5432);
    parsed.database = url.path().mid(1);
    parsed.school = address.school;
    if (parsed.database.contains(QLatin1Char('/'))) {
        setError(error, ServerAddressText::tr("عنوان قاعدة البيانات غير صالح: %1").arg(url.toString()));
        return false;
    }
    address = parsed;
    return true;
}

namespace StoreChoice {

const ServerAddress &current()
{
    return chosen();
}

void set(const ServerAddress &address)
{
    chosen() = address;
}

ServerAddress saved()
{
    const QSettings settings;
    ServerAddress address;
    address.school = settings.value(SchoolKey, address.school).toString();
    QString ignored;
    const QString url = settings.value(UrlKey).toString();
    if (!url.isEmpty() && !ServerAddress::parse(url, address, &ignored))
        return {};
    return address;
}

void save(const ServerAddress &address)
{
    QSettings settings;
    if (!address.isSet()) {
        settings.remove(UrlKey);
        settings.remove(SchoolKey);
        return;
    }
    settings.setValue(UrlKey, address.url());
    settings.setValue(SchoolKey, address.school);
}

} // namespace StoreChoice
