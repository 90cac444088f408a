#include "data/PostgresStore.h"
#include "data/LineBreaks.h"

#include "data/ErrorText.h"
#include "data/BookingIndexes.h"
#include "data/BookingTables.h"
#include "data/DataSource.h"
#include "data/SqliteStore.h"
#include "data/StoreCopy.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <functional>

namespace {

// The texts of this file, under its own context for the translation.
struct PostgresStoreText
{
    Q_DECLARE_TR_FUNCTIONS(PostgresStore)
};

// Beside the tables: the functions, the sequence and the trigger function.
const char *const Routines[] = {
    // A text as a number as the file's CAST(... AS REAL) reads it: its
    // leading number, or 0.
    R"(CREATE OR REPLACE FUNCTION talvoris_number(t text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT COALESCE(substring(ltrim(t) from '^[+-]?(?:[0-9]+[.]?[0-9]*|[.][0-9]+)(?:[eE][+-]?[0-9]+)?')
                            ::double precision, 0) $$)",
    // The change counter, and the notice to the other copies of the program.
    R"(CREATE SEQUENCE IF NOT EXISTS talvoris_changes)",
    R"(CREATE OR REPLACE FUNCTION talvoris_changed() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
            PERFORM nextval(format('%I.talvoris_changes', TG_TABLE_SCHEMA));
            PERFORM pg_notify('talvoris_' || md5(TG_TABLE_SCHEMA), TG_TABLE_NAME);
            RETURN NULL;
        END $$)",
    // What became of a visit follows its booking: to the new week when the
    // week is renamed, and away with the last booking of its keys.
    R"(CREATE OR REPLACE FUNCTION talvoris_outcomes_follow() RETURNS trigger LANGUAGE plpgsql AS $$
        DECLARE
            t text;
            still boolean;
        BEGIN
            IF TG_OP = 'UPDATE' THEN
                IF NEW."الاسبوع" IS DISTINCT FROM OLD."الاسبوع" THEN
                    FOREACH t IN ARRAY ARRAY['visit_outcomes', 'visit_visitors', 'visit_answers'] LOOP
                        EXECUTE format('UPDATE %I.%I SET week = $1 WHERE term = $2 AND week = $3 AND cell = $4
                                            AND timetable = $5 AND visited = $6', TG_TABLE_SCHEMA, t)
                            USING NEW."الاسبوع", OLD."الفصل_الدراسي", OLD."الاسبوع", OLD."رقم_الحصة",
                                  OLD."رقم_الجدول", OLD."اسم_المعلم_المزار";
                    END LOOP;
                END IF;
                RETURN NEW;
            END IF;
            EXECUTE format('SELECT EXISTS (SELECT 1 FROM %I.zearah WHERE "الفصل_الدراسي" = $1 AND "الاسبوع" = $2
                                AND "رقم_الحصة" = $3 AND "رقم_الجدول" = $4 AND "اسم_المعلم_المزار" = $5)',
                           TG_TABLE_SCHEMA)
                INTO still USING OLD."الفصل_الدراسي", OLD."الاسبوع", OLD."رقم_الحصة", OLD."رقم_الجدول",
                                 OLD."اسم_المعلم_المزار";
            IF NOT still THEN
                FOREACH t IN ARRAY ARRAY['visit_outcomes', 'visit_visitors', 'visit_answers'] LOOP
                    EXECUTE format('DELETE FROM %I.%I WHERE term = $1 AND week = $2 AND cell = $3
                                        AND timetable = $4 AND visited = $5', TG_TABLE_SCHEMA, t)
                        USING OLD."الفصل_الدراسي", OLD."الاسبوع", OLD."رقم_الحصة", OLD."رقم_الجدول",
                              OLD."اسم_المعلم_المزار";
                END LOOP;
            END IF;
            RETURN OLD;
        END $$)",
};

bool run(QSqlQuery &query, const QString &sql, QString *error)
{
    if (query.exec(sql))
        return true;
    setError(error, query.lastError().text());
    return false;
}

// The version of what makeSchema() makes; a school's schema records the
// one it was made or brought up to.
// 2: the visits' outcomes and the observation form.
const QString SchemaVersion = QStringLiteral("2");

// The role and database the connection is in, quoted for a GRANT.
QString currentName(QSqlDatabase &db, const char *which)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT %1").arg(QLatin1String(which))) && query.next()
               ? quoteIdentifier(query.value(0).toString())
               : QString();
}

