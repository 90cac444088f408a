// Building documents: the all-teachers timetables of the large school and
// a visit schedule of 10 000 bookings, against python-docx building the same
// content in the same run. Prints times, the ratio and file sizes.
#include "BenchSupport.h"

#include "data/SchoolLookups.h"
#include "data/TimetableDatabase.h"
#include "data/VisitsDatabase.h"
#include "documents/BookingDocuments.h"
#include "documents/DocxWriter.h"
#include "documents/TimetableDocuments.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

namespace {

QJsonObject toJson(const Docx::Document &document)
{
    QJsonArray blocks;
    for (const Docx::Block &block : document.blocks) {
        if (const auto *paragraph = std::get_if<Docx::Paragraph>(&block)) {
            blocks.append(QJsonObject{{"kind", "p"},
                                      {"text", paragraph->text},
                                      {"size", paragraph->size},
                                      {"font", paragraph->font},
                                      {"centred", paragraph->align == Docx::Align::Centre},
                                      {"pageBreak", paragraph->pageBreak}});
            continue;
        }
        const Docx::Table &table = std::get<Docx::Table>(block);
        QJsonArray widths, rows;
        for (int c = 1; c <= table.columnCount(); ++c)
            widths.append(table.columnWidth(c));
        for (int r = 1; r <= table.rowCount(); ++r) {
            QJsonArray cells;
            for (int c = 1; c <= table.columnCount(); ++c) {
                const Docx::Cell &cell = table.cell(r, c);
                cells.append(QJsonObject{{"text", cell.text},
                                         {"size", cell.size},
                                         {"centred", cell.centred},
                                         {"vcentre", cell.verticallyCentred},
                                         {"shaded", cell.shaded},
                                         {"borders", cell.borders}});
            }
            rows.append(cells);
        }
        blocks.append(QJsonObject{{"kind", "t"},
                                  {"rows", table.rowCount()},
                                  {"columns", table.columnCount()},
                                  {"widths", widths},
                                  {"cells", rows}});
    }
    const Docx::PageSetup &page = document.page;
    return {{"page", QJsonObject{{"landscape", page.landscape},
                                 {"top", page.top},
                                 {"left", page.left},
                                 {"right", page.right},
                                 {"bottom", page.bottom}}},
            {"blocks", blocks}};
}

struct Figures
{
    double ours = 0, python = 0;
    qint64 oursSize = 0, pythonSize = 0;
};

Figures compare(const QString &label, const std::function<Docx::Document()> &build, QTemporaryDir &folder)
{
    Figures figures;
    Docx::Document document;
    figures.ours = medianMilliseconds(5,
                                      [&] {
                                          document = build();
                                          QString error;
                                          Docx::save(document, folder.filePath(label + ".docx"), error);
                                      })
                   / 1000;
    figures.oursSize = QFileInfo(folder.filePath(label + ".docx")).size();

    QFile model(folder.filePath(label + ".json"));
    model.open(QIODevice::WriteOnly);
    model.write(QJsonDocument(toJson(document)).toJson(QJsonDocument::Compact));
    model.close();
    QProcess python;
    python.start("/usr/bin/python3", {QStringLiteral(BENCH_DIR "/docx_reference.py"), model.fileName(),
                                      folder.filePath(label + "-python.docx")});
    python.waitForFinished(-1);
    figures.python = QString::fromUtf8(python.readAllStandardOutput()).trimmed().toDouble();
    figures.pythonSize = QFileInfo(folder.filePath(label + "-python.docx")).size();
    if (python.exitCode() != 0)
        std::fprintf(stderr, "python-docx failed: %s\n", python.readAllStandardError().constData());
    std::printf("%-34s ours %8.3f s  python-docx %8.3f s  ratio %6.1fx (target >= 20)  sizes %lld / %lld bytes\n",
                qPrintable(label), figures.ours, figures.python, figures.python / figures.ours, figures.oursSize,
                figures.pythonSize);
    return figures;
}

void fillBookings(int count)
{
    QSqlDatabase db = QSqlDatabase::database(VisitsDatabase::ConnectionName);
    db.transaction();
    QSqlQuery insert(db);
    insert.prepare("INSERT INTO zearah VALUES ('1', ?, 'الثلاثاء', ?, 'الحصة الخامسة', 'الثالث/2', 'اللغة العربية', ?, "
                   "?, ?, NULL, ?, 'مدير المدرسة', ?, '0001')");
    for (int i = 0; i < count; ++i) {
        insert.addBindValue(QStringLiteral("W%1").arg(i % 16));
        insert.addBindValue(
            QStringLiteral("1447/%1/%2").arg(3 + i % 4, 2, 10, QChar('0')).arg(1 + i % 29, 2, 10, QChar('0')));
        insert.addBindValue(QStringLiteral("معلم مزار %1").arg(i % 300));
        insert.addBindValue(QStringLiteral("زائر أول %1").arg(i % 97));
        insert.addBindValue(QStringLiteral("زائر ثان %1").arg(i % 89));
        insert.addBindValue(QStringLiteral("زائر أول %1\r\nزائر ثان %2\r\n").arg(i % 97).arg(i % 89));
        insert.addBindValue(i % 40);
        insert.exec();
    }
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TimetableDatabase timetable;
    if (!loadLargeSchool(timetable))
        return 1;
    SchoolLookups lookups;
    lookups.build();
    QTemporaryDir folder;
    VisitsDatabase visits;
    visits.open(folder.path());
    fillBookings(10000);

    compare(
        "all teachers (large school)",
        [&] {
            Docx::Document document;
            TimetableDocuments::teachers(lookups, "0001", document);
            return document;
        },
        folder);
    compare(
        "visit schedule, 10 000 bookings",
        [&] {
            return BookingDocuments::visits({"1", "0001", lookups.schoolName, {}});
        },
        folder);
    return 0;
}
