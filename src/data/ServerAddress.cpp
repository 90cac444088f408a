/*
 * Turns the text of a PostgreSQL address into a ServerAddress and back, and keeps the choice of
 * store for the process and between runs. parse() is the gate: it refuses passwords and unknown
 * options and fills its result only when everything passed. StoreChoice::save() stores what url()
 * writes, and saved() sends that text through parse() again. The school is not part of the address
 * text, so it is stored under a key of its own and carried through parse() unchanged.
 */
#include "data/ServerAddress.h"
#include "data/LineBreaks.h"

#include "data/ErrorText.h"
#include "data/StoredText.h"
#include "data/TextDirection.h"
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The texts of this file, under its own context for the translation.
struct ServerAddressText
{
    Q_DECLARE_TR_FUNCTIONS(ServerAddress)
};

// libpq's connection options an address may carry, passed on as they are.
const QStringList Passed =
    QStringLiteral("sslmode sslrootcert sslcert sslkey sslcrl sslcrldir sslsni sslcompression ssl_min_protocol_version "
                   "ssl_max_protocol_version requirepeer gssencmode krbsrvname gsslib channel_binding connect_timeout "
                   "application_name target_session_attrs keepalives keepalives_idle keepalives_interval "
                   "keepalives_count tcp_user_timeout hostaddr service passfile load_balance_hosts")
        .split(QLatin1Char(' '));
// Options that carry a secret: refused like a password in the user part.
const QStringList Secrets{QStringLiteral("password"), QStringLiteral("sslpassword")};

// Shared by both refusals in parse(): a password in the user part, and one given as an option.
QString keepPasswordOut()
{
    return ServerAddressText::tr("لا تكتب كلمة المرور في عنوان قاعدة البيانات: ضعها في الملف %1 لدى المستخدم.")
        .arg(isolated(ServerAddress::passwordFile()));
}

const QString UrlKey = QStringLiteral("database/url");
const QString SchoolKey = QStringLiteral("database/school");

// Built on the first call. A default address has no database, so until set() runs the process
// counts as using the local file.
ServerAddress &chosen()
{
    static ServerAddress address;
    return address;
}

} // namespace

QString ServerAddress::passwordFile()
{
#ifdef Q_OS_WIN
    // Text for the user to read; nothing here expands the variable or opens the file.
    return QStringLiteral("%APPDATA%\\postgresql\\pgpass.conf");
#else
    return QStringLiteral("~/.pgpass");
#endif
}

QString ServerAddress::url() const
{
    if (!isSet())
        return {};
    // Written out by hand: QUrl takes a user without a host (the server on
    // this computer's own socket) for an invalid address.
    QString text = QStringLiteral("postgresql://");
    // Percent-encoding keeps separators inside a name from being read as part of the address: the
    // user a@b becomes a%40b before the real @.
    if (!user.isEmpty())
        text += QString::fromLatin1(QUrl::toPercentEncoding(user)) + QLatin1Char('@');
    if (!host.isEmpty()) {
        // A colon marks an IPv6 host, whose brackets keep its own colons apart from the port's:
        // ::1 becomes [::1]:5432. Other names are written in their ASCII form.
        const QString shownHost = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']')
                                                                  : QString::fromLatin1(QUrl::toAce(host));
        text += shownHost + QLatin1Char(':') + QString::number(port);
    }
    text += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(database));
    // The first option follows a question mark and the later ones an ampersand, as in
    // ?sslmode=require&connect_timeout=10. Encoding lets a value hold either sign.
    for (qsizetype i = 0; i < options.size(); ++i)
        text += (i == 0 ? QLatin1Char('?') : QLatin1Char('&'))
                + QString::fromLatin1(QUrl::toPercentEncoding(options[i].first)) + QLatin1Char('=')
                + QString::fromLatin1(QUrl::toPercentEncoding(options[i].second));
    return text;
}

QString ServerAddress::connectionOptions() const
{
    QStringList pairs;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash added
    // before a quote would be doubled and the quote would end the value. So a'b\c becomes
    // 'a\'b\\c'. Keys go in unquoted because parse() admits only those in Passed.
    for (const auto &[key, value] : options)
        pairs << key + QStringLiteral("='")
                     + QString(value)
                           .replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
                           .replace(QLatin1Char('\''), QStringLiteral("\\'"))
                     + QLatin1Char('\'');
    return pairs.join(QLatin1Char(' '));
}

