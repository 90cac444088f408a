// A teacher's visits as an iCalendar file: the right days and times, across
// a Hijri month end, bookings without a date left out and named, stable
// UIDs, and a file a real iCalendar parser reads.
#include "TestSupport.h"

#include "documents/ICalendar.h"
#include "documents/VisitCalendar.h"

#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString Saleh = QStringLiteral("صالح زايد الأحمدي"); // visits in weeks 1, 4, 5, 6; a strategy lesson in week 5
const QTimeZone Riyadh("Asia/Riyadh");

QMap<QString, QString> eventTimes(const VisitCalendar::Calendar &calendar)
{
    QMap<QString, QString> times; // start → end, local
    for (const ICalendar::Event &event : calendar.events)
        times.insert(event.start.toString("yyyy-MM-dd HH:mm"), event.end.toString("HH:mm"));
    return times;
}

} // namespace

class VisitCalendarTest : public QObject
{
    Q_OBJECT

private slots:
    // Visits made and received and the strategy lesson, each at its
    // period's time; 30 Rabi' I and 1 Rabi' II are consecutive days.
    void eventsOfATeacher()
    {
        School school;
        VisitCalendar::Calendar calendar;
        QString error;
        QVERIFY2(VisitCalendar::build("1", "0001", Saleh, Riyadh, calendar, &error), qPrintable(error));
        QVERIFY(calendar.skipped.isEmpty());
        const QMap<QString, QString> expected{
            {"2025-08-28 10:20", "11:05"}, // 1447/03/05, fifth period
            {"2025-09-16 09:35", "10:20"}, // 1447/03/24, fourth period
            {"2025-09-22 12:00", "12:45"}, // 1447/03/30, the last period: 45 minutes
            {"2025-09-25 08:30", "09:35"}, // 1447/04/03, third period
            {"2025-09-29 11:05", "12:00"}, // 1447/04/07, sixth period
        };
        QCOMPARE(eventTimes(calendar), expected);
        for (const ICalendar::Event &event : calendar.events)
            QCOMPARE(event.start.timeZone(), Riyadh);
        const auto strategy = std::find_if(calendar.events.cbegin(), calendar.events.cend(),
                                           [](const ICalendar::Event &e) { return e.start.time() == QTime(12, 0); });
        QCOMPARE(strategy->summary, QStringLiteral("درس في الاستراتيجيات: الصف الثاني/2 المادة القرآن الكريم"));
        const auto visit = std::find_if(calendar.events.cbegin(), calendar.events.cend(),
                                        [](const ICalendar::Event &e) { return e.start.time() == QTime(8, 30); });
        QCOMPARE(visit->summary, QStringLiteral("زيارة صفية: الصف الثالث/2 المادة اللغة الإنجليزية"));
        QVERIFY(visit->description.contains(QStringLiteral("المعلم المزار: مشعل سعود المري")));
        QVERIFY(visit->description.contains(Saleh));

        // The same booking keeps its UID; each teacher has his own.
        VisitCalendar::Calendar again, visited;
        QVERIFY(VisitCalendar::build("1", "0001", Saleh, Riyadh, again, &error));
        QVERIFY(VisitCalendar::build("1", "0001", QStringLiteral("مشعل سعود المري"), Riyadh, visited, &error));
        QCOMPARE(again.events[1].uid, calendar.events[1].uid);
        QVERIFY(std::none_of(visited.events.cbegin(), visited.events.cend(),
                             [&](const ICalendar::Event &e) { return e.uid == visit->uid; }));
    }

