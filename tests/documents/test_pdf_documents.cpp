// The documents as PDF: the same text in the same order as the .docx, the
// same pages, text a reader can copy, and a failure that leaves no file.
#include "DocxReading.h"
#include "TestSupport.h"

#include "documents/BookingDocuments.h"
#include "documents/ColumnWidths.h"
#include "documents/DocumentFile.h"
#include "documents/DocxWriter.h"
#include "documents/PageLayout.h"
#include "documents/PdfObjects.h"
#include "documents/TimetableDocuments.h"

#include <QFontDatabase>
#include <QProcess>
#include <QSet>
#include <QRawFont>
#include <QStandardPaths>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>
#include <functional>

namespace {

using Build = std::function<Docx::Document(School &)>;

// Every line of text of the .docx, in document order.
QStringList docxLines(const Docx::Document &document)
{
    QStringList lines;
    QXmlStreamReader xml(unzipPackage(Docx::package(document)).value("word/document.xml"));
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("t"))
            lines << xml.readElementText();
    return lines;
}

// Every line of text of the laid-out pages, in page order.
QStringList layoutLines(const Pdf::PageLayout &layout)
{
    QStringList lines;
    for (const Pdf::Page &page : layout.pages())
        for (const Pdf::TextBox &text : page.texts)
            if (!text.text.isEmpty())
                lines << text.text;
    return lines;
}

// Where `inner` is not in `outer` in order, or -1 when it all is (repeated
// table headers are the only lines `outer` may add).
qsizetype firstMissing(const QStringList &inner, const QStringList &outer)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        while (at < outer.size() && outer[at] != inner[i])
            ++at;
        if (at == outer.size())
            return i;
        ++at;
    }
    return -1;
}

Docx::Document teachersDocument(School &school)
{
    Docx::Document document;
    TimetableDocuments::teachers(school.p().lookups, "0001", document);
    return document;
}

Docx::Document classesDocument(School &school, TimetableDocuments::ClassForm form)
{
    Docx::Document document;
    TimetableDocuments::classes(school.p().lookups, "0001", form, document);
    return document;
}

BookingDocuments::Selection selection(const QString &teacher = {})
{
    return {"1", "0001", QStringLiteral("مدرسة الاختبار"), teacher};
}

Docx::Paragraph paragraphOf(const QString &text)
{
    Docx::Paragraph paragraph;
    paragraph.text = text;
    return paragraph;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Compared without blanks and the direction marks pdftotext adds, Arabic's
// presentation forms read as the letters they show.
QString plain(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC)
        .remove(QRegularExpression(QStringLiteral("[\\s\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]")));
}

