// The program as a school's technician installs it: the desktop entry and
// metadata valid, an install into a prefix of its own that starts on the
// sample school and has its manual pages, and the Debian package with its
// files, hardened and stripped, that lintian finds nothing against.
#include "TestSupport.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

struct Run
{
    int status = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QString &folder = {}, int seconds = 300)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8"); // the Arabic manual page is read as UTF-8
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    process.waitForFinished(seconds * 1000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

const QString kSource = QStringLiteral(TALVORIS_SOURCE_DIR);
const QString kBuild = QStringLiteral(TALVORIS_BUILD_DIR);

bool installed(const char *program)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty();
}

// The lines of lintian's report that are errors or warnings.
QStringList lintianComplaints(const QString &output)
{
    QStringList complaints;
    for (const QString &line : output.split('\n'))
        if (line.startsWith("E: ") || line.startsWith("W: "))
            complaints << line;
    return complaints;
}

} // namespace

class PackagingTest : public QObject
{
    Q_OBJECT

private slots:
    void desktopEntryAndMetadataValidate()
    {
        if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty()
            || QStandardPaths::findExecutable("appstreamcli").isEmpty())
            QSKIP("desktop-file-validate or appstreamcli is not installed");
        Run desktop = run("desktop-file-validate", {kSource + "/packaging/io.github.talvoris.Talvoris.desktop"});
        QVERIFY2(desktop.status == 0, qPrintable(desktop.output));
        Run metainfo = run("appstreamcli",
                           {"validate", "--no-net", kSource + "/packaging/io.github.talvoris.Talvoris.metainfo.xml"});
        QVERIFY2(metainfo.status == 0, qPrintable(metainfo.output));
    }

    void installedProgramStartsOnTheSample()
    {
        QTemporaryDir prefix;
        Run install = run("cmake", {"--install", kBuild, "--prefix", prefix.path(), "--strip"});
        QVERIFY2(install.status == 0, qPrintable(install.output));
        for (const QString &file : QStringList{
                 "bin/talvoris", "libexec/talvoris/talvoris-mdb-reader", "libexec/talvoris/talvoris-plan-solver",
                 "share/talvoris/samples/vbwintbl.mdb", "share/applications/io.github.talvoris.Talvoris.desktop",
                 "share/icons/hicolor/scalable/apps/io.github.talvoris.Talvoris.svg",
                 "share/icons/hicolor/48x48/apps/io.github.talvoris.Talvoris.png",
                 "share/metainfo/io.github.talvoris.Talvoris.metainfo.xml"})
            QVERIFY2(QFile::exists(prefix.filePath(file)), qPrintable(file));
        // The manual pages, English and Arabic, read without a warning of
        // groff's and give the index its name line.
        for (const char *page : {"share/man/man1/talvoris.1.gz", "share/man/ar/man1/talvoris.1.gz"}) {
            QVERIFY2(QFile::exists(prefix.filePath(page)), qPrintable(page));
            if (!installed("man") || !installed("lexgrog"))
                continue;
            QProcess man;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LC_ALL", "C.UTF-8");
            environment.insert("MANWIDTH", "80");
            man.setProcessEnvironment(environment);
            man.start("man", {"--warnings", "-l", prefix.filePath(page)});
            QVERIFY(man.waitForFinished(60000));
            const QByteArray warnings = man.readAllStandardError();
            QVERIFY2(man.exitCode() == 0 && warnings.isEmpty(), warnings.constData());
            QVERIFY(man.readAllStandardOutput().contains("talvoris export visits"));
            const Run index = run("lexgrog", {prefix.filePath(page)});
            QVERIFY2(index.status == 0 && index.output.contains("talvoris - "), qPrintable(index.output));
        }
        // Nothing of this machine's build tree in the installed program. (A
        // sanitizer build, never installed for use, keeps its sources' paths
        // for its reports.)
#ifndef TALVORIS_SANITIZED_BUILD
        QFile binary(prefix.filePath("bin/talvoris"));
        QVERIFY(binary.open(QIODevice::ReadOnly));
        QVERIFY(!binary.readAll().contains(kBuild.toUtf8()));
#endif

        const QString shot = prefix.filePath("window.png");
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", prefix.path()); // no data of its own yet
        environment.insert("XDG_DATA_HOME", prefix.filePath("data"));
        program.setProcessEnvironment(environment);
        program.start(prefix.filePath("bin/talvoris"), {"--demo", "--screenshot", shot});
        QVERIFY(program.waitForFinished(120000));
        QVERIFY2(program.exitCode() == 0, program.readAllStandardError().constData());
        QVERIFY(QFileInfo(shot).size() > 10000);
        Run version = run(prefix.filePath("bin/talvoris"), {"--version"});
        QVERIFY(version.output.contains("0.2"));
    }

    void debianPackageHoldsTheProgram()
    {
        if (QStandardPaths::findExecutable("dpkg-deb").isEmpty() || QStandardPaths::findExecutable("cpack").isEmpty())
            QSKIP("dpkg-deb or cpack is not installed");
        QTemporaryDir output;
        Run pack = run("cpack", {"-G", "DEB", "-B", output.path()}, kBuild, 600);
        QVERIFY2(pack.status == 0, qPrintable(pack.output));
        const QStringList packages = QDir(output.path()).entryList({"talvoris_*.deb"});
        QCOMPARE(packages.size(), 1);
        const QString deb = output.filePath(packages.first());
        const Run contents = run("dpkg-deb", {"-c", deb});
        for (const QString &file :
             QStringList{"./usr/bin/talvoris", "./usr/libexec/talvoris/talvoris-mdb-reader",
                         "./usr/libexec/talvoris/talvoris-plan-solver", "./usr/share/talvoris/samples/zeart.mdb",
                         "./usr/share/applications/io.github.talvoris.Talvoris.desktop"})
            QVERIFY2(contents.output.contains(file), qPrintable(file));
        const Run fields = run("dpkg-deb", {"-f", deb, "Depends"});
        QVERIFY2(fields.output.contains("libqt6widgets6") && fields.output.contains("fonts-noto-core"),
                 qPrintable(fields.output));
        const Run version = run("dpkg-deb", {"-f", deb, "Version"});
        QCOMPARE(version.output.trimmed(), QStringLiteral("0.2-1"));
        QVERIFY(contents.output.contains("./usr/share/doc/talvoris/copyright"));
        // The debug symbols in a package of their own.
        QCOMPARE(QDir(output.path()).entryList({"talvoris-dbgsym_*.ddeb"}).size(), 1);

#ifdef TALVORIS_SANITIZED_BUILD
        QSKIP("a sanitizer build is neither hardened nor stripped");
#endif
        // Stripped and hardened, as a distribution builds its packages.
        QTemporaryDir tree;
        QCOMPARE(run("dpkg-deb", {"-x", deb, tree.path()}).status, 0);
        for (const char *binary : {"usr/bin/talvoris", "usr/libexec/talvoris/talvoris-mdb-reader",
                                   "usr/libexec/talvoris/talvoris-plan-solver"}) {
            if (installed("file")) {
                const Run kind = run("file", {tree.filePath(binary)});
                QVERIFY2(kind.output.contains(", stripped"), qPrintable(kind.output));
            }
            if (installed("hardening-check")) {
                // Control-flow protection is left out of the check: the
                // program's code is built with it, but the linker keeps the
                // mark only when every object has it, and the C library's
                // start-up objects of Debian 12 do not (no binary of Debian
                // 12 passes that check). The solver calls none of the C
                // functions fortify guards with sizes known when it is built
                // (its memcpy and memset are the containers' own):
                // hardening-check counts that a failure, lintian only notes
                // it.
                QStringList options{"--nocfprotection", tree.filePath(binary)};
                if (QString::fromLatin1(binary).endsWith("plan-solver"))
                    options.prepend("--nofortify");
                const Run hardening = run("hardening-check", options);
                QVERIFY2(hardening.status == 0, qPrintable(hardening.output));
            }
        }
        // What a distribution's archive checks: no error, no warning.
        if (!installed("lintian"))
            QSKIP("lintian is not installed");
        const Run lintian = run("lintian", {"-EvIL", "+pedantic", deb}, {}, 600);
        const QStringList complaints = lintianComplaints(lintian.output);
        QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join('\n')));
    }
};

QTEST_GUILESS_MAIN(PackagingTest)
#include "test_packaging.moc"
