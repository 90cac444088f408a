// Every text the program shows reaches the translation file: lupdate run
// over the sources finds no text that translations/talvoris_ar.ts lacks.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Each current (not obsolete) message of a .ts file as "context | source".
QSet<QString> messagesOf(const QString &tsFile)
{
    // A file that cannot be opened, or that has no root element, gives an empty set.
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> messages;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement()) // TS
        return {};
    while (xml.readNextStartElement()) {
        // Skipping a whole unwanted element keeps the reader at this depth, so the next turn of
        // the loop starts at the next child of TS and not inside the one passed over.
        if (xml.name() != u"context") {
            xml.skipCurrentElement();
            continue;
        }
        // Filled by the name element and used for the messages read after it, so the name has to
        // come first within its context. A source "Save" under the name "Main" is stored as "Main
        // | Save".
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                QString source;
                bool current = true;
                while (xml.readNextStartElement()) {
                    if (xml.name() == u"source") {
                        // A carriage return is written as a <byte/> element inside the text.
                        source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                    } else {
                        // The attributes must be read before skipCurrentElement below moves the
                        // reader past this element. An unfinished translation still counts as
                        // current: here only presence in the file matters, not whether the text is
                        // translated.
                        const QStringView type = xml.attributes().value("type");
                        if (xml.name() == u"translation" && (type == u"obsolete" || type == u"vanished"))
                            current = false;
                        xml.skipCurrentElement();
                    }
                }
                // Decided only after all children are read, since the translation that marks a
                // message obsolete is a sibling of its source. The set holds a text once even if a
                // context has it in several messages.
                if (current)
                    messages.insert(context + " | " + source);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // A parse error gives a set with one marker instead of the messages read so far. If the
    // scanned copy is the broken one, the marker ends up among the missing texts and the test
    // fails with that path.
    return xml.hasError() ? QSet<QString>{QStringLiteral("unreadable: ") + tsFile} : messages;
}

QString lupdate()
{
    // The lupdate beside the Qt in use is preferred to one on the PATH. With neither,
    // findExecutable returns an empty string, which the test below takes as a reason to skip.
    const QString beside = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
    return QFile::exists(beside) ? beside : QStandardPaths::findExecutable("lupdate");
}

} // namespace

class TranslationFileTest : public QObject
{
    Q_OBJECT

private slots:
    void everyShownTextIsInTheFile()
    {
        if (lupdate().isEmpty())
            QSKIP("lupdate is not installed (qt6-l10n-tools)");
        const QString kept = QStringLiteral(TALVORIS_SOURCE_DIR "/translations/talvoris_ar.ts");
        QTemporaryDir folder;
        // lupdate writes into the file named by -ts, so it is given a copy and the source tree
        // stays as it was. Starting from the kept file means that new texts are added to those
        // already known.
        const QString scanned = folder.filePath("scanned.ts");
        QVERIFY(QFile::copy(kept, scanned));
        QProcess run;
        run.start(lupdate(),
                  {"-locations", "none", "-no-obsolete", QStringLiteral(TALVORIS_SOURCE_DIR "/src"), "-ts", scanned});
        QVERIFY(run.waitForFinished(120000));
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        // The difference goes one way: a text in the sources but not in the kept file fails the
        // test, while one kept after leaving the sources does not.
        const QSet<QString> missing = messagesOf(scanned) - messagesOf(kept);
        QStringList named(missing.begin(), missing.end());
        // A QSet has no fixed order; sorting makes the failure message the same from run to run.
        named.sort();
        QVERIFY2(named.isEmpty(), qPrintable("not in talvoris_ar.ts (run: lupdate -locations none src -ts "
                                             "translations/talvoris_ar.ts):\n"
                                             + named.join('\n')));
    }

    // The command line's help is written in English and shown in the
    // user's language.
    void commandHelpFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        // Each Arabic row looks for a translated phrase, and the C.UTF-8 row shows that the same
        // command falls back to the English text.
        QTest::newRow("export, Arabic") << "ar_SA.UTF-8" << QStringList{"export", "--help"}
                                        << QStringLiteral("يكتب مستندا من مستندات البرنامج.");
        QTest::newRow("export, English") << "C.UTF-8" << QStringList{"export", "--help"}
                                         << QStringLiteral("Writes a Talvoris document.");
        QTest::newRow("program, Arabic") << "ar_SA.UTF-8" << QStringList{"--help"}
                                         << QStringLiteral("تخطيط الزيارات الصفية بين الزملاء");
        QTest::newRow("weeks, Arabic") << "ar_SA.UTF-8" << QStringList{"weeks", "--help"}
                                       << QStringLiteral("عدد الأسابيع الدراسية.");
    }

    void commandHelpFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides LANG and the other LC_ variables, so the language of the machine
        // running the test has no effect. The rest of the environment is passed on unchanged.
        environment.insert("LC_ALL", locale);
        // Lets the program start on a machine without a display.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TALVORIS_APP_PATH), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(help.contains(expected), qPrintable(help));
    }

    // Every help text has its Arabic words.
    void everyHelpTextIsTranslated()
    {
        QFile file(QStringLiteral(TALVORIS_SOURCE_DIR "/translations/talvoris_ar.ts"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        // Both are carried from one turn of the loop to the next: a translation is judged by the
        // last name and the last source read before it.
        QString context, source;
        QStringList untranslated;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // A translation in the CommandHelp context counts as untranslated if it has a type
            // attribute at all, such as "unfinished", or if its text is empty. The attribute is
            // tested first, so the text is read only when there is none.
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation" && context == u"CommandHelp"
                     && (xml.attributes().hasAttribute("type") || xml.readElementText().isEmpty()))
                untranslated << source;
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TranslationFileTest)
#include "test_translation_file.moc"