int pdfPages(const QString &path)
{
    const QString info = run("pdfinfo", {path});
    const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace

class PdfDocumentsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    // Every kind of document: each line of its .docx is on the PDF's pages
    // in the same order, and the pages are as many as the page breaks make.
    void sameTextInTheSameOrder_data()
    {
        QTest::addColumn<Build>("build");
        QTest::addColumn<int>("pages"); // -1: as many as the rows make
        using Form = TimetableDocuments::ClassForm;
        QTest::newRow("teachers") << Build(teachersDocument) << 10; // three to a page
        QTest::newRow("teacher") << Build([](School &s) {
            return TimetableDocuments::teacher(s.p().lookups, "0001", "4", Teachers::Mishal);
        }) << 1;
        QTest::newRow("classes") << Build([](School &s) { return classesDocument(s, Form::FourToPage); }) << 3;
        QTest::newRow("classes 4x1") << Build([](School &s) { return classesDocument(s, Form::FourCopies); }) << 12;
        QTest::newRow("classes landscape")
            << Build([](School &s) { return classesDocument(s, Form::OneToPage); }) << 12;
        QTest::newRow("visits") << Build([](School &) { return BookingDocuments::visits(selection()); }) << -1;
        QTest::newRow("visited teacher") << Build([](School &) {
            return BookingDocuments::visitedTeacher(selection(Teachers::Mishal));
        }) << 1;
        QTest::newRow("visitor") << Build([](School &) {
            return BookingDocuments::visitor(selection(QStringLiteral("صالح زايد الأحمدي")));
        }) << -1;
        QTest::newRow("strategies") << Build([](School &) { return BookingDocuments::strategies(selection()); }) << 1;
        QTest::newRow("follow-ups") << Build([](School &) { return BookingDocuments::followUps(selection()); }) << 1;
    }
    void sameTextInTheSameOrder()
    {
        QFETCH(Build, build);
        QFETCH(int, pages);
        School school;
        // A list is made as it is written: one document for each form.
        const QStringList docx = docxLines(build(school));
        QVERIFY(docx.size() > 10);
        Pdf::PageLayout layout;
        QString error;
        QVERIFY2(layout.layOut(build(school), &error), qPrintable(error));
        const QStringList laidOut = layoutLines(layout);
        const qsizetype missing = firstMissing(docx, laidOut);
        QVERIFY2(missing < 0, qPrintable(docx.value(missing)));
        if (pages > 0)
            QCOMPARE(int(layout.pages().size()), pages);
        for (const Pdf::Page &page : layout.pages())
            for (const Pdf::TextBox &text : page.texts)
                QVERIFY(text.box.bottom() <= layout.pageHeight() && text.box.left() >= 0
                        && text.box.right() <= layout.pageWidth());
    }

    // No word breaks inside itself: every column is at least as wide as
    // its longest word (the lines of each text, laid out as the PDF lays
    // them out, end at a blank).
    void wordsStayWhole_data() { sameTextInTheSameOrder_data(); }
    void wordsStayWhole()
    {
        QFETCH(Build, build);
        School school;
        Pdf::PageLayout layout;
        QString error;
        QVERIFY2(layout.layOut(build(school), &error), qPrintable(error));
        QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        for (const Pdf::Page &page : layout.pages())
            for (const Pdf::TextBox &text : page.texts) {
                QTextLayout lines(text.text, layout.fonts()[text.font]);
                lines.setTextOption(option);
                lines.beginLayout();
                for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
                    line.setLineWidth(text.box.width());
                    const int end = line.textStart() + line.textLength();
                    QVERIFY2(end >= text.text.size() || text.text[end - 1].isSpace() || text.text[end].isSpace(),
                             qPrintable(text.text.left(end) + " | " + text.text.mid(end)));
                }
                lines.endLayout();
            }
    }

    // The file itself: its pages, its paper, and text that comes out whole
    // (lam-alef included) in its reading order.
    void pdfFile()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()
            || QStandardPaths::findExecutable("pdfinfo").isEmpty())
            QSKIP("pdftotext and pdfinfo (Debian poppler-utils) are not installed");
        School school;
        const QString path = m_folder.filePath("visits.pdf");
        QString error;
        QVERIFY2(saveDocument(BookingDocuments::visits(selection()), path, DocumentFormat::Pdf, &error),
                 qPrintable(error));
        Pdf::PageLayout layout;
        QVERIFY(layout.layOut(BookingDocuments::visits(selection()), &error));
        const int pages = int(layout.pages().size());
        QVERIFY(pages >= 5); // five tables, each on a page of its own
        QCOMPARE(pdfPages(path), pages);
        const QRegularExpressionMatch size =
            QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts \(A4\))").match(run("pdfinfo", {path}));
        QVERIFY(size.hasMatch() && size.captured(1).toDouble() > size.captured(2).toDouble()); // A4, landscape
        QVERIFY(run("pdffonts", {path}).contains(" yes "));                                    // embedded
        const QString text = plain(run("pdftotext", {path, "-"}));
        const QStringList expected{QStringLiteral("جـــدول الزيـــارات المتبــادلة"), QStringLiteral("مدرسة الاختبار"),
                                   QStringLiteral("صفحة 1 من %1").arg(pages),
                                   QStringLiteral("صفحة %1 من %1").arg(pages)};
        qsizetype at = 0;
        for (const QString &line : expected) {
            const qsizetype found = text.indexOf(plain(line), at);
            QVERIFY2(found >= 0, qPrintable(line));
            at = found;
        }
        QVERIFY(text.contains(plain(QStringLiteral("الإداري المشاهد")))); // with a hamza and a lam-alef

        // Read back line by line, every word of the document stands whole
        // on one line: none is cut across two. (Compared without blanks and
        // punctuation: pdftotext moves a slash or a hyphen beside a number
        // where the reading direction changes, «الثالث2/».)
        const auto bare = [](const QString &word) {
            return word.normalized(QString::NormalizationForm_KC)
                .remove(QRegularExpression(QStringLiteral("[\\p{P}\\p{S}\\x{200e}\\x{200f}\\x{202a}-\\x{202e}]")));
        };
        QStringList lines;
        for (const QString &line : run("pdftotext", {path, "-"}).split('\n'))
            lines << bare(line).remove(QRegularExpression(QStringLiteral("\\s")));
        for (const QString &line : docxLines(BookingDocuments::visits(selection())))
            for (const QString &word : line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
                QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                                     [&](const QString &shown) { return shown.contains(bare(word)); }),
                         qPrintable(word));
    }

    // A long document goes to the file page by page: as many pages as the
    // layout makes, a blank last page left out, and each footer's number
    // right (they are made from one shaping for each count of digits).
    void longDocumentPageByPage()
    {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (Debian poppler-utils) is not installed");
        const auto build = [] {
            Docx::Document document;
            document.blocks.append(paragraphOf(QStringLiteral("الصفحة الأولى")));
            auto produced = std::make_shared<int>(0);
            document.more = [produced](QVector<Docx::Block> &blocks, QString *) {
                Docx::Paragraph paragraph = paragraphOf(QStringLiteral("صفحة تالية %1").arg(++*produced));
                paragraph.pageBreak = true;
                blocks.append(paragraph);
                if (*produced == 120) {
                    Docx::Paragraph last;
                    last.pageBreak = true; // the last word: an empty page no one sees
                    blocks.append(last);
                }
                return *produced < 120;
            };
            return document;
        };
        Pdf::PageLayout layout;
        QString error;
        QVector<int> handed;
        QVERIFY(layout.layOut(build(), &error, [&handed](const Pdf::Page &, int index) { handed << index; }));
        QCOMPARE(layout.pageCount(), 121);
        QCOMPARE(handed.size(), 121);
        QCOMPARE(handed.last(), 120);
        QVERIFY(layout.pages().isEmpty());
        for (const int index : {0, 8, 9, 98, 99, 120}) {
            QVector<quint32> substituted, shaped;
            for (const QGlyphRun &run : layout.footerGlyphs(index))
                substituted += run.glyphIndexes();
            for (const QGlyphRun &run : layout.shape(layout.footer(index)))
                shaped += run.glyphIndexes();
            QCOMPARE(substituted, shaped);
        }

        const QString path = m_folder.filePath("long.pdf");
        QVERIFY2(saveDocument(build(), path, DocumentFormat::Pdf, &error), qPrintable(error));
        QCOMPARE(pdfPages(path), 121);
        for (const int page : {1, 10, 100, 121}) {
            const QString text =
                plain(run("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), path, "-"}));
            QVERIFY2(text.endsWith(plain(QStringLiteral("صفحة %1 من 121").arg(page))), qPrintable(text));
        }
    }

    // A font without TrueType outlines (a CFF font) is not embedded: its
    // glyphs are drawn as shapes, and the page still shows them.
    void fontWithoutTrueTypeOutlines()
    {
        if (QStandardPaths::findExecutable("pdftoppm").isEmpty())
            QSKIP("pdftoppm (Debian poppler-utils) is not installed");
        QString family;
        for (const QString &candidate : QFontDatabase::families()) {
            QFont font(candidate);
            font.setPixelSize(240);
            const QRawFont raw = QRawFont::fromFont(font);
            if (raw.isValid() && raw.familyName() == candidate && raw.fontTable("glyf").isEmpty()
                && !raw.fontTable("CFF ").isEmpty()) {
                family = candidate;
                break;
            }
        }
        if (family.isEmpty())
            QSKIP("no font with CFF outlines is installed");
        Docx::Document document;
        Docx::Paragraph paragraph = paragraphOf(QStringLiteral("HHHHHHHHHHHHHHHH"));
        paragraph.font = family;
        paragraph.size = 48;
        document.blocks.append(paragraph);
        const QString path = m_folder.filePath("cff.pdf");
        QString error;
        QVERIFY2(saveDocument(document, path, DocumentFormat::Pdf, &error), qPrintable(error));
        QProcess render;
        render.start("pdftoppm", {"-r", "20", "-gray", path});
        QVERIFY(render.waitForFinished(30000));
        const QByteArray image = render.readAllStandardOutput();
        QVERIFY(image.startsWith("P5"));
        QVERIFY2(std::count_if(image.cbegin() + 20, image.cend(), [](char c) { return quint8(c) < 128; }) > 20,
                 "nothing drawn");
    }

    // Widths shared so that each column holds its longest word.
    void columnWidthsHoldTheirWords()
    {
        using Widths = QVector<double>;
        const QList<std::tuple<Widths, Widths, double, Widths>> cases{
            // preferred, longest words, page width: widths
            {{100, 100, 100}, {0, 150, 0}, 300, {75, 150, 75}}, // room taken from the others, in proportion
            {{100, 300}, {50, 50}, 800, {100, 300}},            // words fit: the table as it was
            {{100, 100}, {120, 120}, 300, {120, 120}},          // the table grows within the page
            {{100, 100}, {200, 400}, 300, {100, 200}}};         // no room: every word narrowed alike
        for (const auto &[preferred, longest, width, expected] : cases)
            QCOMPARE(ColumnWidths::fit(preferred, longest, width), expected);
    }

    // Numbers in a page's stream: two decimals at most, no exponent.
    void streamNumbers()
    {
        const QList<std::pair<double, QByteArray>> cases{{0, "0"},           {595.28, "595.28"},    {-0.05, "-0.05"},
                                                         {1440.5, "1440.5"}, {-0.004, "0"},         {12.999, "13"},
                                                         {1e15, "0"},        {-3234.56, "-3234.56"}};
        for (const auto &[value, written] : cases) {
            QByteArray out;
            Pdf::appendNumber(out, value);
            QCOMPARE(out, written);
        }
    }

    // A PDF that cannot be written leaves nothing, and says so; a failed
    // read of the bookings is not an empty document.
    void failures()
    {
        School school;
        QString error;
        const QString blocked = m_folder.filePath("missing-folder/visits.pdf");
        QVERIFY(!saveDocument(BookingDocuments::visits(selection()), blocked, DocumentFormat::Pdf, &error));
        QVERIFY(error.contains(QStringLiteral("تعذر")));
        QVERIFY(!QFile::exists(blocked));

        Docx::Document failing;
        failing.more = [](QVector<Docx::Block> &, QString *why) {
            *why = QStringLiteral("تعذرت القراءة");
            return false;
        };
        const QString path = m_folder.filePath("failed.pdf");
        error.clear();
        QVERIFY(!saveDocument(failing, path, DocumentFormat::Pdf, &error));
        QCOMPARE(error, QStringLiteral("تعذرت القراءة"));
        QVERIFY(!QFile::exists(path));
    }

    void formats()
    {
        QCOMPARE(documentFormatOf("a/b.PDF"), DocumentFormat::Pdf);
        QCOMPARE(documentFormatOf("a/b.docx"), DocumentFormat::Docx);
        QCOMPARE(documentFormatOf("a/b"), DocumentFormat::Docx);
        QCOMPARE(documentFormatNamed("Pdf"), std::optional(DocumentFormat::Pdf));
        QCOMPARE(documentFormatNamed("odt"), std::nullopt);
    }
};

QTEST_MAIN(PdfDocumentsTest)
#include "test_pdf_documents.moc"