// The hash has 32 hex digits whatever the school's name, so the channel has 41 ASCII characters
// and stays within PostgreSQL's 63-byte limit for names.
QString ServerAddress::channel() const
{
    // The server's triggers name it alike: 'talvoris_' || md5(schema).
    return QStringLiteral("talvoris_")
           + QString::fromLatin1(QCryptographicHash::hash(school.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Looks at the prefix alone, in lower case only; parse() judges the rest.
bool ServerAddress::isServerUrl(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"));
}

bool ServerAddress::isValidSchool(const QString &school, QString *error)
{
    // A schema name of the server: at most 63 bytes, none of the server's
    // own (pg_*, information_schema), nothing search_path takes for
    // another schema ($user, the role's own) and no control character.
    const bool control = StoredText::hasControlCharacter(school);
    // The length is counted in UTF-8 bytes, not letters: 31 Arabic letters take 62 bytes and pass,
    // 32 take 64 and are refused.
    if (school.trimmed().isEmpty() || school.toUtf8().size() > 63
        || school.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive)
        || school.compare(QLatin1String("information_schema"), Qt::CaseInsensitive) == 0
        || school.startsWith(QLatin1Char('$')) || control) {
        setError(error, ServerAddressText::tr("اسم المدرسة على الخادم غير صالح: «%1» (حتى 63 حرفا، ولا يبدأ بـ pg_ "
                                              "أو $، وليس information_schema).")
                            .arg(school));
        return false;
    }
    return true;
}

// address is both input and output: its school is kept, the rest is replaced. A refusal leaves it
// untouched, because the result is built in parsed and assigned last.
bool ServerAddress::parse(const QString &text, ServerAddress &address, QString *error)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // A path of one character is only the slash, so at least two are needed for a database name.
    if (!isServerUrl(text.trimmed()) || !url.isValid() || url.path().size() < 2) {
        // This check runs before the password is looked for, so the message has to leave the
        // password out itself.
        setError(
            error,
            withCrLf(ServerAddressText::tr(
                         "عنوان قاعدة البيانات غير صالح: %1\nاكتبه هكذا: postgresql://المستخدم@الخادم:المنفذ/القاعدة"))
                .arg(url.toString(QUrl::RemovePassword)));
        return false;
    }
    if (!url.password().isEmpty()) {
        setError(error, keepPasswordOut());
        return false;
    }
    ServerAddress parsed;
    parsed.user = url.userName();
    parsed.host = url.host();
    parsed.port = url.port(5432);
    // Drops the leading slash: /school gives school.
    parsed.database = url.path().mid(1);
    parsed.school = address.school;
    for (const auto &[key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        // Tested before Passed, so that a password option gets the advice on where to keep it
        // rather than the message about unknown options.
        if (Secrets.contains(key)) {
            setError(error, keepPasswordOut());
            return false;
        }
        const bool control = StoredText::hasControlCharacter(value);
        if (!Passed.contains(key) || control) {
            setError(error, ServerAddressText::tr("خيار الاتصال %1 في عنوان قاعدة البيانات غير معروف أو قيمته غير "
                                                  "صالحة. الخيارات المقبولة: %2")
                                .arg(key, Passed.join(QStringLiteral("، "))));
            return false;
        }
        // Appended in the order of the address; a key given twice is kept twice.
        parsed.options << qMakePair(key, value);
    }
    // A second slash, as in /a/b, would leave a/b as the database's name. The password check has
    // passed by now, so the whole address may be shown.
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

// Assigns into the one shared object, so references obtained earlier from current() show the new
// address too.
void set(const ServerAddress &address)
{
    chosen() = address;
}

ServerAddress saved(QString *error)
{
    // A default QSettings finds its place by the application's and organisation's names, which
    // have to be set before this runs.
    const QSettings settings;
    ServerAddress address;
    // parse() copies this school into the address it builds. With nothing stored, the default,
    // public, stays.
    address.school = settings.value(SchoolKey, address.school).toString();
    QString why;
    const QString url = settings.value(UrlKey).toString();
    if (!url.isEmpty() && !ServerAddress::parse(url, address, &why)) {
        setError(error,
                 withCrLf(ServerAddressText::tr(
                              "عنوان الخادم المحفوظ في إعدادات هذا الجهاز لا يُقرأ، فلم يُفتح شيء:\n"
                              "%1\nابدأه بعنوان صحيح (⁦talvoris --database postgresql://…⁩) "
                              "واحفظه من نافذة الإعدادات."))
                     .arg(why));
        return {};
    }
    return address;
}

void save(const ServerAddress &address)
{
    QSettings settings;
    // Choosing the local file is saved as the absence of both keys, so saved() then returns an
    // unset address.
    if (!address.isSet()) {
        settings.remove(UrlKey);
        settings.remove(SchoolKey);
        return;
    }
    settings.setValue(UrlKey, address.url());
    settings.setValue(SchoolKey, address.school);
}

} // namespace StoreChoice
