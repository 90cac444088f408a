// Counts as Arabic agrees them with their noun.
#include "data/ArabicCount.h"

#include <QtTest>

class ArabicCountTest : public QObject
{
    Q_OBJECT

private slots:
    void agreement_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("phrase");
        // The rows stand on both sides of each change of form: 10 and 11, 99 and 100, 102 and 103.
        QTest::newRow("0") << 0 << QStringLiteral("0 سجلات");
        QTest::newRow("1") << 1 << QStringLiteral("سجل واحد");
        QTest::newRow("2") << 2 << QStringLiteral("سجلان");
        QTest::newRow("3") << 3 << QStringLiteral("3 سجلات");
        QTest::newRow("10") << 10 << QStringLiteral("10 سجلات");
        QTest::newRow("11") << 11 << QStringLiteral("11 سجلا");
        QTest::newRow("99") << 99 << QStringLiteral("99 سجلا");
        QTest::newRow("100") << 100 << QStringLiteral("100 سجل");
        // Above a hundred the last two digits decide: 103 takes the plural as 3 does, and 111
        // takes the form of 11. 100 and 102 take the bare singular after the number.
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

QTEST_GUILESS_MAIN(ArabicCountTest)
#include "test_arabic_count.moc"