// The first right of the role's that the school's tables need and it
// lacks, said with the grant that gives it; true when none is missing.
bool checkRights(QSqlDatabase &db, const QString &school, QString *error)
{
    QSqlQuery query(db);
    QStringList tables;
    for (const QString &table : BookingTables::names())
        tables << QStringLiteral("('%1')").arg(table);
    query.prepare(QStringLiteral(R"(
        SELECT 'USAGE', format('SCHEMA %I', s.name) FROM (VALUES (?::text)) s(name)
            WHERE NOT has_schema_privilege(s.name, 'USAGE')
        UNION ALL
        SELECT p.wanted, format('%I.%I', s.name, t.name)
            FROM (VALUES (?::text)) s(name), (VALUES %1) t(name),
                 (VALUES ('SELECT'), ('INSERT'), ('UPDATE'), ('DELETE')) p(wanted)
            WHERE has_schema_privilege(s.name, 'USAGE')
              AND NOT has_table_privilege(format('%I.%I', s.name, t.name), p.wanted)
        UNION ALL
        SELECT 'USAGE', format('SEQUENCE %I.talvoris_changes', s.name) FROM (VALUES (?::text)) s(name)
            WHERE has_schema_privilege(s.name, 'USAGE')
              AND NOT has_sequence_privilege(format('%I.talvoris_changes', s.name), 'USAGE')
        LIMIT 1)")
                      .arg(tables.join(QStringLiteral(", "))));
    for (int i = 0; i < 3; ++i)
        query.addBindValue(school);
    if (!query.exec()) {
        setError(error, query.lastError().text());
        return false;
    }
    if (!query.next())
        return true;
    setError(error,
             withCrLf(PostgresStoreText::tr("ليس للمستخدم %1 حق %2 على %3 في مدرسة «%4». يمنحه مدير الخادم بالأمر:\n"
                                            "GRANT %2 ON %3 TO %1;"))
                 .arg(currentName(db, "current_user"), query.value(0).toString(), query.value(1).toString(), school));
    return false;
}

// Whether the role may make what a new school needs: a schema in the
// database, or tables in a schema that is there. Says which grant is
// missing otherwise.
bool mayCreate(QSqlDatabase &db, const QString &school, bool schemaExists, QString *error)
{
    QSqlQuery query(db);
    query.prepare(schemaExists ? QStringLiteral("SELECT has_schema_privilege(?::text, 'CREATE')")
                               : QStringLiteral("SELECT has_database_privilege(current_database(), 'CREATE')"));
    if (schemaExists)
        query.addBindValue(school);
    if (!query.exec() || !query.next()) {
        setError(error, query.lastError().text());
        return false;
    }
    if (query.value(0).toBool())
        return true;
    setError(error,
             withCrLf(PostgresStoreText::tr("ليس للمستخدم %1 حق إنشاء جداول مدرسة «%2». يمنحه مدير الخادم بالأمر:\n%3"))
                 .arg(currentName(db, "current_user"), school,
                      schemaExists ? QStringLiteral("GRANT CREATE ON SCHEMA %1 TO %2;")
                                         .arg(quoteIdentifier(school), currentName(db, "current_user"))
                                   : QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2;")
                                         .arg(currentName(db, "current_database()"), currentName(db, "current_user"))));
    return false;
}