    // A booking without a usable date gets no event and is named.
    void bookingWithoutADate()
    {
        School school;
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        QVERIFY(query.exec(QStringLiteral(R"(UPDATE zearah SET "التاريخ" = '' WHERE "التاريخ" = '1447/03/24'
                                             AND "اسم_الزائر_الثاني" = 'صالح زايد الأحمدي')")));
        QCOMPARE(query.numRowsAffected(), 1);
        VisitCalendar::Calendar calendar;
        QString error;
        QVERIFY(VisitCalendar::build("1", "0001", Saleh, Riyadh, calendar, &error));
        QCOMPARE(calendar.events.size(), 4);
        QCOMPARE(calendar.skipped.size(), 1);
        QVERIFY(calendar.skipped[0].contains(QStringLiteral("الاسبوع الرابع")));
        QVERIFY(calendar.skipped[0].contains(QStringLiteral("التاريخ غير صالح")));
    }

    // Without the periods' times there is nothing to place.
    void noPeriodTimes()
    {
        School school("noperiods/vbwintbl.mdb");
        VisitCalendar::Calendar calendar;
        QString error;
        QVERIFY(VisitCalendar::build("1", "0001", Saleh, Riyadh, calendar, &error));
        QVERIFY(calendar.events.isEmpty());
        QCOMPARE(calendar.skipped.size(), 5);
    }

    // The text of the file: lines of at most 75 octets, folded between
    // characters, text escaped, the zone's rules written out.
    void fileText()
    {
        ICalendar::Event event;
        event.uid = "x@talvoris";
        event.start = QDateTime(QDate(2025, 3, 30), QTime(8, 30), QTimeZone("Europe/Berlin"));
        event.end = event.start.addSecs(45 * 60);
        event.summary = QStringLiteral("زيارة صفية; الصف, الأول") + QString(40, QChar(0x0628));
        event.description = QStringLiteral("سطر\r\nسطر آخر\x01\x0b\x0c\x1f\tx");
        const QByteArray ics = ICalendar::write({event}, QTimeZone("Europe/Berlin"), QDateTime::currentDateTimeUtc());
        QVERIFY(ics.endsWith("END:VCALENDAR\r\n"));
        QByteArray unfolded = ics;
        unfolded.replace("\r\n ", "");
        for (const QByteArray &line : ics.split('\n'))
            QVERIFY2(line.size() <= 76, line.constData()); // with its CR
        QVERIFY(
            QString::fromUtf8(unfolded).contains(QStringLiteral("SUMMARY;LANGUAGE=ar:زيارة صفية\\; الصف\\, الأول")));
        // Control characters the standard forbids in text stand as blanks.
        QVERIFY(
            QString::fromUtf8(unfolded).contains(QStringLiteral("DESCRIPTION;LANGUAGE=ar:سطر\\nسطر آخر    \tx\r\n")));
        QVERIFY(ics.contains("DTSTART;TZID=Europe/Berlin:20250330T083000"));
        // Summer time began that morning: both kinds of rule are written.
        QVERIFY(ics.contains("BEGIN:DAYLIGHT\r\n") && ics.contains("TZOFFSETTO:+0200"));
        QVERIFY(ics.contains("BEGIN:STANDARD\r\n") && ics.contains("TZOFFSETTO:+0100"));
    }

    // A real parser reads the file: each event at its day and time in
    // Riyadh, the Arabic intact.
    void parsedByICalendar()
    {
        const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
        QProcess check;
        check.start(python, {"-c", "import icalendar"});
        if (python.isEmpty() || !check.waitForFinished(30000) || check.exitCode() != 0)
            QSKIP("python3-icalendar (Debian) is not installed");
        School school;
        VisitCalendar::Calendar calendar;
        QString error;
        QVERIFY(VisitCalendar::build("1", "0001", Saleh, Riyadh, calendar, &error));
        QTemporaryDir folder;
        QFile file(folder.filePath("saleh.ics"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ICalendar::write(calendar.events, Riyadh, QDateTime::currentDateTimeUtc()));
        file.close();
        QProcess parse;
        parse.start(python, {"-c", R"(import icalendar, sys
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
for event in calendar.walk('VEVENT'):
    print(event['DTSTART'].dt.isoformat(), event['DTEND'].dt.isoformat(), str(event['SUMMARY']).split(':')[0]))",
                             file.fileName()});
        QVERIFY(parse.waitForFinished(30000));
        QVERIFY2(parse.exitCode() == 0, parse.readAllStandardError().constData());
        const QStringList lines = QString::fromUtf8(parse.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines, (QStringList{
                            QStringLiteral("2025-08-28T10:20:00+03:00 2025-08-28T11:05:00+03:00 زيارة صفية"),
                            QStringLiteral("2025-09-16T09:35:00+03:00 2025-09-16T10:20:00+03:00 زيارة صفية"),
                            QStringLiteral("2025-09-25T08:30:00+03:00 2025-09-25T09:35:00+03:00 زيارة صفية"),
                            QStringLiteral("2025-09-22T12:00:00+03:00 2025-09-22T12:45:00+03:00 درس في الاستراتيجيات"),
                            QStringLiteral("2025-09-29T11:05:00+03:00 2025-09-29T12:00:00+03:00 زيارة صفية")}));
    }
};

QTEST_GUILESS_MAIN(VisitCalendarTest)
#include "test_visit_calendar.moc"
