// The weeks window's logic on the sample school's weeks: edits checked,
// saved in one transaction in table order, and the week list that follows.
#include "TestSupport.h"

#include "data/SchoolSettings.h"

#include "data/Backups.h"
#include "data/ArabicCount.h"
#include "planning/SettingsEditor.h"
#include "planning/WeeksEditor.h"
#include "data/Schema.h"
#include "data/WeeksCsv.h"
#include "data/WeeksStore.h"

#include <QSqlQuery>
#include <QtTest>

// Runs the weeks editor and the settings editor against a fresh sample database and checks three
// things after each step: the editor's rows, the messages it put to the user, and what is really
// stored. Edits stay in the editor until save, which checks them, may ask a question and then
// writes all or nothing. Answers are queued on the test window before the call that asks and are
// used up in order; a question with none queued goes through. Row numbers index the rows of all
// terms, while the shown rows are those of one term.
class WeeksEditorTest : public QObject
{
    Q_OBJECT

    static QVector<WeekRecord> stored()
    {
        // Reads the table afresh, so a comparison sees what was saved and not what an editor still
        // holds in memory.
        QVector<WeekRecord> rows;
        WeeksStore(VisitsDatabase::ConnectionName).load(rows);
        return rows;
    }

    // Looks only among the shown term's rows, because the same week name occurs in more than one
    // term. The result is an index into rows(), or -1 when the shown term has no such week; with
    // two rows of one name the first wins.
    static int rowNamed(const WeeksEditor &editor, const QString &name)
    {
        for (int row : editor.shownRows())
            if (editor.rows()[row].name == name)
                return row;
        return -1;
    }

    static QStringList shownNames(const WeeksEditor &editor)
    {
        QStringList names;
        for (int row : editor.shownRows())
            names << editor.rows()[row].name;
        return names;
    }

    static void sql(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(VisitsDatabase::ConnectionName));
        // A failed check returns from this helper only: the calling test is marked as failed but
        // runs on.
        QVERIFY2(query.exec(statement), qPrintable(statement));
    }

