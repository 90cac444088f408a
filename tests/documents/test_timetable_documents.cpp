// The teacher and class timetable documents, read back from the package.
#include "DocxReading.h"
#include "TestSupport.h"

#include "documents/CoverageDocuments.h"
#include "documents/DocxWriter.h"
#include "documents/ExportCommands.h"
#include "documents/BookingDocuments.h"
#include "documents/TimetableDocuments.h"

#include <QBuffer>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSqlDatabase>
#include <QtTest>

namespace {

// Packs the document into its bytes, unzips them again and parses just the main part, so a test
// that goes through here checks what a reader would get and not the Docx::Document it started
// from. The other parts of the package are not looked at here; validate() covers those.
ReadDocument readBack(const Docx::Document &document)
{
    return readDocument(unzipPackage(Docx::package(document)).value("word/document.xml"));
}

// Stands in for the user interface's sink: it keeps the delivered name and document pairs in
// memory, in order, so a test can count them and look inside. Calendars are dropped.
class KeptDocuments : public DocumentSink
{
public:
    QVector<QPair<QString, Docx::Document>> delivered;
    void deliver(const Docx::Document &document, const QString &name) override { delivered.append({name, document}); }
    // An empty std::function throws when called, so whoever receives it has to test it first. The
    // Cancelling sink below overrides this to return a real callback.
    std::function<bool(int, int)> progress(const QString &) override { return {}; }
    void deliverCalendar(const QByteArray &, const QString &) override {}
};

// A device that fails after a number of bytes, as a full disk does.
class FailingDevice : public QIODevice
{
public:
    // Opens itself, since QIODevice refuses writes on a device that is not open.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    // A write that would pass the limit is refused whole and not counted. With a limit of 100 and
    // 90 bytes written, 20 more give -1 (110 > 100), while 10 more are still taken (100 is not
    // above the limit).
    qint64 writeData(const char *, qint64 length) override
    {
        if (m_written + length > m_limit) {
            setErrorString("disk full");
            return -1;
        }
        m_written += length;
        return length;
    }

private:
    qint64 m_limit, m_written = 0;
};

// Column 0 names the day and columns 1 to 8 the periods. The double blanks in the second and third
// periods are part of the expected text; class tables have a single blank there, as classForms()
// checks.
const QStringList kTeacherHeader{"الأيام",        "الحصة الأولي",  "الحصة  الثانية", "الحصة  الثالثة", "الحصة الرابعة",
                                 "الحصة الخامسة", "الحصة السادسة", "الحصة السابعة",  "الحصة الثامنة"};
// In row order: kDays[0] belongs to table row 1, because row 0 is the header.
const QStringList kDays{"السبت", "الأحد", "الاثنين", "الثلاثاء", "الأربعاء"};

} // namespace

class TimetableDocumentsTest : public QObject
{
    Q_OBJECT
private slots:
    void everyTeacherThreeToAPage()
    {
        School school;
        Docx::Document document;
        QVERIFY(TimetableDocuments::teachers(school.p().lookups, "0001", document));
        const ReadDocument read = readBack(document);
        QCOMPARE(read.tables.size(), 30);
        QCOMPARE(read.pageBreaks, 10); // after every third block, the last included
        // A block takes five entries: title, empty paragraph, table and two empty paragraphs. The
        // sixth entry is therefore the next teacher's title.
        QCOMPARE(read.sequence.mid(0, 6), (QStringList{"P: جدول الاستاذ /  عثمان عطية الحربي", "P:", "T",
                                                       "P:", "P:", "P: جدول الاستاذ /  طلال راشد الشهراني"}));
        // The first two blocks fill entries 0 to 9, the third has its table at 12, and the break
        // comes straight after it at 13, in place of the closing empty paragraphs.
        QCOMPARE(read.sequence.indexOf("BR"), 3 * 5 - 2); // after the third table
        const ReadTable &first = read.tables[0];
        QCOMPARE(first.rows.size(), 6);
        QCOMPARE(first.rows[0], kTeacherHeader);
        for (int day = 0; day < 5; ++day)
            QCOMPARE(first.rows[day + 1][0], kDays[day]);
        // The header row and the day column are shaded, a lesson cell is not.
        QVERIFY(first.shaded[0][5] && first.shaded[3][0] && !first.shaded[3][3]);
        QVERIFY(first.borders[5][8]);
        QVERIFY(!read.landscape);
        // WordprocessingML wants the section properties as the last child of the body and a
        // paragraph at the end of each table cell; Word may reject a file that breaks either rule.
        QVERIFY(read.sectPrLast);
        QVERIFY(read.everyCellEndsWithParagraph);
    }

