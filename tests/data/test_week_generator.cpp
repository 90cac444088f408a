// Week names, the Umm al-Qura calendar and the generated weeks, checked
// against the date the program gives a clicked day.
#include "TestSupport.h"

#include "data/HijriCalendar.h"
#include "data/WeekGenerator.h"
#include "data/Vocabulary.h"

#include <QtTest>

// Checks how typed text becomes a list of school weeks: makeRequest() validates the term, start,
// count and holidays into a Request, and weeks() turns that into named records with six date parts
// each. HijriCalendar is first held against known dates, then serves as the measure for the
// generated weeks. The records are also fed to a Planner, so that the stored parts and the date
// shown for a clicked day are tested together. The first school day sits in the Request and has to
// be set before makeRequest(), which checks the start against it.
class WeekGeneratorTest : public QObject
{
    Q_OBJECT

    static WeekGenerator::Request request(const QString &start, int count, const QString &skip = {},
                                          SchoolWeek::FirstDay firstDay = SchoolWeek::FirstDay::Saturday)
    {
        // firstDay goes in before the call, because the Request is input as well as output:
        // makeRequest() reads the expected weekday from it. A refusal is only logged here and the
        // Request returned as it stands, so the caller's own comparisons have to catch it.
        WeekGenerator::Request made;
        made.firstDay = firstDay;
        QString error;
        if (!WeekGenerator::makeRequest("1", start, QString::number(count), skip, made, &error))
            qWarning() << error;
        return made;
    }

    // The six parts are day, month and year of the first day, then the same for the last, so first
    // is 0 or 3. HijriDate takes year, month, day, hence the reading from back to front.
    static HijriDate datesOf(const WeekRecord &week, int first)
    {
        return {week.dates[first + 2].toInt(), week.dates[first + 1].toInt(), week.dates[first].toInt()};
    }

private slots:
    void ordinalNames()
    {
        const QStringList expected{
            "الاول",           "الثاني",          "الثالث",          "الرابع",          "الخامس",
            "السادس",          "السابع",          "الثامن",          "التاسع",          "العاشر",
            "الحادي عشر",      "الثاني عشر",      "الثالث عشر",      "الرابع عشر",      "الخامس عشر",
            "السادس عشر",      "السابع عشر",      "الثامن عشر",      "التاسع عشر",      "العشرون",
            "الحادي والعشرون", "الثاني والعشرون", "الثالث والعشرون", "الرابع والعشرون", "الخامس والعشرون"};
        // Numbers start at 1 and the list at 0, so week n is compared with entry n - 1.
        for (int n = 1; n <= expected.size(); ++n)
            QCOMPARE(Vocabulary::ordinalWeekName(n), QStringLiteral("الاسبوع ") + expected[n - 1]);
        // Past the written list, 30 covers a round ten, 41 a unit joined to a ten, 99 the last
        // number given in words, and 100 the change to digits.
        QCOMPARE(Vocabulary::ordinalWeekName(30), QStringLiteral("الاسبوع الثلاثون"));
        QCOMPARE(Vocabulary::ordinalWeekName(41), QStringLiteral("الاسبوع الحادي والاربعون"));
        QCOMPARE(Vocabulary::ordinalWeekName(99), QStringLiteral("الاسبوع التاسع والتسعون"));
        QCOMPARE(Vocabulary::ordinalWeekName(100), QStringLiteral("الاسبوع 100"));
    }