private slots:
    // Another first school day relabels the grid's rows at once: the
    // settings ask first when the shown term's weeks start on another day,
    // and "no" stores nothing.
    void changedFirstDayAsksFirst()
    {
        School school;
        SettingsEditor editor(school.ui);
        QVERIFY(editor.load());
        const SchoolWeek::FirstDay before = editor.school.firstDay;
        editor.shownTerm = "1";
        // Flips whichever day the sample school has stored, so the value is a real change in
        // either case.
        editor.school.firstDay =
            before == SchoolWeek::FirstDay::Saturday ? SchoolWeek::FirstDay::Sunday : SchoolWeek::FirstDay::Saturday;
        const int other = editor.weeksStartingOnAnotherDay();
        QVERIFY(other > 0);
        // Used up by the first save. The second save below has no answer queued and goes through
        // with the same edit.
        school.ui.answers << MessageAnswer::Cancel;
        QVERIFY(!editor.save());
        QCOMPARE(school.ui.messages.size(), 1);
        // The question must name the same number of weeks that the editor counted, worded as the
        // program words counts.
        QVERIFY2(school.ui.messages[0].text.contains(countOf(other, Counted::weeks())),
                 qPrintable(school.ui.messages[0].text));
        SchoolSettings::Values stored;
        QString error;
        QVERIFY(SchoolSettings::read(stored, &error));
        // Compared with the stored settings, since the editor itself keeps the new day after a
        // refusal.
        QCOMPARE(stored.firstDay, before);
        QVERIFY(editor.save());
        QVERIFY(SchoolSettings::read(stored, &error));
        QCOMPARE(stored.firstDay, editor.school.firstDay);
    }

    // A form item is a printed line: one too long, or with a control
    // character, is refused with its number.
    void formItemsAreLinesOfText()
    {
        School school;
        SettingsEditor editor(school.ui);
        QVERIFY(editor.load());
        QVERIFY(!editor.formItems.isEmpty());
        // One letter over the limit; the 200 letters further down are the longest text accepted.
        editor.formItems[0].text = QString(201, QChar(0x0628));
        QVERIFY2(editor.problem().contains(QStringLiteral("أطول من 200")), qPrintable(editor.problem()));
        // The escape ends at the Arabic letter, which is no hex digit, so exactly one control
        // character stands between the two words. A letter from a to f there would be read as part
        // of the escape.
        editor.formItems[0].text = QStringLiteral("بند\x01آخر");
        QVERIFY2(editor.problem().contains(QStringLiteral("حرف تحكم")), qPrintable(editor.problem()));
        editor.formItems[0].text = QString(200, QChar(0x0628));
        QVERIFY2(editor.problem().isEmpty(), qPrintable(editor.problem()));
    }

    // Each row spoils one field of the first week and gives the exact message expected. The limits
    // are tried from just outside (day 0 and 31, month 13, years of three and five digits), and
    // names are judged without their outer spaces: two spaces are no name, and a trailing space
    // does not make a name different.
    void refusedValuesSaveNothing_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString day = "اليوم رقم من 1 إلى 30";
        const QString year = "السنة رقم من أربعة أرقام مثل 1447";
        // The field travels as an int, the type its column declares, and is cast back to WeekField
        // in the test.
        QTest::newRow("day 31") << int(WeekField::StartDay) << "31" << day;
        QTest::newRow("day 0") << int(WeekField::EndDay) << "0" << day;
        QTest::newRow("day not a number") << int(WeekField::StartDay) << "5a" << day;
        QTest::newRow("month 13") << int(WeekField::EndMonth) << "13"
                                  << "الشهر رقم من 1 إلى 12";
        QTest::newRow("three-digit year") << int(WeekField::StartYear) << "447" << year;
        QTest::newRow("five-digit year") << int(WeekField::EndYear) << "14470" << year;
        QTest::newRow("no name") << int(WeekField::Name) << "  "
                                 << "اكتب اسم الأسبوع";
        QTest::newRow("name of another week") << int(WeekField::Name) << "الاسبوع الثاني "
                                              << "في هذا الفصل أسبوع آخر بالاسم نفسه";
    }
    // The same message must come out at three levels: for the field, at the end of the row's
    // problem, and at the end of the warning from save, which puts the term in front of it.
    void refusedValuesSaveNothing()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        School school;
        const QVector<WeekRecord> before = stored();
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        editor.addWeek(); // a valid change that must not be saved either
        const int first = editor.shownRows().first();
        editor.setText(first, WeekField(field), text);
        QCOMPARE(editor.problem(first, WeekField(field)), message);
        QVERIFY(editor.rowProblem(first).endsWith(message));
        QVERIFY(!editor.save());
        QCOMPARE(school.ui.messages.last().title, QStringLiteral("تنبيه"));
        QVERIFY(school.ui.messages.last().text.startsWith(QStringLiteral("لم يحفظ شيء: الفصل 1، ")));
        QVERIFY(school.ui.messages.last().text.endsWith(message));
        // One bad field holds back the whole save, the valid new week included.
        QCOMPARE(stored(), before);
    }

    // Follows one save from the editor to the planner: three parts of a week edited, one week
    // deleted, one added, then the week list and the captions read back.
    void editsAreSavedInPlaceAndTheWeekListFollows()
    {
        School school;
        Planner &p = school.p();
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        const int third = rowNamed(editor, Weeks::Third);
        editor.setText(third, WeekField::StartDay, "١٧"); // typed on an Arabic keyboard
        editor.setText(third, WeekField::EndDay, " 21 ");
        editor.setText(third, WeekField::EndMonth, ""); // a part may be left empty
        // Deleting asks first; with no answer queued the question goes through.
        QVERIFY(editor.deleteWeek(rowNamed(editor, Weeks::Fourth)));
        // Sixteen weeks less one: the count's ordinal is taken, the next is free.
        const int added = editor.addWeek();
        QCOMPARE(editor.rows()[added].name, QStringLiteral("الاسبوع السابع عشر"));
        // Dated a week after the last week of the list (الاسبوع الخامس, 30/3 to 4/4).
        QCOMPARE(editor.rows()[added].dates, (std::array<QString, 6>{"7", "4", "1447", "11", "4", "1447"}));
        QVERIFY(!editor.hasProblems());
        QVERIFY(editor.save());
        QVERIFY(!editor.isModified());

        const QVector<WeekRecord> rows = stored();
        // One week deleted and one added leave 31. The new week takes id 32, above those in use,
        // and not the id of the deleted one.
        QCOMPARE(rows.size(), 31);
        QCOMPARE(rows.last().weekId.toInt(), 32);
        QCOMPARE(rows[2].name, Weeks::Third); // in its place
        // The parts run start day, month, year, then end day, month, year. The Arabic digits are
        // stored as 17, the spaces around 21 are gone, and the emptied end month stays empty.
        QCOMPARE(rows[2].dates, (std::array<QString, 6>{"17", "3", "1447", "21", "", "1447"}));

        // Choosing the same term again makes the planner fetch the week list anew; it was filled
        // before the editor saved.
        p.chooseTerm(p.term());
        const QStringList list = p.state.week.items;
        QCOMPARE(list.size(), 16);
        QVERIFY(!list.contains(Weeks::Fourth));
        QCOMPARE(list.mid(14), (QStringList{Weeks::Fifth, "الاسبوع السابع عشر"}));
        p.chooseWeek("الاسبوع السابع عشر");
        QCOMPARE(p.state.caption,
                 QStringLiteral(
                     "Talvoris (الاصدار الرابع) هذا الاسبوع يبدا من تاريخ 7 / 4 / 1447 وحتى تاريخ 11 / 4 / 1447"));
        p.chooseWeek(Weeks::Third);
        // The end month emptied above now gives the notice in place of the caption.
        QCOMPARE(p.state.caption, QStringLiteral(" لم تسجل تاريخ هذا الاسبوع فى معارف "));
    }

    // A renamed week takes its bookings along, after a question that says
    // how many move; two weeks that swap names swap their bookings.
    void renamedWeeksCarryTheirBookings()
    {
        School school;
        auto count = [](const QString &table, const QString &week) {
            return countRows(VisitsDatabase::ConnectionName, table, {{Schema::Term, "1"}, {Schema::Week, week}});
        };
        const int fourth = count(Schema::Bookings, Weeks::Fourth), fifth = count(Schema::Bookings, Weeks::Fifth);
        const int fourthVisitors = count(Schema::BookingVisitors, Weeks::Fourth);
        // The two counts must differ, or the swap at the end would look the same as no swap at
        // all.
        QVERIFY(fourth > 0 && fifth > 0 && fourth != fifth && fourthVisitors > 0);
        const QString renamed = QStringLiteral("الاسبوع الرابع (معدل)");

        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        // The leading space is dropped on the way: the bookings are found below under the name
        // without it.
        editor.setText(rowNamed(editor, Weeks::Fourth), WeekField::Name, " " + renamed);
        school.ui.answers = {MessageAnswer::Cancel};
        QVERIFY(!editor.save());
        QVERIFY(school.ui.messages.last().text.contains(QString::number(fourth)));
        QCOMPARE(count(Schema::Bookings, Weeks::Fourth), fourth);
        QCOMPARE(stored()[3].name, Weeks::Fourth);

        // The new name is still in the editor after the refusal, so saving again is enough; this
        // time the question goes through.
        QVERIFY(editor.save());
        QCOMPARE(count(Schema::Bookings, Weeks::Fourth), 0);
        QCOMPARE(count(Schema::Bookings, renamed), fourth);
        QCOMPARE(count(Schema::BookingVisitors, renamed), fourthVisitors);

        // Both rows are looked up before the names change. After the next line two rows carry the
        // fifth week's name, and a lookup by name would find only the first of them.
        const int fourthRow = rowNamed(editor, renamed), fifthRow = rowNamed(editor, Weeks::Fifth);
        editor.setText(fourthRow, WeekField::Name, Weeks::Fifth);
        QVERIFY(editor.hasProblems()); // the term has that name already
        school.ui.messages.clear();
        QVERIFY(!editor.save());
        // Just the refusal: a save with a problem must not get as far as asking about moving
        // bookings.
        QCOMPARE(school.ui.messages.size(), 1);
        QCOMPARE(count(Schema::Bookings, renamed), fourth);
        editor.setText(fifthRow, WeekField::Name, renamed);
        QVERIFY(editor.save());
        // The counts have changed places. Moving one week's bookings and then the other's by name
        // alone would have put both sets under a single name.
        QCOMPARE(count(Schema::Bookings, Weeks::Fifth), fourth);
        QCOMPARE(count(Schema::Bookings, renamed), fifth);
    }

    // Weeks another copy of the program wrote meanwhile are not overwritten.
    void anotherCopysWeeksAreKept()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        sql("INSERT INTO week_code (week_id, term_id, week_name) VALUES (99, 2, 'written elsewhere')");
        // The edit is in term 1 and the foreign row in term 2: a change anywhere in the table
        // since load stops the save, not only one in the same term.
        editor.setText(rowNamed(editor, Weeks::Third), WeekField::StartDay, "17");
        QVERIFY(!editor.save());
        QVERIFY(school.ui.messages.last().text.contains(QStringLiteral("نسخة أخرى")));
        // The 31 weeks of the sample and the foreign one, with nothing of this editor's written.
        QCOMPARE(stored().size(), 32);
        QCOMPARE(stored().last().name, QStringLiteral("written elsewhere"));
    }

    // A cancelled deletion must leave the editor unmodified, and the warning must say how many
    // bookings hang on the week.
    void deletingAsksFirst()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        school.ui.answers = {MessageAnswer::Cancel};
        QVERIFY(!editor.deleteWeek(rowNamed(editor, Weeks::Fourth)));
        QVERIFY(!editor.isModified());
        // A reference into the message list, so no call that adds a message may come before its
        // last use.
        const MessageRequest &asked = school.ui.messages.last();
        QCOMPARE(asked.title, QStringLiteral("تحذير"));
        QCOMPARE(asked.icon, MessageRequest::Stop);
        QCOMPARE(asked.buttons, MessageRequest::OkCancel);
        const int bookings = countRows(VisitsDatabase::ConnectionName, Schema::Bookings,
                                       {{Schema::Term, "1"}, {Schema::Week, Weeks::Fourth}});
        // Without bookings the number looked for in the warning would prove nothing.
        QVERIFY(bookings > 0);
        QVERIFY(asked.text.contains(QStringLiteral("حجوزات هذا الأسبوع (%1)").arg(bookings)));
    }

    // The save here fails in the database and not in the editor's own checks, since x is a valid
    // name. The edit and the deletion sent along with the refused row must be undone with it.
    void aWriteFailingMidwayLeavesTheTable()
    {
        School school;
        // The trigger refuses only the row named x. ABORT takes back just that one statement, so
        // earlier writes of the same save disappear only if the whole transaction is rolled back.
        sql("CREATE TRIGGER refuse BEFORE INSERT ON week_code WHEN NEW.week_name = 'x' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
        const QVector<WeekRecord> before = stored();
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        editor.setText(rowNamed(editor, Weeks::Third), WeekField::StartDay, "1");
        QVERIFY(editor.deleteWeek(rowNamed(editor, Weeks::First)));
        editor.setText(editor.addWeek(), WeekField::Name, "x");
        QVERIFY(!editor.save());
        QCOMPARE(stored(), before);
        QVERIFY(editor.isModified()); // the edits are still there to fix or retry
    }

    // Old data that breaks today's rules must not block work on other weeks: a stored row is
    // checked only once it is edited itself.
    void storedRowsAreNotRefusedUntilChanged()
    {
        School school;
        // Start day 31 and year 47 are both outside the editor's limits; the other parts are
        // valid.
        sql("INSERT INTO week_code VALUES (40, 1, 'قديم', 31, 3, 47, 4, 4, 1447)");
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        const int old = rowNamed(editor, QStringLiteral("قديم"));
        QVERIFY(!editor.hasProblems());
        editor.setText(rowNamed(editor, Weeks::First), WeekField::StartDay, "3");
        QVERIFY(editor.save());
        // Changing the name alone brings the whole row under the rules, so the day and the year
        // are now reported although nobody touched them.
        editor.setText(old, WeekField::Name, QStringLiteral("قديم جدا"));
        QCOMPARE(editor.problem(old, WeekField::StartDay), QStringLiteral("اليوم رقم من 1 إلى 30"));
        QCOMPARE(editor.problem(old, WeekField::StartYear), QStringLiteral("السنة رقم من أربعة أرقام مثل 1447"));
    }

    // A file replaces the weeks of the terms it contains and leaves the others alone; here it
    // holds two weeks for term 2, which had 15.
    void importReplacesTheTermsOfTheFile()
    {
        School school;
        QTemporaryDir folder;
        const QString file = folder.filePath("weeks.csv");
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        // The first of the nine fields is left empty, so these weeks come without an id and get
        // one when saved.
        csv.write(QByteArray(WeeksCsv::Header)
                  + "\n,2,الاسبوع الاول,8,7,1447,12,7,1447\n,2,الاسبوع الثاني,15,7,1447,19,7,1447\n");
        // Closing writes the buffered text out, so the import reads a complete file.
        csv.close();

        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        QVERIFY(editor.importCsv(file));
        QVERIFY(school.ui.messages.last().text.contains(
            QStringLiteral("وستحل محل أسابيع الفصل الموجودة الآن، وعددها 15.")));
        // The import also switches the editor to the file's term; term 1 was shown before.
        QCOMPARE(editor.term(), QStringLiteral("2"));
        QCOMPARE(shownNames(editor), (QStringList{Weeks::First, "الاسبوع الثاني"}));
        QVERIFY(editor.save());
        // The weeks the file replaced are in the backup taken before the save.
        const QVector<Backups::BackupInfo> backups = Backups(school.folder.path()).list();
        QCOMPARE(backups.size(), 1);
        QVERIFY(backups[0].path.contains("weeks-import"));
        QCOMPARE(backups[0].weeks, 31);

        const QVector<WeekRecord> rows = stored();
        // The 16 weeks of term 1 and the two imported ones. Their ids are 32 and 33: the ids of
        // the replaced weeks are not used again.
        QCOMPARE(rows.size(), 18);
        QCOMPARE(rows.last().weekId.toInt(), 33);
        school.p().chooseTerm("2");
        QCOMPARE(school.p().state.week.items.size(), 2);

        // A malformed file changes nothing.
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(QByteArray(WeeksCsv::Header) + "\n,1,a,8,7,1447,12,7,1447\n,1,b,8,7\n");
        csv.close();
        QVERIFY(!editor.importCsv(file));
        QCOMPARE(school.ui.messages.last().text, QStringLiteral("السطر 3: عدد حقوله 5، والمطلوب 9\r\nلم يستورد شيء."));
        QVERIFY(!editor.isModified());
    }

    // Weeks generated after a term's existing ones carry on its numbering: 15 are there, so the
    // new ones are the sixteenth and the seventeenth.
    void generatedWeeksFollowTheTermsWeeks()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        WeekGenerator::Request request;
        QString error;
        // The term's last week ends on 1447/10/23: the new ones start the Saturday after.
        QVERIFY(WeekGenerator::makeRequest("2", "1447/11/01", "2", "", request, &error));
        school.ui.answers = {MessageAnswer::Cancel, MessageAnswer::Ok}; // not in place of them: after them
        editor.generate(request);
        QCOMPARE(editor.term(), QStringLiteral("2"));
        QCOMPARE(shownNames(editor).mid(15), (QStringList{"الاسبوع السادس عشر", "الاسبوع السابع عشر"}));
        const int last = editor.shownRows().last();
        // The second argument picks the start of the week (true) or its end (false). Saturday the
        // 25th to Wednesday the 29th is a five-day week.
        QCOMPARE(editor.gregorian(last, true), QStringLiteral("السبت 2026/04/25"));
        QCOMPARE(editor.gregorian(last, false), QStringLiteral("الأربعاء 2026/04/29"));
        QVERIFY(editor.save());
    }

    // Weeks that all start on Sunday, saved while the school's week starts
    // on Saturday: the editor offers Sunday, and stores it when accepted.
    void sundayWeeksOfferSunday()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        WeekGenerator::Request request;
        // The request has a first day of its own; the school's setting stays on Saturday until the
        // offer is accepted.
        request.firstDay = SchoolWeek::FirstDay::Sunday;
        QString error;
        QVERIFY(WeekGenerator::makeRequest("3", "1448/01/13", "4", "", request, &error));
        editor.generate(request);
        // Queued only after generate, which has nothing to ask in a term without weeks, so this
        // answer goes to the question from save.
        school.ui.answers = {MessageAnswer::Cancel};
        // Cancel turns down the offer of Sunday, not the save: the weeks are stored either way.
        QVERIFY(editor.save());
        QCOMPARE(school.ui.messages.last().text,
                 QStringLiteral("تبدأ أسابيع الفصل 3 كلها يوم الأحد، والبرنامج يعد السبت أول أيام الأسبوع "
                                "الدراسي.\r\nهل يبدأ الأسبوع الدراسي في مدرستك يوم الأحد؟"));
        QCOMPARE(editor.firstDay(), SchoolWeek::FirstDay::Saturday);

        // Some change to the shown term is needed for the offer to come again.
        editor.setText(editor.shownRows().first(), WeekField::Name, QStringLiteral("الأسبوع التمهيدي"));
        school.ui.answers = {MessageAnswer::Ok};
        QVERIFY(editor.save());
        QCOMPARE(editor.firstDay(), SchoolWeek::FirstDay::Sunday);
        SchoolSettings::Values stored;
        QVERIFY(SchoolSettings::read(stored, &error));
        QCOMPARE(stored.firstDay, SchoolWeek::FirstDay::Sunday);

        // A save that leaves the shown term's weeks as they were asks nothing.
        const int asked = int(school.ui.messages.size());
        // The edit is made in term 2, then term 3 is shown again. The save has something to write,
        // yet the weeks of the term on show have not changed.
        editor.setTerm("2");
        editor.setText(editor.shownRows().first(), WeekField::Name, QStringLiteral("الأسبوع التمهيدي"));
        editor.setTerm("3");
        QVERIFY(editor.save());
        QCOMPARE(int(school.ui.messages.size()), asked);
    }

    // Generating for a term that has weeks replaces them, or adds after
    // them; never a second set over the same dates.
    void generatedOverExistingWeeks()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        WeekGenerator::Request request;
        QString error;
        // The first week of term 2 runs from 10/7 to 14/7, so two weeks generated from 7/7 fall
        // across it.
        QVERIFY(WeekGenerator::makeRequest("2", "1447/07/07", "2", "", request, &error));
        // Counted in term 1, which is shown after load and has 16 weeks against 15 in term 2. An
        // equal count later also means that a refused generation did not switch the term.
        const int before = int(editor.shownRows().size());

        school.ui.answers = {MessageAnswer::Cancel, MessageAnswer::Ok}; // after them: the dates overlap
        editor.generate(request);
        QCOMPARE(int(editor.shownRows().size()), before);
        QVERIFY2(school.ui.messages.last().text.contains(QStringLiteral("حتى لا تتداخل الأسابيع")),
                 qPrintable(school.ui.messages.last().text));

        school.ui.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel}; // neither: nothing
        editor.generate(request);
        QCOMPARE(int(editor.shownRows().size()), before);
        // Neither of the two attempts so far may leave a trace in the editor.
        QVERIFY(!editor.isModified());

        school.ui.answers = {MessageAnswer::Ok}; // in place of them
        editor.generate(request);
        // With the old weeks gone the numbering starts again from the first.
        QCOMPARE(shownNames(editor), (QStringList{"الاسبوع الاول", "الاسبوع الثاني"}));
    }

    // The week list follows the table's order: a week moved, a new week put
    // before stored ones, or the term sorted by date stays so once saved.
    void weeksReorderedAndSaved()
    {
        School school;
        WeeksEditor editor(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(editor.load());
        const QStringList before = shownNames(editor);
        const QVector<int> shown = editor.shownRows();
        // moveWeek returns the row where the week now stands, or -1 when it cannot move.
        QCOMPARE(editor.moveWeek(shown[0], -1), -1); // the first cannot go up
        QCOMPARE(editor.moveWeek(shown[2], -1), shown[1]);
        QStringList expected = before;
        expected.swapItemsAt(1, 2);
        QCOMPARE(shownNames(editor), expected);
        // A new week moved to the top.
        int added = editor.addWeek();
        editor.setText(added, WeekField::Name, QStringLiteral("أسبوع التهيئة"));
        // The new week starts last, behind before.size() others, so that many steps bring it to
        // the top. Its row number changes with each step, hence the returned one is carried on.
        for (int step = 0; step < before.size(); ++step)
            added = editor.moveWeek(added, -1);
        expected.prepend(QStringLiteral("أسبوع التهيئة"));
        QCOMPARE(shownNames(editor), expected);
        QVERIFY(editor.save());

        // A second editor reads the table anew, so the order must come from the database; loading
        // it must not count as a change.
        WeeksEditor again(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(again.load());
        QCOMPARE(shownNames(again), expected);
        QVERIFY(!again.isModified());

        // Sorted by start date, and kept so.
        again.sortByStartDate();
        auto startOf = [&](int row) {
            const WeekRecord &week = again.rows()[row];
            // Year, month, day: the stored parts are in the opposite order, and a tuple compares
            // its first element first.
            return std::tuple(week.dates[2].toInt(), week.dates[1].toInt(), week.dates[0].toInt());
        };
        const QVector<int> sortedRows = again.shownRows();
        for (int i = 1; i < sortedRows.size(); ++i)
            QVERIFY(startOf(sortedRows[i - 1]) <= startOf(sortedRows[i]));
        const QStringList sorted = shownNames(again);
        // Sorting may only reorder. The sets are equal only when no week was lost or renamed on
        // the way.
        QCOMPARE(QSet<QString>(sorted.begin(), sorted.end()), QSet<QString>(expected.begin(), expected.end()));
        QVERIFY(again.save());
        WeeksEditor third(school.ui, VisitsDatabase::ConnectionName);
        QVERIFY(third.load());
        QCOMPARE(shownNames(third), sorted);
    }
};

QTEST_MAIN(WeeksEditorTest)
#include "test_weeks_editor.moc"