// The tables, made once: later opens find them at this version and write
// nothing. A school made here is its role's alone: its schema gives no
// rights to other roles.
bool makeSchema(QSqlDatabase &db, const QString &school, QString *error)
{
    QSqlQuery query(db);
    const QString schema = quoteIdentifier(school);
    if (!run(query, "SET search_path TO " + schema, error))
        return false;
    // The catalogue, not information_schema: that lists only the tables
    // the role has rights on, and a missing right would read as a school
    // not made yet.
    query.prepare(
        "SELECT (SELECT count(*) FROM pg_catalog.pg_tables WHERE schemaname = ? AND tablename IN ('"
        + BookingTables::names().join("', '")
        + "')), EXISTS (SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = ?), "
          "EXISTS (SELECT 1 FROM pg_catalog.pg_tables WHERE schemaname = ? AND tablename = 'talvoris_server')");
    for (int i = 0; i < 3; ++i)
        query.addBindValue(school);
    if (!query.exec() || !query.next()) {
        setError(error, query.lastError().text());
        return false;
    }
    const bool schemaExists = query.value(1).toBool();
    if (query.value(0).toInt() == BookingTables::names().size() && query.value(2).toBool()) {
        if (!checkRights(db, school, error))
            return false;
        if (query.exec("SELECT version FROM talvoris_server") && query.next()
            && query.value(0).toString() == SchemaVersion)
            return true;
    }
    query.finish();
    if (!mayCreate(db, school, schemaExists, error))
        return false;
    // Two first starts at once make it once: the lock waits for the other.
    if (!db.transaction()) {
        setError(error, db.lastError().text());
        return false;
    }
    bool made = run(query, "SET LOCAL client_min_messages = warning", error) // no notes of triggers not there
                && run(query, "SELECT pg_advisory_xact_lock(hashtext('talvoris'))", error)
                && (schemaExists || school == QLatin1String("public")
                    || (run(query, "CREATE SCHEMA IF NOT EXISTS " + schema, error)
                        && run(query, "REVOKE ALL ON SCHEMA " + schema + " FROM PUBLIC", error)));
    // Text compares byte by byte, as in the file, whatever the server's
    // language: lists and documents come out in the same order.
    for (const BookingTables::Table &table : BookingTables::all())
        made = made && run(query, BookingTables::createForServer(table), error);
    for (const char *statement : Routines)
        made = made && run(query, QString::fromUtf8(statement), error);
    for (const char *statement : BookingIndexes::Statements)
        made = made && run(query, QString::fromUtf8(statement), error);
    for (const QString &table : BookingTables::names())
        made = made && run(query, "DROP TRIGGER IF EXISTS talvoris_changed ON " + table, error)
               && run(query,
                      "CREATE TRIGGER talvoris_changed AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE ON " + table
                          + " FOR EACH STATEMENT EXECUTE FUNCTION talvoris_changed()",
                      error);
    made = made && run(query, "DROP TRIGGER IF EXISTS talvoris_outcomes_follow ON zearah", error)
           && run(query,
                  "CREATE TRIGGER talvoris_outcomes_follow AFTER UPDATE OR DELETE ON zearah FOR EACH ROW "
                  "EXECUTE FUNCTION talvoris_outcomes_follow()",
                  error)
           && BookingTables::seedEmptyTables(db, error);
    // Beside the school's tables, not among them: a copy leaves it alone.
    made = made && run(query, "CREATE TABLE IF NOT EXISTS talvoris_server (version text)", error)
           && run(query, "DELETE FROM talvoris_server", error)
           && run(query, "INSERT INTO talvoris_server (version) VALUES ('" + SchemaVersion + "')", error);
    if (!made || !db.commit()) {
        if (made)
            setError(error, db.lastError().text());
        db.rollback();
        return false;
    }
    return true;
}

} // namespace

bool PostgresStore::open(const QString &connectionName, const ServerAddress &address, QString *error)
{
    if (QSqlDatabase::contains(connectionName)
        && QSqlDatabase::database(connectionName, false).driverName() != QLatin1String("QPSQL"))
        QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::contains(connectionName) ? QSqlDatabase::database(connectionName, false)
                                                             : QSqlDatabase::addDatabase("QPSQL", connectionName);
    if (!db.isValid()) {
        setError(error,
                 PostgresStoreText::tr(
                     "لا يستطيع البرنامج الاتصال بخوادم PostgreSQL على هذا الجهاز: ثبّت الحزمة libqt6sql6-psql."));
        return false;
    }
    QString schoolError;
    if (!ServerAddress::isValidSchool(address.school, &schoolError)) {
        setError(error, schoolError);
        return false;
    }
    db.close();
    db.setHostName(address.host);
    db.setPort(address.port);
    db.setUserName(address.user);
    db.setPassword({}); // libpq reads ~/.pgpass
    db.setDatabaseName(address.database);
    // The address's own options come last: libpq takes the last of a key.
    db.setConnectOptions(QStringLiteral("connect_timeout=5;application_name=talvoris;") + address.connectionOptions());
    if (!db.open()) {
        setError(error, withCrLf(PostgresStoreText::tr("تعذر الاتصال بخادم قاعدة البيانات %1:\n%2"))
                            .arg(address.url(), db.lastError().text()));
        return false;
    }
    QString why;
    if (!makeSchema(db, address.school, &why)) {
        setError(error, withCrLf(PostgresStoreText::tr("تعذر تجهيز جداول المدرسة «%1» على الخادم %2:\n%3"))
                            .arg(address.school, address.url(), why));
        db.close();
        return false;
    }
    return true;
}