    // Published Umm al-Qura dates, so that the calendar is the real one and
    // not an arithmetic Hijri calendar.
    void calendarMatchesPublishedDates_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QDate>("gregorian");
        QTest::newRow("1 Muharram 1446") << 1446 << 1 << 1 << QDate(2024, 7, 7);
        QTest::newRow("1 Ramadan 1446") << 1446 << 9 << 1 << QDate(2025, 3, 1);
        QTest::newRow("1 Muharram 1447") << 1447 << 1 << 1 << QDate(2025, 6, 26);
        QTest::newRow("1 Rabi I 1447") << 1447 << 3 << 1 << QDate(2025, 8, 24);
    }
    void calendarMatchesPublishedDates()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QDate, gregorian);
        // Both directions are compared as optionals, so a conversion that gives no date fails the
        // comparison and is never dereferenced.
        QCOMPARE(HijriCalendar::toGregorian({year, month, day}), std::optional<QDate>(gregorian));
        QCOMPARE(HijriCalendar::fromGregorian(gregorian), std::optional<HijriDate>(HijriDate{year, month, day}));
        // Muharram 1446 has 29 days: its day 30 does not exist.
        QVERIFY(!HijriCalendar::exists({1446, 1, 30}));
        // Month lengths are looked up and not computed: the arithmetic calendar gives Muharram 30
        // days and Safar 29, while here it is the other way round.
        QVERIFY(HijriCalendar::exists({1446, 2, 30}));
    }

    // A year of weeks from Rajab 1445 into 1446, for either first school
    // day: every day of every week, as the clicked-day rule reads it from
    // the six stored parts, is the calendar's date of that day.
    void generatedYearAgreesWithTheClickedDayDate_data()
    {
        QTest::addColumn<SchoolWeek::FirstDay>("firstDay");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("lastWeekday");
        QTest::addColumn<int>("weeksAcrossNewYear"); // 1 Muharram 1446 was a Sunday
        // This week starts on Saturday, the last day of 1445, and its other four days fall in
        // 1446, so one week spans both years. In the Sunday row below, a week begins on 1 Muharram
        // itself, so none does.
        QTest::newRow("Saturday to Wednesday")
            << SchoolWeek::FirstDay::Saturday << "1445/07/01" << int(Qt::Wednesday) << 1;
        QTest::newRow("Sunday to Thursday") << SchoolWeek::FirstDay::Sunday << "1445/07/02" << int(Qt::Thursday) << 0;
    }
    void generatedYearAgreesWithTheClickedDayDate()
    {
        QFETCH(SchoolWeek::FirstDay, firstDay);
        QFETCH(QString, start);
        QFETCH(int, lastWeekday);
        QFETCH(int, weeksAcrossNewYear);
        const WeekGenerator::Request year = request(start, 52, {}, firstDay);
        // Since request() only logs a refusal, this comparison proves that the start was accepted.
        // It also fixes the form of the text, with month and day padded to two digits.
        QCOMPARE(HijriCalendar::text(year.start), start);
        const QVector<WeekRecord> weeks = WeekGenerator::weeks(year);
        QCOMPARE(weeks.size(), 52);

        ScriptedUi ui;
        Planner planner(ui);
        int crossings29 = 0, crossings30 = 0, newYears = 0;
        for (int w = 0; w < weeks.size(); ++w) {
            const HijriDate first = datesOf(weeks[w], 0);
            const HijriDate last = datesOf(weeks[w], 3);
            QCOMPARE(HijriCalendar::toGregorian(first)->dayOfWeek(), int(SchoolWeek::weekday(firstDay)));
            QCOMPARE(HijriCalendar::toGregorian(last)->dayOfWeek(), lastWeekday);
            // The planner gets the same six numbers the week table would hold, so cellDate() has
            // to work out the days in between from the two ends.
            for (int part = 0; part < 6; ++part)
                planner.state.weekDates[part] = weeks[w].dates[part].toInt();
            for (int day = 0; day < 5; ++day) {
                planner.state.selectedDay = day;
                // The expected date is counted in Gregorian days from the start and does not use
                // the stored parts. No week is skipped, so week w begins 7 * w days later; the
                // last day checked, w = 51 and day = 4, is 361 days after the start.
                const QDate gregorian = HijriCalendar::toGregorian(year.start)->addDays(7 * w + day);
                QCOMPARE(planner.cellDate(), HijriCalendar::text(*HijriCalendar::fromGregorian(gregorian)));
            }
            if (first.month != last.month) {
                // Four days lie between the first and last school day, so in a week that changes
                // month last.day = first.day + 4 - length. Turned round, this gives the length of
                // the month that ends: from 29/2 to 4/3 it is 29 + 4 - 4 = 29.
                const int length = first.day + 4 - last.day;
                (length == 29 ? crossings29 : crossings30)++;
                // A change of year is also a change of month, so it is enough to look for it
                // inside this branch.
                if (last.year != first.year)
                    ++newYears;
            }
        }
        // The year must have tested both month lengths and the new year.
        QVERIFY(crossings29 >= 3);
        QVERIFY(crossings30 >= 3);
        QCOMPARE(newYears, weeksAcrossNewYear);
    }

    void namesAndHolidays()
    {
        // The count of 4 means school weeks, not calendar weeks: with 2 and 4 as holidays the list
        // stretches over six calendar weeks. The space after the comma is accepted.
        WeekGenerator::Request made = request("1447/02/29", 4, "2, 4");
        // makeRequest() takes no first number, so it is set afterwards and read by weeks().
        made.firstNumber = 11;
        const QVector<WeekRecord> weeks = WeekGenerator::weeks(made);
        QCOMPARE(weeks.size(), 4);
        QStringList names, starts;
        for (const WeekRecord &week : weeks) {
            names << week.name;
            // The parts are stored without padding, so the second month reads "2" and not "02".
            starts << week.dates[0] + "/" + week.dates[1];
            QCOMPARE(week.term, QStringLiteral("1"));
        }
        // The names run from 11 to 14 without a gap: a holiday week uses up no number, although it
        // moves the dates that follow.
        QCOMPARE(names,
                 (QStringList{"الاسبوع الحادي عشر", "الاسبوع الثاني عشر", "الاسبوع الثالث عشر", "الاسبوع الرابع عشر"}));
        // Calendar weeks 1, 3, 5 and 6: 29/2, then 14/3, 28/3 and 5/4.
        QCOMPARE(starts, (QStringList{"29/2", "14/3", "28/3", "5/4"}));
        // A week that runs into the next month ends in that month.
        QCOMPARE(weeks[0].dates, (std::array<QString, 6>{"29", "2", "1447", "4", "3", "1447"}));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("skip");
        QTest::addColumn<QString>("message");
        // 1 Rabi I 1447 is Sunday 24 August 2025, so the second is a Monday. The message gives the
        // weekday and the Gregorian date, which requires the conversion to have succeeded first.
        QTest::newRow("not a Saturday") << "1"
                                        << "1447/03/02"
                                        << "5"
                                        << ""
                                        << "التاريخ 1447/03/02 يوافق الاثنين 2025/08/25، والأسبوع يبدأ يوم السبت";
        // A day that does not exist has no weekday, so this has to be refused before the weekday
        // is checked.
        QTest::newRow("no such day") << "1"
                                     << "1446/01/30"
                                     << "5"
                                     << ""
                                     << "التاريخ 1446/01/30 غير موجود في تقويم أم القرى";
        QTest::newRow("not a date") << "1"
                                    << "1447/3"
                                    << "5"
                                    << ""
                                    << "اكتب تاريخ السبت هجريا: سنة/شهر/يوم، مثل 1447/03/07";
        // A short year gets the same message as a malformed date and is not completed to 1447.
        QTest::newRow("two-digit year") << "1"
                                        << "47/03/08"
                                        << "5"
                                        << ""
                                        << "اكتب تاريخ السبت هجريا: سنة/شهر/يوم، مثل 1447/03/07";
        // 0 and 100, in the next row, lie just outside the accepted range of 1 to 99.
        QTest::newRow("no weeks") << "1"
                                  << "1447/02/29"
                                  << "0"
                                  << ""
                                  << "عدد الأسابيع رقم من 1 إلى 99";
        QTest::newRow("too many") << "1"
                                  << "1447/02/29"
                                  << "100"
                                  << ""
                                  << "عدد الأسابيع رقم من 1 إلى 99";
        // The term here is the Arabic letter alef, which looks much like the Arabic digit one. The
        // digit is accepted in arabicDigitsAndCommaAccepted(), the letter is not.
        QTest::newRow("term") << "ا"
                              << "1447/02/29"
                              << "5"
                              << ""
                              << "الفصل الدراسي رقم صحيح مثل 1 أو 2";
        QTest::newRow("skip the first") << "1"
                                        << "1447/02/29"
                                        << "5"
                                        << "1"
                                        << "الأسبوع الأول لا يستثنى: تاريخ البداية أول أيامه";
        // With week 2 off, the three school weeks fall in calendar weeks 1, 3 and 4. A holiday in
        // week 5 comes after the last of them, and the 4 in the message is that last week.
        QTest::newRow("skip after the end") << "1"
                                            << "1447/02/29"
                                            << "3"
                                            << "2,5"
                                            << "الأسبوع 5 بعد آخر أسبوع دراسي (4)";
        QTest::newRow("skip not a number") << "1"
                                           << "1447/02/29"
                                           << "3"
                                           << "2;3"
                                           << "اكتب أرقام أسابيع الإجازة مفصولة بفواصل، مثل 5,9";
    }
    void refusals()
    {
        QFETCH(QString, term);
        QFETCH(QString, start);
        QFETCH(QString, count);
        QFETCH(QString, skip);
        QFETCH(QString, message);
        // firstDay is left at its default here, and the messages show that this default expects a
        // Saturday.
        WeekGenerator::Request made;
        QString error;
        QVERIFY(!WeekGenerator::makeRequest(term, start, count, skip, made, &error));
        // The whole text is compared, so a change of wording in makeRequest() has to be made in
        // the rows above too.
        QCOMPARE(error, message);
    }

    // A school whose week starts on Sunday: the start is checked against it.
    void sundayStarts()
    {
        WeekGenerator::Request made;
        made.firstDay = SchoolWeek::FirstDay::Sunday;
        QString error;
        // The same start is accepted in namesAndHolidays(), where the week begins on Saturday;
        // only firstDay makes the difference.
        QVERIFY(!WeekGenerator::makeRequest("1", "1447/02/29", "5", "", made, &error));
        QCOMPARE(error, QStringLiteral("التاريخ 1447/02/29 يوافق السبت 2025/08/23، والأسبوع يبدأ يوم الأحد"));
        QVERIFY(!WeekGenerator::makeRequest("1", "1447/3", "5", "", made, &error));
        // The example inside the message follows the first day as well: 03/08 for Sunday, where
        // the Saturday message offers 03/07.
        QCOMPARE(error, QStringLiteral("اكتب تاريخ الأحد هجريا: سنة/شهر/يوم، مثل 1447/03/08"));
        // The example offered to the user must itself pass the check, otherwise copying it would
        // lead to another refusal.
        QVERIFY2(WeekGenerator::makeRequest("1", WeekGenerator::exampleStart(made.firstDay), "5", "", made, &error),
                 qPrintable(error));
    }

    void arabicDigitsAndCommaAccepted()
    {
        WeekGenerator::Request made;
        QString error;
        // Term, start, count and holidays are all typed in Arabic digits, with the Arabic comma
        // between the holidays. Weeks 2 and 3 off leave school weeks 1, 4 and 5, so both holidays
        // lie before the end and are allowed.
        QVERIFY2(WeekGenerator::makeRequest("١", "١٤٤٧/٠٢/٢٩", "٣", "٢،٣", made, &error), qPrintable(error));
        QCOMPARE(made.start, (HijriDate{1447, 2, 29}));
        QCOMPARE(made.skip, (QVector<int>{2, 3}));
    }
};

// The data-driven tests run once for each row that their _data slot adds, so a new case needs only
// a new row there.
QTEST_GUILESS_MAIN(WeekGeneratorTest)
#include "test_week_generator.moc"
