/*
 * Does its work in the constructor: finds the server's programs, prepares the folder and the user,
 * creates the data and starts the server. A step that fails leaves m_running false and a text in
 * m_reason, so a test asks usable() first and skips with reason(). The port and the data folder
 * stay the same for the object's life, so stop() and then start() bring back the same server at
 * the same address.
 */
#pragma once

// A PostgreSQL server of the tests' own: initdb into a temporary folder (as
// an unprivileged user when the tests run as root, which the server refuses),
// started with pg_ctl on a free local port and stopped at the end. reason()
// says why when it cannot be started.
#include "data/ServerAddress.h"

#include <QDir>
#include <QSqlDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

class PostgresServer
{
public:
    PostgresServer()
    {
        // Reverse name order tries 17 before 16; a folder without initdb is passed over.
        const QStringList versions =
            QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
        for (const QString &version : versions)
            if (QFileInfo::exists("/usr/lib/postgresql/" + version + "/bin/initdb")) {
                m_bin = "/usr/lib/postgresql/" + version + "/bin/";
                break;
            }
        if (m_bin.isEmpty()) {
            m_reason = "PostgreSQL is not installed (Debian package postgresql)";
            return;
        }
        if (!m_folder.isValid()) {
            m_reason = "no temporary folder";
            return;
        }
        // The temporary folder is open to its owner only, so it has to belong to the user the
        // server will run as.
        if (getuid() == 0) {
            const passwd *nobody = getpwnam("nobody");
            if (!nobody || chown(QFile::encodeName(m_folder.path()).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                m_reason = "no unprivileged user to run the server as";
                return;
            }
            // The "--" ends runuser's own options, so that -D and the like reach the command.
            m_runAs = {"/usr/sbin/runuser", "-u", "nobody", "--"};
        }
        m_port = freePort();
        // The user created here is the one addressAt names, and trust lets it in without a
        // password.
        if (!run({m_bin + "initdb", "-D", dataFolder(), "-U", "talvoris", "-A", "trust", "-E", "UTF8",
                  "--locale=C.UTF-8"}))
            return;
        start();
    }

    // Runs before the members are destroyed, so the server is down when m_folder removes its
    // files.
    ~PostgresServer() { stop(); }

    // With -w, pg_ctl returns once the server is ready or 60 seconds have passed, well within
    // run()'s own limit. The socket goes into the temporary folder because an unprivileged user
    // may not write to the usual place. Without fsync the server is faster, and the data need not
    // outlive a crash of the machine.
    bool start()
    {
        m_running = run({m_bin + "pg_ctl", "-D", dataFolder(), "-l", m_folder.filePath("log"), "-w", "-t", "60", "-o",
                         QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c fsync=off "
                                        "-c max_connections=40")
                             .arg(m_port)
                             .arg(m_folder.path()),
                         "start"});
        return m_running;
    }

    void stop()
    {
        // Immediate mode skips the orderly shutdown; a later start() recovers from the server's
        // log.
        if (m_running)
            run({m_bin + "pg_ctl", "-D", dataFolder(), "-m", "immediate", "-w", "stop"});
        m_running = false;
    }

    bool running() const { return m_running; }
    // Running, and Qt's driver is there to reach it.
    bool usable() const { return m_running && QSqlDatabase::isDriverAvailable("QPSQL"); }
    // Why not usable, for the skip message.
    QString reason() const
    {
        // Meaningful only while usable() is false: with a running server it names the driver
        // without looking for it.
        return !m_running ? "cannot start a PostgreSQL server here: " + m_reason
                          : QStringLiteral("Qt's PostgreSQL driver is not installed (Debian package libqt6sql6-psql)");
    }

    ServerAddress address(const QString &school = QStringLiteral("public")) const { return addressAt(m_port, school); }
    // The address of a school on the server at port, for a process started
    // by the one that runs the server.
    static ServerAddress addressAt(int port, const QString &school)
    {
        ServerAddress address;
        address.user = "talvoris";
        address.host = "127.0.0.1";
        address.port = port;
        // The database initdb creates by itself.
        address.database = "postgres";
        address.school = school;
        return address;
    }

private:
    QString dataFolder() const { return m_folder.filePath("data"); }

    // Binding to port 0 lets the system pick a free port, which getsockname then tells. The probe
    // is closed so that the server can bind to it; 55432 is returned when either call fails.
    static int freePort()
    {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        int port = 55432;
        if (bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
            && getsockname(probe, reinterpret_cast<sockaddr *>(&address), &length) == 0)
            port = ntohs(address.sin_port);
        close(probe);
        return port;
    }

    bool run(const QStringList &command)
    {
        // m_runAs is empty unless the tests run as root, so the first word is then the program
        // itself.
        const QStringList full = m_runAs + command;
        QProcess process;
        // The unprivileged user may have no access to the directory the tests were started in.
        process.setWorkingDirectory(m_folder.path());
        process.start(full.first(), full.mid(1));
        // False also when the program could not be started or takes longer than two minutes.
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            m_reason = full.join(' ') + " failed: " + QString::fromLocal8Bit(process.readAllStandardError())
                       + QString::fromLocal8Bit(process.readAllStandardOutput());
            return false;
        }
        return true;
    }

    QTemporaryDir m_folder;
    QString m_bin;
    QStringList m_runAs;
    int m_port = 0;
    bool m_running = false;
    QString m_reason;
};
