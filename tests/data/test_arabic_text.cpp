// Counts as Arabic agrees them with their noun, and names found by any
// part in any of their usual spellings.
#include "data/ArabicCount.h"
#include "data/ArabicSearch.h"

#include "data/TextDirection.h"

#include <QtTest>
#include <unicode/ubidi.h>

namespace {

// What a right-to-left line shows, read from the left of the screen.
QString visualOrder(const QString &text)
{
    // ICU needs the status to start at zero and its calls do nothing once it holds an error, so
    // one check at the end covers both calls.
    UErrorCode status = U_ZERO_ERROR;
    UBiDi *bidi = ubidi_open();
    // ICU keeps a pointer to the text and does not copy it, so the text must outlive the bidi
    // object. The paragraph is set right to left whatever its first letter is.
    ubidi_setPara(bidi, reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()), UBIDI_RTL, nullptr,
                  &status);
    // Reordering without the direction controls never gives more characters than it was given, so
    // the size of the text is enough room. The result may be shorter, which is why it is cut to
    // length below.
    QString shown(text.size(), QChar());
    const int32_t length = ubidi_writeReordered(bidi, reinterpret_cast<UChar *>(shown.data()), int32_t(shown.size()),
                                                UBIDI_REMOVE_BIDI_CONTROLS, &status);
    ubidi_close(bidi);
    return U_SUCCESS(status) ? shown.left(length) : QString();
}

} // namespace

class ArabicTextTest : public QObject
{
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        // The name has a hamza below one alif and above another, and ends in ya, so one string
        // serves most of the spelling rows.
        const QString name = QStringLiteral("عبدالإله أحمد القرني");
        QTest::newRow("last name") << name << QStringLiteral("القرني") << true;
        QTest::newRow("middle of a word") << name << QStringLiteral("حمد") << true;
        QTest::newRow("alif for hamza below") << name << QStringLiteral("عبدالاله") << true;
        QTest::newRow("alif for hamza above") << name << QStringLiteral("احمد") << true;
        // The other way round: the typed word has the hamza and the name lacks it, so both sides
        // have to be reduced to one spelling.
        QTest::newRow("hamza where the name has none") << QStringLiteral("احمد") << QStringLiteral("أحمد") << true;
        QTest::newRow("madda") << QStringLiteral("آمنة") << QStringLiteral("امنه") << true;
        QTest::newRow("alif maqsura") << name << QStringLiteral("القرنى") << true;
        QTest::newRow("ta marbuta") << QStringLiteral("عثمان عطية الحربي") << QStringLiteral("عطيه") << true;
        // Each typed word is looked for by itself, and the two spaces between them must not make
        // an empty word that counts against the match.
        QTest::newRow("words in any order") << name << QStringLiteral("القرني  عبد") << true;
        QTest::newRow("vowel marks and tatweel") << name << QStringLiteral("أَحـمد") << true;
        // One word found is not enough: the first is in the name, the second is not, so the whole
        // query fails.
        QTest::newRow("one word missing") << name << QStringLiteral("أحمد الحربي") << false;
        QTest::newRow("other name") << name << QStringLiteral("طلال") << false;
        // With only spaces there is no word to look for, and the name stays in the list.
        QTest::newRow("empty query") << name << QStringLiteral("  ") << true;
    }

    void search()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(bool, found);
        QCOMPARE(ArabicSearch::matches(name, typed), found);
    }

    void agreement_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("phrase");
        QTest::newRow("0") << 0 << QStringLiteral("0 سجلات");
        QTest::newRow("1") << 1 << QStringLiteral("سجل واحد");
        QTest::newRow("2") << 2 << QStringLiteral("سجلين");
        QTest::newRow("3") << 3 << QStringLiteral("3 سجلات");
        QTest::newRow("10") << 10 << QStringLiteral("10 سجلات");
        QTest::newRow("11") << 11 << QStringLiteral("11 سجلا");
        QTest::newRow("99") << 99 << QStringLiteral("99 سجلا");
        // 100 and 102 take the bare singular, while 103 and 111 follow their last two digits, 3
        // and 11.
        QTest::newRow("100") << 100 << QStringLiteral("100 سجل");
        QTest::newRow("102") << 102 << QStringLiteral("102 سجل");
        QTest::newRow("103") << 103 << QStringLiteral("103 سجلات");
        QTest::newRow("111") << 111 << QStringLiteral("111 سجلا");
    }

    void agreement()
    {
        QFETCH(int, count);
        QFETCH(QString, phrase);
        QCOMPARE(countOf(count, Counted::records()), phrase);
    }

    // A file name or path inside an Arabic message keeps its date, time and
    // extension in their order on screen, and its Arabic words whole.
    void fileNamesKeepTheirOrder_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ending");
        // Arabic words followed by digits, hyphens, a dot and Latin letters: in a right-to-left
        // line these runs would otherwise be placed one by one, and the date could show in another
        // order.
        const QString name = QStringLiteral("جداول المعلمين 2026-12-17 13.59.docx");
        QTest::newRow("file name") << isolatedFileName(name) << "2026-12-17 13.59.docx";
        QTest::newRow("path") << isolated("/home/u/Documents/Talvoris/" + name) << "2026-12-17 13.59.docx";
        QTest::newRow("Latin path") << isolated("/home/u/backups/talvoris-2026.sqlite")
                                    << "/home/u/backups/talvoris-2026.sqlite";
        // Brackets and the dot have no direction of their own and would take that of the Arabic
        // around them.
        QTest::newRow("extension") << isolated("(.docx)") << "(.docx)";
    }
    void fileNamesKeepTheirOrder()
    {
        QFETCH(QString, shown);
        QFETCH(QString, ending);
        // The isolating marks are already in shown, set when the row was made. They act during the
        // reordering and are then removed, so the ending can be searched for as plain text.
        const QString line = visualOrder(QStringLiteral("حُفظ «%1» في المجلد").arg(shown));
        QVERIFY2(line.contains(ending), qPrintable(line));
        // Seen from the left of the screen an Arabic phrase has its letters in reverse, so the
        // expected text is the two words spelled backwards. Rows without the Arabic name have
        // nothing to check here.
        if (shown.contains(QStringLiteral("جداول")))
            QVERIFY2(line.contains(QStringLiteral("نيملعملا لوادج")), qPrintable(line)); // whole, right to left
    }
};

QTEST_GUILESS_MAIN(ArabicTextTest)
#include "test_arabic_text.moc"
