// The weeks as CSV: written, read back and stored, and the lines refused.
#include "data/VisitsDatabase.h"
#include "data/WeeksCsv.h"
#include "data/WeeksStore.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Checks the CSV form of the school weeks in both directions. Week records are written to bytes,
// parsed back, saved to a database in a temporary folder, loaded and written again, and the two
// exports must match byte for byte. A second test parses hand-made input with mixed line ends and
// Arabic-Indic digits. For the refused inputs, Qt Test runs malformedLine() once for each row that
// malformedLine_data() adds, comparing the exact message.
class WeeksCsvTest : public QObject
{
    Q_OBJECT

    static WeekRecord week(const QVariant &id, const QString &term, const QString &name, std::array<QString, 6> dates)
    {
        WeekRecord row;
        row.weekId = id;
        row.term = term;
        row.name = name;
        row.dates = dates;
        return row;
    }

    static const QByteArray header() { return QByteArray(WeeksCsv::Header) + "\n"; }

private slots:
    void roundTripThroughTheDatabase()
    {
        // The same name stands in terms 1 and 2, which is allowed: names must differ only within a
        // term. The second week needs quoting and has an end year without a day or month.
        const QVector<WeekRecord> weeks{
            week(7, "1", "الاسبوع الاول", {"29", "2", "1447", "4", "3", "1447"}),
            week(8, "1", "اسبوع \"التمهيد\", الثاني", {"7", "3", "1447", "", "", "1447"}),
            week("w-9", "2", "الاسبوع الاول", {"", "", "", "", "", ""}),
            week(10, "2", "=HYPERLINK(1)", {"", "", "", "", "", ""}),
        };
        const QByteArray written = WeeksCsv::write(weeks);
        QVERIFY(written.startsWith("\xEF\xBB\xBF" + QByteArray(WeeksCsv::Header) + "\r\n"));
        // A name with a comma or quotes is enclosed in quotes and its own quotes are doubled. The
        // missing end day and month leave nothing between their commas.
        QVERIFY(written.contains(",\"اسبوع \"\"التمهيد\"\", الثاني\",7,3,1447,,,1447\r\n"));
        QVERIFY(written.contains(",'=HYPERLINK(1),")); // text to a spreadsheet, the name again when read

        QVector<WeekRecord> read;
        QString error;
        QVERIFY2(WeeksCsv::parse(written, read, &error), qPrintable(error));
        QCOMPARE(read, weeks);

        // Stored and exported again: the same bytes, missing parts as NULL.
        QTemporaryDir folder;
        VisitsDatabase visits;
        QVERIFY(visits.open(folder.path()));
        WeeksStore store(VisitsDatabase::ConnectionName);
        QVERIFY2(store.save(read), qPrintable(store.errorMessage()));
        QVector<WeekRecord> stored;
        QVERIFY(store.load(stored));
        // Equal bytes also mean that the rows come back in the order they were saved.
        QCOMPARE(WeeksCsv::write(stored), written);
        QSqlQuery nulls(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // Week 8 alone has a start day and no end day, so the count is 1. The two weeks without
        // dates fail the second condition, and empty strings in place of NULL would make it 0.
        QVERIFY(nulls.exec("SELECT COUNT(*) FROM week_code WHERE end_day IS NULL AND start_day IS NOT NULL"));
        QVERIFY(nulls.next());
        QCOMPARE(nulls.value(0).toInt(), 1);
    }

    void byteOrderMarkAndLineEnds()
    {
        const QByteArray data = "\xEF\xBB\xBF" + QByteArray(WeeksCsv::Header)
                                + "\r\n1,1,\"two, quoted\",1,1,1447,5,1,1447\r\n\r\n2,١,x,٢,1,1447,,,\n";
        QVector<WeekRecord> read;
        QString error;
        QVERIFY2(WeeksCsv::parse(data, read, &error), qPrintable(error));
        // The blank line between the two rows is not a record and not an error.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read[0].name, QStringLiteral("two, quoted"));
        QCOMPARE(read[1].term, QStringLiteral("1"));
        QCOMPARE(read[1].dates[0], QStringLiteral("2"));
        QVERIFY(read[1].dates[3].isEmpty());
    }

    void malformedLine_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message");
        const QByteArray good = "1,1,الاسبوع الاول,2,3,1447,6,3,1447\n";
        QTest::newRow("header") << QByteArray(
            "id,term_id,week_name,start_day,start_month,start_year,end_day,end_month,end_year\n")
                                << QString("السطر 1: سطر العناوين يجب أن يكون: ") + WeeksCsv::Header;
        QTest::newRow("no header") << QByteArray() << QString("السطر 1: سطر العناوين يجب أن يكون: ") + WeeksCsv::Header;
        QTest::newRow("fields") << header() + good + "2,1,الاسبوع الثاني,9,3,1447,13,3\n"
                                << "السطر 3: عدد حقوله 8، والمطلوب 9";
        // Hijri months have 29 or 30 days, so 31 is refused for every month.
        QTest::newRow("day") << header() + "1,1,x,31,3,1447,6,3,1447\n"
                             << "السطر 2: يوم البداية: اليوم رقم من 1 إلى 30";
        QTest::newRow("month") << header() + good + "2,1,y,2,3,1447,6,13,1447\n"
                               << "السطر 3: شهر النهاية: الشهر رقم من 1 إلى 12";
        QTest::newRow("year") << header() + "1,1,x,2,3,147,6,3,1447\n"
                              << "السطر 2: سنة البداية: السنة رقم من أربعة أرقام مثل 1447";
        QTest::newRow("term") << header() + "1,,x,2,3,1447,6,3,1447\n"
                              << "السطر 2: الفصل الدراسي: الفصل الدراسي رقم صحيح مثل 1 أو 2";
        QTest::newRow("name") << header() + "1,1, ,2,3,1447,6,3,1447\n"
                              << "السطر 2: اسم الأسبوع: اكتب اسم الأسبوع";
        // The quoted line break belongs to the name, so the record is not cut in two: the message
        // is about a control character, not the number of fields.
        QTest::newRow("line break in a name") << header() + "1,1,\"a\nb\",2,3,1447,6,3,1447\n"
                                              << "السطر 2: اسم الأسبوع: في اسم الأسبوع حرف تحكم لا يُكتب";
        // The length 26 is given because the constructor would otherwise stop at the NUL. It must
        // be counted again if the literal changes.
        QTest::newRow("NUL in a name") << header() + QByteArray("1,1,a\0b,2,3,1447,6,3,1447\n", 26)
                                       << "السطر 2: اسم الأسبوع: في اسم الأسبوع حرف تحكم لا يُكتب";
        QTest::newRow("name too long") << header() + "1,1," + QByteArray(101, 'x') + ",2,3,1447,6,3,1447\n"
                                       << "السطر 2: اسم الأسبوع: اسم الأسبوع أطول من 100 حرفا";
        QTest::newRow("open quote") << header() + good + "2,1,\"y,2,3,1447,6,3,1447\n"
                                    << "السطر 3: علامة تنصيص غير مغلقة أو نص بعدها";
        QTest::newRow("text after quote") << header() + "2,1,\"y\"z,2,3,1447,6,3,1447\n"
                                          << "السطر 2: علامة تنصيص غير مغلقة أو نص بعدها";
        QTest::newRow("repeated name") << header() + good + "2,2,الاسبوع الاول,2,7,1447,6,7,1447\n" + good
                                       << "السطر 4: اسم الأسبوع: في هذا الفصل أسبوع آخر بالاسم نفسه";
    }
    void malformedLine()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        QVector<WeekRecord> read;
        QString error;
        QVERIFY(!WeeksCsv::parse(data, read, &error));
        QCOMPARE(error, message);
        // Holds even where a good row came before the bad one: a refused input yields no partial
        // list.
        QVERIFY(read.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WeeksCsvTest)
#include "test_weeks_csv.moc"
