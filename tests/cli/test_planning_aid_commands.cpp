// talvoris suggest and talvoris report coverage as the user runs them: the
// same answers as the window's, and clear refusals.
#include "TestSupport.h"

#include "planning/CoverageReport.h"
#include "planning/VisitorSuggestions.h"

#include <QProcess>
#include <QtTest>

// Runs the program on a shared data folder prepared in initTestCase. The answers of suggest are
// compared with those the planning classes give in the test's own process; the reports and the
// plan are checked by their files, messages and exit statuses. The slots run in the order they are
// declared, so the plan's bookings come after the tests that read the untouched data.
class PlanningAidCommandsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // Both output pointers may be null; a stream is decoded only for a caller that asks for it. A
    // crash returns -1, apart from the statuses 0, 1 and 2 that the tests expect.
    int run(const QStringList &arguments, QString *out = nullptr, QString *errors = nullptr)
    {
        QProcess process;
        process.start(QStringLiteral(TALVORIS_APP_PATH), arguments + QStringList{"--data-dir", data()});
        process.waitForFinished(60000);
        if (out)
            *out = QString::fromUtf8(process.readAllStandardOutput());
        if (errors)
            *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    QString data() const { return m_folder.filePath("data"); }

private slots:
    void initTestCase()
    {
        QDir().mkpath(m_folder.filePath("school"));
        QVERIFY(QFile::copy(fixture("sample/vbwintbl.mdb"), m_folder.filePath("school/vbwintbl.mdb")));
        VisitsDatabase visits;
        QVERIFY(visits.open(data()));
        QVERIFY(visits.importLegacy(fixture("legacy/zeart.mdb")) > 0);
        // Storing the location here spares each run a timetable argument.
        QVERIFY(visits.replaceLocation(m_folder.filePath("school/vbwintbl.mdb")));
    }

    void suggestAnswersAsTheWindow()
    {
        QString out;
        // One cell number serves both sides: as text on the command line and as a number for
        // candidates() below.
        const int cell = sampleCell(6);
        QCOMPARE(run({"suggest", "--term", "1", "--week", Weeks::Fifth, "--teacher", Teachers::Mishal, "--cell",
                      QString::number(cell)},
                     &out),
                 0);
        // The expected answer comes from a planner set to the same week and visited teacher as the
        // command, so both sides must describe the same lesson.
        School school;
        Planner &p = school.p();
        p.chooseWeek(Weeks::Fifth);
        p.chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        VisitorSuggestions suggestions;
        QString error;
        QVERIFY(suggestions.load(VisitorSuggestions::shownOn(p.state), p.lookups, &error));
        // Each expected line is the name followed by the reasons, separated by tabs. The lists are
        // compared in order, so the ranking of the candidates must agree as well as their names.
        QStringList expected;
        for (const auto &candidate : suggestions.candidates(cell))
            expected << (QStringList{candidate.name} + candidate.reasons).join('\t');
        QCOMPARE(out.split('\n', Qt::SkipEmptyParts), expected);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // The text the error must contain: the offending value itself, except in the last row,
        // where it is the kind of report that would have been accepted.
        QTest::addColumn<QString>("named");
        const QStringList base{"suggest", "--term", "1"};
        QTest::newRow("unknown week") << base + QStringList{"--week", "x", "--teacher", Teachers::Mishal, "--cell", "5"}
                                      << "x";
        QTest::newRow("unknown teacher") << base + QStringList{"--week", Weeks::Fifth, "--teacher",
                                                               "nobody", "--cell",     "5"}
                                         << "nobody";
        // Cell 2 is refused because this teacher has no lesson there, while 40 below lies outside
        // the grid altogether.
        QTest::newRow("not his lesson") << base + QStringList{"--week",         Weeks::Fifth, "--teacher",
                                                              Teachers::Mishal, "--cell",     "2"}
                                        << "2";
        QTest::newRow("cell out of the grid")
            << base + QStringList{"--week", Weeks::Fifth, "--teacher", Teachers::Mishal, "--cell", "40"} << "40";
        QTest::newRow("report of another kind")
            << QStringList{"report", "pictures", "--term", "1", "--output", "a.csv"} << "coverage";
    }
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QString errors;
        // Status 2 marks a request that is refused for its arguments; the existing output file
        // further down gives 1 instead.
        QCOMPARE(run(arguments, nullptr, &errors), 2);
        QVERIFY2(errors.contains(named), qPrintable(errors));
    }

    void coverageAsCsvAndDocument()
    {
        const QString csv = m_folder.filePath("coverage.csv"), docx = m_folder.filePath("matrix.docx");
        QCOMPARE(run({"report", "coverage", "--term", "1", "--output", csv}), 0);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF")); // spreadsheets then read it as UTF-8
        // The mark just checked is cut off, or the first header would not equal the expected one.
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.first(), CoverageReport::rowHeaders().join(','));
        QCOMPARE(lines.size(), 31); // a header and the thirty teachers
        QCOMPARE(run({"report", "coverage", "--term", "1", "--matrix", "--output", docx}), 0);
        QVERIFY(QFileInfo(docx).size() > 1000);
        QString errors;
        // The file from the first run is still there, so this run must leave it and name the
        // option that replaces it. The status is 1, not 2: the arguments are right, but the file
        // is in the way.
        QCOMPARE(run({"report", "coverage", "--term", "1", "--output", csv}, nullptr, &errors), 1); // kept
        QVERIFY2(errors.contains("--force"), qPrintable(errors));
        QCOMPARE(run({"report", "coverage", "--term", "1", "--output", csv, "--force"}), 0);
        // As PDF, by the extension or by --format.
        const QString pdf = m_folder.filePath("coverage.pdf"), named = m_folder.filePath("coverage-report");
        QCOMPARE(run({"report", "coverage", "--term", "1", "--output", pdf}), 0);
        // This name has no extension, so the format can come only from --format.
        QCOMPARE(run({"report", "coverage", "--term", "1", "--format", "pdf", "--output", named}), 0);
        for (const QString &path : {pdf, named}) {
            QFile written(path);
            // The first five bytes are a PDF's signature, which shows the content is PDF and not
            // CSV under another name.
            QVERIFY(written.open(QIODevice::ReadOnly) && written.read(5) == "%PDF-");
        }
    }

    // talvoris plan: the figures, the CSV of the booking columns, and with
    // --apply the bookings; bad input refused with status 2. Last: it books.
    void planWritesAndBooks()
    {
        const QString csv = m_folder.filePath("plan.csv");
        // The range is written as first..last in a single argument. The time limit keeps the
        // solver's part of the test short.
        const QStringList plan{"plan",         "--term", "1", "--weeks", Weeks::First + ".." + Weeks::Fourth,
                               "--time-limit", "5"};
        QString out, errors;
        // Two refusals before any plan is made: four visitors, and a single week where a range is
        // expected.
        QCOMPARE(run(plan + QStringList{"--visitors", "4"}, nullptr, &errors), 2);
        QCOMPARE(run(QStringList{"plan", "--term", "1", "--weeks", Weeks::Fourth}, nullptr, &errors), 2);
        // A solver that crashes costs the plan its optimisation, not the command.
        qputenv("TALVORIS_TEST_SOLVER_FAULT", "abort");
        // The child inherits the fault from the test's environment. The status is kept in a
        // variable so that the fault is removed before the first check, which would leave the
        // function on failure and let the fault reach later runs.
        const int status = run(plan, &out, &errors);
        qunsetenv("TALVORIS_TEST_SOLVER_FAULT");
        QCOMPARE(status, 0);
        // The output must admit that the plan is approximate and still propose some visits: the
        // second text would match a count of exactly 0.
        QVERIFY2(out.contains(QStringLiteral("تعذر على أداة الحل إكمال الخطة؛ هذه خطة تقريبية"))
                     && !out.contains(QStringLiteral("الزيارات المقترحة: 0 ")),
                 qPrintable(out + errors));
        QCOMPARE(run(plan + QStringList{"--output", csv, "--apply"}, &out, &errors), 0);
        QVERIFY2(out.contains(QStringLiteral("الزيارات المقترحة")), qPrintable(out + errors));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The header is encoded to UTF-8 first and the mark's three raw bytes are then put before
        // it, so both sides compare as bytes.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF" + QStringLiteral("الفصل_الدراسي,الاسبوع,اليوم,التاريخ").toUtf8()));
        QVERIFY2(out.contains(QStringLiteral("عدد الزيارات المحجوزة: ")), qPrintable(out));
        // Booked: the same plan again finds those teachers visited.
        QCOMPARE(run(plan, &out), 0);
        // "0 of 0" says more than that nothing was proposed: no teacher is left to plan for, which
        // holds only if --apply stored the bookings.
        QVERIFY2(out.contains(QStringLiteral("الزيارات المقترحة: 0 من 0")), qPrintable(out));
    }
};

QTEST_MAIN(PlanningAidCommandsTest)
#include "test_planning_aid_commands.moc"