    void oneTeachersCells()
    {
        School school;
        // A reference, not a copy: the changes made to the lookups further down are seen by the
        // later teacher() calls.
        SchoolLookups &lookups = school.p().lookups;
        const ReadTable table = readBack(TimetableDocuments::teacher(lookups, "0001", "4", "shown name")).tables[0];
        // The cell follows from TBLCOL and the 7 periods a day: (17 - 1) / 7 = 2 full days before
        // it gives row 3, and the remainder 2 gives column 3. In the same way 35 lands in row 5,
        // column 7, and 34 in row 5, column 6.
        QCOMPARE(table.rows[3][3], QStringLiteral("الأول/1\nالرياضيات")); // TBLCOL 17: Monday, period 3
        QCOMPARE(table.rows[1][3], QStringLiteral("انتظار"));             // reserve at 3, one line
        QCOMPARE(table.rows[5][7], QString());                            // NULL subject at 35
        QCOMPARE(table.rows[1][2], QString());                            // no row at 2
        for (int day = 1; day <= 5; ++day)
            QCOMPARE(table.rows[day][8], QString());                      // 7 periods: the eighth column stays empty
        QCOMPARE(table.rows[5][6], QStringLiteral("الأول/2\nالرياضيات")); // the last lesson, TBLCOL 34

        // A subject without a name: the class and an empty second line.
        lookups.subjectNames[5].clear();
        const ReadTable unnamed = readBack(TimetableDocuments::teacher(lookups, "0001", "4", "x")).tables[0];
        // The line break stays although nothing follows it, unlike the one-line reserve cell
        // above.
        QCOMPARE(unnamed.rows[3][3], QStringLiteral("الأول/1\n"));

        // A school whose week starts on Sunday: the rows are named from it,
        // the lessons stay in their rows.
        lookups.firstDay = SchoolWeek::FirstDay::Sunday;
        // Only the labels in column 0 depend on the first day. TBLCOL keeps counting from the
        // first row, whichever day that row is named after.
        const ReadTable sunday = readBack(TimetableDocuments::teacher(lookups, "0001", "4", "x")).tables[0];
        QStringList days;
        for (int day = 1; day <= 5; ++day)
            days << sunday.rows[day][0];
        QCOMPARE(days, (QStringList{"الأحد", "الاثنين", "الثلاثاء", "الأربعاء", "الخميس"}));
        // Compared with the unnamed table and not the first one, because the name of subject 5 is
        // still cleared.
        QCOMPARE(sunday.rows[3][3], unnamed.rows[3][3]);
    }

    void classCodeWithoutClassLeavesTheCellEmpty()
    {
        // With 9 periods a day the same TBLCOL falls elsewhere: (35 - 1) / 9 = 3 with remainder 7,
        // so row 4, column 8, where 7 periods a day would give row 5, column 7.
        School school("overflow/vbwintbl.mdb", false);
        // Teacher 11 teaches class "999" at TBLCOL 35: Tuesday, period 8 with 9 periods a day.
        const ReadTable table = readBack(TimetableDocuments::teacher(school.p().lookups, "0001", "11", "x")).tables[0];
        // The unknown code must not show up as text: the whole cell is empty, its subject
        // included.
        QCOMPARE(table.rows[4][8], QString());
        QCOMPARE(table.rows[1][1], QStringLiteral("الأول/2\nالقرآن الكريم")); // TBLCOL 1
    }

