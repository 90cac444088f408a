// Counts as Arabic agrees them with their noun, and names found by any
// part in any of their usual spellings.
#include "data/ArabicCount.h"
#include "data/ArabicSearch.h"

#include <QtTest>

class ArabicTextTest : public QObject
{
    Q_OBJECT

private slots:
    void search_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("found");
        const QString name = QStringLiteral("عبدالإله أحمد القرني");
        QTest::newRow("last name") << name << QStringLiteral("القرني") << true;
        QTest::newRow("middle of a word") << name << QStringLiteral("حمد") << true;
        QTest::newRow("alif for hamza below") << name << QStringLiteral("عبدالاله") << true;
        QTest::newRow("alif for hamza above") << name << QStringLiteral("احمد") << true;
        QTest::newRow("hamza where the name has none") << QStringLiteral("احمد") << QStringLiteral("أحمد") << true;
        QTest::newRow("madda") << QStringLiteral("آمنة") << QStringLiteral("امنه") << true;
        QTest::newRow("alif maqsura") << name << QStringLiteral("القرنى") << true;
        QTest::newRow("ta marbuta") << QStringLiteral("عثمان عطية الحربي") << QStringLiteral("عطيه") << true;
        QTest::newRow("words in any order") << name << QStringLiteral("القرني  عبد") << true;
        QTest::newRow("vowel marks and tatweel") << name << QStringLiteral("أَحـمد") << true;
        QTest::newRow("one word missing") << name << QStringLiteral("أحمد الحربي") << false;
        QTest::newRow("other name") << name << QStringLiteral("طلال") << false;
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
};

QTEST_GUILESS_MAIN(ArabicTextTest)
#include "test_arabic_text.moc"