bool PostgresStore::reopenIfLost(const QString &connectionName)
{
    const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
    if (!db.isValid() || db.driverName() != QLatin1String("QPSQL") || db.isOpen() || !StoreChoice::current().isSet())
        return false;
    // A server out of reach may take the connect timeout to say so: one try
    // in a while, not one at every click.
    static QElapsedTimer lastTry;
    if (lastTry.isValid() && !lastTry.hasExpired(15000))
        return false;
    lastTry.start();
    QString error;
    return open(connectionName, StoreChoice::current(), &error);
}

bool PostgresStore::isConcurrencyFailure(const QString &nativeCode) const
{
    // serialization_failure and deadlock_detected
    return nativeCode == QLatin1String("40001") || nativeCode == QLatin1String("40P01");
}

QString PostgresStore::distinctList(const QString &quotedColumn) const
{
    return QStringLiteral("string_agg(DISTINCT %1, ',')").arg(quotedColumn);
}

QString PostgresStore::asNumber(const QString &expression, bool notBlank) const
{
    // talvoris_number() is made with the school's tables.
    const QString text = QStringLiteral("CAST(%1 AS text)").arg(expression);
    return notBlank ? QStringLiteral("(CASE WHEN trim(%1) <> '' THEN talvoris_number(%1) END)").arg(text)
                    : QStringLiteral("talvoris_number(%1)").arg(text);
}

bool PostgresStore::continueRowNumbers(const QSqlDatabase &db, const QString &table) const
{
    // New rows are numbered from a sequence: it goes on above the moved
    // ones. The table is one of ours, never user input.
    QSqlQuery sequence(db);
    return sequence.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', 'rowid'), "
                                        "(SELECT max(rowid) FROM %1))")
                             .arg(table));
}

qint64 PostgresStore::changeCounter(const QSqlDatabase &db) const
{
    // Every change of our tables advances a sequence (a trigger).
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT last_value FROM talvoris_changes")) && query.next()
               ? query.value(0).toLongLong()
               : -1;
}

QString PostgresStore::changeMark(const QSqlDatabase &db) const
{
    const qint64 counter = changeCounter(db);
    return counter < 0 ? QString() : QString::number(counter);
}

bool PostgresStore::subscribe(const QSqlDatabase &db, const QString &channel) const
{
    return db.isOpen() && db.driver()->subscribeToNotification(channel);
}

namespace {

// Runs work with a file of ours open under a connection of its own (read
// only when asked), and lets the file go after.
bool withFile(const QString &path, bool readOnly, const std::function<bool(QSqlDatabase &)> &work, QString *error)
{
    const QString connection = QStringLiteral("talvoris-file");
    bool done = false;
    {
        QSqlDatabase file = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        file.setDatabaseName(path);
        if (readOnly)
            file.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (file.open())
            done = work(file);
        else
            setError(error, file.lastError().text());
        file.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace

Store::CopyFailure PostgresStore::backUpInto(const QSqlDatabase &db, const QString &emptyFile, QString *error) const
{
    // Our tables made in the file first.
    const bool copied = withFile(
        emptyFile, false,
        [&](QSqlDatabase &file) {
            if (SqliteStore::makeTables(file))
                return StoreCopy::copy(db.connectionName(), file.connectionName(), nullptr, error);
            setError(error, file.lastError().text());
            return false;
        },
        error);
    return copied ? Store::CopyFailure::None : Store::CopyFailure::Failed;
}

bool PostgresStore::replaceRowsFrom(const QSqlDatabase &db, const QString &backupFile, QString *error) const
{
    return withFile(
        backupFile, true,
        [&](QSqlDatabase &file) {
            return StoreCopy::replaceRows(file.connectionName(), db.connectionName(), nullptr, error);
        },
        error);
}

bool PostgresStore::openAnother(const QSqlDatabase &, const QString &name, QString *error) const
{
    return open(name, StoreChoice::current(), error);
}

QStringList PostgresStore::lockOthersOut() const
{
    return {QStringLiteral("LOCK TABLE %1 IN EXCLUSIVE MODE").arg(BookingTables::names().join(QStringLiteral(", ")))};
}