    // The numbers follow from 12 classes: four to a page makes 12 / 4 = 3 breaks, four copies make
    // 12 * 4 = 48 tables on 12 pages, and one to a page makes 12 of both. The form travels as an
    // int and is turned back into a ClassForm in the test.
    void classForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("pageBreaks");
        QTest::addColumn<bool>("landscape");
        QTest::newRow("four to a page") << int(TimetableDocuments::ClassForm::FourToPage) << 12 << 3 << false;
        QTest::newRow("four copies") << int(TimetableDocuments::ClassForm::FourCopies) << 48 << 12 << false;
        QTest::newRow("one to a page") << int(TimetableDocuments::ClassForm::OneToPage) << 12 << 12 << true;
    }
    void classForms()
    {
        QFETCH(int, form);
        QFETCH(int, tables);
        QFETCH(int, pageBreaks);
        QFETCH(bool, landscape);
        School school;
        Docx::Document document;
        QVERIFY(TimetableDocuments::classes(school.p().lookups, "0001", TimetableDocuments::ClassForm(form), document));
        const ReadDocument read = readBack(document);
        QCOMPARE(read.tables.size(), tables);
        QCOMPARE(read.pageBreaks, pageBreaks);
        QCOMPARE(read.landscape, landscape);
        QCOMPARE(read.paragraphs.first(), QStringLiteral(" جدول الصف  الأول/1"));
        const ReadTable &first = read.tables[0];
        QCOMPARE(first.rows[0][2], QStringLiteral("الحصة الثانية")); // one blank in class headers
        // Class 101, Saturday period 1: subject 7, on one line.
        QCOMPARE(first.rows[1][1], QStringLiteral("اللغة الإنجليزية"));
        QCOMPARE(first.rows[5][7], QStringLiteral("القرآن الكريم")); // Wednesday, period 7
        QCOMPARE(first.rows[5][8], QString());
        // Tables 0 to 3 are the copies of the first class, so the last of them must equal the
        // first.
        if (form == int(TimetableDocuments::ClassForm::FourCopies))
            QCOMPARE(read.tables[3].rows, first.rows);
        if (form == int(TimetableDocuments::ClassForm::FourToPage))
            QCOMPARE(document.page.top, 5.0);
    }

    void cancelledExportDeliversNothing()
    {
        School school;
        Docx::Document document;
        int calls = 0;
        // The callback refuses once, at 5 of 30. Six calls mean that done was reported from 0 to 5
        // and that nobody asked again after the refusal.
        QVERIFY(!TimetableDocuments::teachers(school.p().lookups, "0001", document, [&](int done, int total) {
            ++calls;
            return !(done == 5 && total == 30);
        }));
        QCOMPARE(calls, 6);

        // Refuses at the first question, so a command that delivered a half-made document, or
        // ignored the answer, would leave an entry in the sink.
        struct Cancelling : KeptDocuments
        {
            std::function<bool(int, int)> progress(const QString &) override
            {
                return [](int, int) { return false; };
            }
        } sink;
        ExportCommands commands(school.p().state, school.p().lookups, school.ui, sink);
        commands.run("teachers");
        commands.run("classes");
        QVERIFY(sink.delivered.isEmpty());
    }

    // Having nothing to print is a success with no blocks, in contrast to a timetable that cannot
    // be read, which returns false. Even the empty document must carry its section properties.
    void noTeachersOrClassesGiveAnEmptyDocument()
    {
        School school;
        QSqlQuery query(QSqlDatabase::database(TimetableDatabase::ConnectionName));
        QVERIFY(query.exec("DELETE FROM TECH"));
        QVERIFY(query.exec("DELETE FROM SQD"));
        Docx::Document document;
        QVERIFY(TimetableDocuments::teachers(school.p().lookups, "0001", document));
        QVERIFY(document.blocks.isEmpty());
        QVERIFY(TimetableDocuments::classes(school.p().lookups, "0001", TimetableDocuments::ClassForm::FourToPage,
                                            document));
        QVERIFY(document.blocks.isEmpty());
        QVERIFY(readBack(document).sectPrLast);
    }

    void visitedTeacherCommand()
    {
        School school;
        KeptDocuments sink;
        ExportCommands commands(school.p().state, school.p().lookups, school.ui, sink);
        // With no teacher chosen the command warns once and delivers nothing. The same
        // ExportCommands object then picks up the choice made afterwards.
        commands.run("teacher");
        QVERIFY(sink.delivered.isEmpty());
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(school.ui.messages[0].text, QStringLiteral("لم تختار اسم المعلم"));
        QCOMPARE(school.ui.messages[0].icon, MessageRequest::Warning);
        school.p().chooseTeacher(TeacherRole::Visited, Teachers::Mishal);
        commands.run("teacher");
        QCOMPARE(sink.delivered.size(), 1);
        // Blocks are variants: std::get throws if the document does not begin with a paragraph.
        QCOMPARE(std::get<Docx::Paragraph>(sink.delivered[0].second.blocks[0]).text,
                 QStringLiteral(" جدول الاستاذ /  ") + Teachers::Mishal);
    }

    void everyPartValidates()
    {
        // SCHEMAS is a string literal set by the build, joined to the file name at compile time.
        if (QStandardPaths::findExecutable("xmllint").isEmpty() || !QFile::exists(SCHEMAS "/wml.xsd"))
            QSKIP("xmllint or the schemas are missing");
        School school;
        Docx::Document teachers;
        TimetableDocuments::teachers(school.p().lookups, "0001", teachers);
        // A booking list too: its rows carry row properties.
        const Docx::Document visits = BookingDocuments::visits({"1", school.p().timetableKey(), "school", {}});
        validate(visits);
        validate(teachers);
        CoverageReport coverage;
        QString error;
        QVERIFY(coverage.load("1", school.p().timetableKey(), &error));
        validate(CoverageDocuments::table(coverage, "school", "1"));
        validate(CoverageDocuments::matrix(coverage, "school", "1"));
    }

    // Qt Test runs only slots without parameters, so the argument keeps this helper from being
    // taken for a test. A failing check returns from here alone: it is recorded, but the caller
    // goes on to its next document.
    static void validate(const Docx::Document &document)
    {
        QTemporaryDir folder;
        const QMap<QString, QByteArray> parts = unzipPackage(Docx::package(document));
        const QMap<QString, QString> schemas{{"word/document.xml", "wml.xsd"},
                                             {"word/styles.xml", "wml.xsd"},
                                             {"[Content_Types].xml", "opc-xsd/opc-contentTypes.xsd"},
                                             {"_rels/.rels", "opc-xsd/opc-relationships.xsd"},
                                             {"word/_rels/document.xml.rels", "opc-xsd/opc-relationships.xsd"}};
        // A part added to the package fails here until it is given a schema above. A renamed part
        // keeps the count but is written out empty below, and xmllint rejects that.
        QCOMPARE(parts.keys().size(), schemas.size());
        for (auto part = schemas.begin(); part != schemas.end(); ++part) {
            // Slashes become underscores so that each part is a plain file in the one folder:
            // word/_rels/document.xml.rels turns into word__rels_document.xml.rels.
            const QString path = folder.filePath(QString(part.key()).replace('/', '_'));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(parts[part.key()]);
            // Closed before xmllint starts, so that no bytes are still waiting in the buffer.
            file.close();
            QProcess lint;
            lint.start("xmllint", {"--noout", "--schema", QStringLiteral(SCHEMAS "/") + part.value(), path});
            QVERIFY(lint.waitForFinished(60000));
            QVERIFY2(lint.exitCode() == 0, qPrintable(part.key() + ": " + lint.readAllStandardError()));
        }
        // What the schema misses: the order of the run properties.
        const QByteArray body = parts["word/document.xml"];
        // Looks at the first run with fonts. The blank in "<w:sz " keeps it from matching
        // "<w:szCs". A property that is missing gives -1 and breaks the chain of comparisons
        // below.
        const int fonts = body.indexOf("<w:rFonts"), size = body.indexOf("<w:sz ", fonts),
                  sizeCs = body.indexOf("<w:szCs", fonts), rtl = body.indexOf("<w:rtl", fonts),
                  language = body.indexOf("<w:lang", fonts);
        if (fonts >= 0)
            QVERIFY(fonts < size && size < sizeCs && sizeCs < rtl && rtl < language);
    }

    void rendersInLibreOffice()
    {
        const QString office = QStandardPaths::findExecutable("libreoffice");
        if (office.isEmpty() || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("LibreOffice is not installed");
        School school;
        Docx::Document document;
        TimetableDocuments::teachers(school.p().lookups, "0001", document);
        QTemporaryDir folder;
        QString error;
        QVERIFY(Docx::save(document, folder.filePath("teachers.docx"), &error));
        QProcess convert;
        convert.start(
            office, {"--headless", "--convert-to", "pdf", "--outdir", folder.path(), folder.filePath("teachers.docx")});
        QVERIFY(convert.waitForFinished(180000));
        QProcess info;
        info.start("pdfinfo", {folder.filePath("teachers.pdf")});
        QVERIFY(info.waitForFinished());
        // 30 tables at three to a page make 10 pages, so the break after the last block must not
        // add an eleventh. The \b keeps 100 from passing as 10.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+10\\b")));
    }

    // A timetable that cannot be read makes no document and says why: it
    // is not a school without lessons.
    void unreadableTimetableIsNotAnEmptyOne()
    {
        School school;
        QSqlQuery drop(QSqlDatabase::database(TimetableDatabase::ConnectionName));
        QVERIFY(drop.exec("DROP TABLE SDBMNTBC"));
        Docx::Document document;
        QString error;
        QVERIFY(!TimetableDocuments::teachers(school.p().lookups, "0001", document, {}, &error));
        QVERIFY2(error.contains(QStringLiteral("تعذرت قراءة الجدول المدرسي")), qPrintable(error));
        // Cleared so that the last check can only be met by a message from classes().
        error.clear();
        QVERIFY(!TimetableDocuments::classes(school.p().lookups, "0001", TimetableDocuments::ClassForm::OneToPage,
                                             document, {}, &error));
        QVERIFY(!error.isEmpty());
    }

    void failedWritesLeaveNothing()
    {
        School school;
        const Docx::Document document = TimetableDocuments::teacher(school.p().lookups, "0001", "4", "x");
        FailingDevice full(100);
        QString error;
        QVERIFY(!Docx::write(document, full, &error));
        // The device's own error text has to reach the caller.
        QVERIFY(error.contains("disk full"));

        QTemporaryDir folder;
        // A plain file stands where the path needs a folder, so nothing can be created beneath it.
        QFile blocker(folder.filePath("file"));
        blocker.open(QIODevice::WriteOnly);
        QVERIFY(!Docx::save(document, folder.filePath("file/out.docx"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(Docx::save(document, folder.filePath("out.docx"), &error));
        // The two are the blocker and out.docx; a leftover temporary would be a third.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2); // no temporary left behind

        // Pages made while writing: a read that fails half way keeps the
        // file that was there and says why.
        Docx::Document pages;
        int made = 0;
        // The writer calls this for more blocks while it is writing. Three calls supply a
        // paragraph each and the fourth fails; made is captured by reference and so counts across
        // the calls.
        pages.more = [&made](QVector<Docx::Block> &blocks, QString *failure) {
            if (++made > 3) {
                *failure = QStringLiteral("read failed at page 4");
                return false;
            }
            Docx::Paragraph paragraph;
            // Each of these letters takes two bytes in UTF-8, about 400,000 bytes a paragraph, so
            // there is plenty of text before the failure.
            paragraph.text = QString(200000, QChar(0x0628));
            blocks << paragraph;
            return true;
        };
        QFile kept(folder.filePath("out.docx"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        const QByteArray keptBytes = kept.readAll();
        kept.close();
        QVERIFY(!Docx::save(pages, folder.filePath("out.docx"), &error));
        QVERIFY2(error.contains("read failed at page 4"), qPrintable(error));
        // Opened anew, so that it reads whatever file now stands at that path.
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), keptBytes);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    }

    // A disk that fills during an export: the message says so and where,
    // and nothing is left behind. Needs a small file system of its own.
    void fullDiskSaysSo()
    {
        SmallDisk disk("4k");
        // Mounting may not be allowed where the test runs; that skips the test and does not fail
        // it.
        if (!disk.mounted())
            QSKIP("cannot mount a small file system here");
        School school;
        Docx::Document teachers;
        TimetableDocuments::teachers(school.p().lookups, "0001", teachers);
        QString error;
        QVERIFY(!Docx::save(teachers, disk.filePath("teachers.docx"), &error));
        QVERIFY2(error.contains(QStringLiteral("لا توجد مساحة كافية")), qPrintable(error));
        QVERIFY(error.contains(disk.path()));
        QVERIFY(QDir(disk.path()).entryList(QDir::Files).isEmpty());
    }

    // A control character in stored text stands for a blank in the
    // document, so the words around it stay apart.
    void controlCharactersBecomeBlanks()
    {
        Docx::Document document;
        document.appendParagraph(QStringLiteral("أحمد\x01محمد"));
        // XML 1.0 does not allow U+0001 or U+000B, not even as character references, so they
        // cannot be written as they are. Cells count from 1 here, while the table read back counts
        // from 0.
        document.appendTable(1, 1).cell(1, 1).text = QStringLiteral("الأول\x0b/1");
        const ReadDocument read = readDocument(unzipPackage(Docx::package(document)).value("word/document.xml"));
        QCOMPARE(read.paragraphs.first(), QStringLiteral("أحمد محمد"));
        QCOMPARE(read.tables.first().rows.first().first(), QStringLiteral("الأول /1"));
    }

    // The slash would be read as a folder separator and becomes a hyphen; the time is written
    // 13.05 because Windows forbids a colon in file names.
    void fileNames()
    {
        const QDateTime when(QDate(2026, 12, 16), QTime(13, 5));
        QCOMPARE(documentFileName(QStringLiteral("جدول المعلم أ/ب"), when),
                 QStringLiteral("جدول المعلم أ-ب 2026-12-16 13.05.docx"));
    }
};

// Supplies main() with an application object and runs the private slots, feeding classForms() the
// rows of classForms_data(). The moc file is included after it because the Q_OBJECT class is
// defined in this source file.
QTEST_MAIN(TimetableDocumentsTest)
#include "test_timetable_documents.moc"
