/*
 * Runs a separate reader process on an Access file and either turns its text output into typed
 * tables or lets it copy them to an SQLite file. Both ways begin in start(), which checks the
 * file, launches the process and hands it the paths, and end in finish(), which waits and
 * translates the exit status into a message. read() does both at once and parses the output; the
 * copy is split, so the caller must call finish() to learn whether it worked. The running process,
 * its file and its time limit are kept in the object between the two.
 */
#include "data/AccessReader.h"

#include "data/InstalledPaths.h"
#include "data/TextDirection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace {

// A field that is exactly \N is NULL. The text \N itself has to arrive as \\N, which is not equal
// to the marker and is turned back into \N by the loop.
QString unescape(const QByteArray &field, bool &isNull)
{
    isNull = field == "\\N";
    if (isNull)
        return {};
    if (!field.contains('\\'))
        return QString::fromUtf8(field);
    QByteArray plain;
    plain.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        char c = field[i];
        // A backslash at the very end has nothing to escape and is kept. After an unknown escape
        // the letter itself remains. Working on bytes is fine in UTF-8, where no part of a longer
        // character equals a backslash.
        if (c == '\\' && i + 1 < field.size()) {
            const char next = field[++i];
            c = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        }
        plain += c;
    }
    return QString::fromUtf8(plain);
}

// A number that cannot be converted is kept as text rather than lost, so a column of type 'i' or
// 'r' may hold a string.
QVariant typedValue(const QString &text, bool isNull, char type)
{
    if (isNull)
        return QVariant();
    if (type == 'i') {
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        return ok ? QVariant(number) : QVariant(text);
    }
    if (type == 'r') {
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok ? QVariant(number) : QVariant(text);
    }
    return text;
}

// Reads lines of tab-separated fields whose first is a tag: TABLE opens a table, COL adds a
// column, R a row, END closes it. On false, out may hold the tables read so far, and the caller
// has to discard them.
bool parse(const QByteArray &output, QVector<AccessTable> &out)
{
    AccessTable *current = nullptr;
    qsizetype pos = 0;
    while (pos < output.size()) {
        qsizetype end = output.indexOf('\n', pos);
        if (end < 0)
            end = output.size();
        const QByteArray line = output.mid(pos, end - pos);
        pos = end + 1;
        // Splitting before unescaping relies on tabs and line feeds inside values being written as
        // \t and \n.
        const QList<QByteArray> parts = line.split('\t');
        if (parts.isEmpty())
            continue;
        const QByteArray &tag = parts[0];
        if (tag == "TABLE" && parts.size() == 3) {
            out.append(AccessTable{});
            // Taken anew after each append, because the vector may move its elements when it
            // grows.
            current = &out.last();
            current->name = QString::fromUtf8(parts[1]);
        } else if (tag == "COL" && parts.size() == 3 && current) {
            current->columns << QString::fromUtf8(parts[1]);
            // A column without a type counts as text. names and types grow together, so they share
            // one index.
            current->types << (parts[2].isEmpty() ? 't' : parts[2][0]);
        } else if (tag == "R" && current) {
            // One field more than columns, for the tag: 3 columns need 4 parts. The columns must
            // therefore all come before the first row.
            if (parts.size() != current->columns.size() + 1)
                return false;
            QVector<QVariant> row;
            row.reserve(current->columns.size());
            for (int i = 1; i < parts.size(); ++i) {
                bool isNull = false;
                const QString text = unescape(parts[i], isNull);
                row << typedValue(text, isNull, current->types[i - 1]);
            }
            current->rows << row;
        } else if (tag == "END") {
            current = nullptr;
        } else if (!line.isEmpty()) {
            // Blank lines are skipped. A COL or R line outside a table also ends up here and fails
            // the whole output.
            return false;
        }
    }
    return true;
}

} // namespace

QString AccessReader::readerPath()
{
    return InstalledPaths::reader();
}

// Defined here because the header only declares QProcess, and the unique_ptr needs the complete
// type to delete it.
AccessReader::AccessReader() = default;
AccessReader::~AccessReader() = default;

bool AccessReader::start(const QString &file, const QStringList &paths, const QStringList &arguments)
{
    m_error.clear();
    m_file = file;
    const QFileInfo info(file);
    if (!info.exists() || !info.isFile()) {
        m_error = QCoreApplication::translate("AccessReader", "الملف غير موجود: %1").arg(isolated(file));
        return false;
    }
    if (!info.isReadable()) {
        m_error =
            QCoreApplication::translate("AccessReader", "لا يملك البرنامج إذنا بقراءة الملف: %1").arg(isolated(file));
        return false;
    }
    if (info.size() == 0) {
        m_error = QCoreApplication::translate("AccessReader", "الملف فارغ وليس قاعدة بيانات: %1").arg(isolated(file));
        return false;
    }
    for (const QString &path : paths)
        // The reader takes one path a line, and takes a CR at a line's end
        // for a CR LF: a name that ends in one would lose it.
        if (path.contains(QLatin1Char('\n')) || path.endsWith(QLatin1Char('\r'))) {
            m_error = QCoreApplication::translate("AccessReader", "لا يمكن قراءة ملف في اسمه فاصل أسطر: %1")
                          .arg(isolated(path));
            return false;
        }
    // Whole megabytes count: a file of 2.9 MB still gets 10 seconds, one of 12 MB gets 10 + (12 -
    // 2) * 5 = 60. max keeps files below 2 MB from getting less than 10.
    m_runSeconds = m_seconds > 0 ? m_seconds : 10 + int(std::max<qint64>(0, info.size() / (1 << 20) - 2) * 5);
    m_process = std::make_unique<QProcess>();
    m_process->start(readerPath(), QStringList{"--seconds", QString::number(m_runSeconds)} + arguments);
    if (m_process->waitForStarted()) {
        // The paths go on standard input in UTF-8 (the reader says why).
        m_process->write(paths.join(QLatin1Char('\n')).toUtf8() + '\n');
        // Marks the end of the paths for the reader; what was written before is still sent.
        m_process->closeWriteChannel();
    } else {
        m_error = QCoreApplication::translate("AccessReader", "تعذر تشغيل قارئ قواعد البيانات: %1")
                      .arg(isolated(readerPath()));
        // With no process left, a later finish() returns false at once and leaves this message
        // standing.
        m_process.reset();
        return false;
    }
    return true;
}

bool AccessReader::finish(QByteArray &output)
{
    if (!m_process)
        return false;
    // Moved into a local, so the process object is gone on every return and a second finish()
    // finds none.
    const std::unique_ptr<QProcess> process = std::move(m_process);
    // The reader was given its limit on the command line; 5 seconds more let it end by itself
    // first. A limit of 60 waits 65000 milliseconds.
    if (!process->waitForFinished((m_runSeconds + 5) * 1000)) {
        process->kill();
        process->waitForFinished();
        m_error = QCoreApplication::translate("AccessReader", "استغرقت قراءة الملف وقتا طويلا، وقد يكون تالفا: %1")
                      .arg(isolated(m_file));
        return false;
    }
    output = process->readAllStandardOutput();
    const QString errors = QString::fromUtf8(process->readAllStandardError());
    // A crash of the reader is put down to the file, and the exit code is not looked at, as it
    // means nothing then.
    if (process->exitStatus() != QProcess::NormalExit) {
        m_error = QCoreApplication::translate("AccessReader", "الملف تالف أو ليس قاعدة بيانات Access: %1")
                      .arg(isolated(m_file));
        return false;
    }
    switch (process->exitCode()) {
    case 0:
        // The library warns of damage it reads past; a read with warnings
        // may have lost rows or values, and counts as damaged.
        if (errors.trimmed().isEmpty())
            return true;
        m_error = QCoreApplication::translate("AccessReader", "الملف تالف، ولم يُقرأ منه شيء: %1").arg(isolated(m_file));
        return false;
    case 1: // the reader did not get its paths: our fault, not the file's
        m_error = QCoreApplication::translate("AccessReader", "لم يتسلم قارئ قواعد البيانات مسار الملف: %1")
                      .arg(isolated(m_file));
        return false;
    case 2:
        m_error = QCoreApplication::translate("AccessReader", "الملف ليس قاعدة بيانات Access صالحة: %1")
                      .arg(isolated(m_file));
        return false;
    case 3: {
        // The name is what follows the first tab on standard error, up to the end of that line.
        const QString table = errors.section('\t', 1).section('\n', 0, 0).trimmed();
        m_error = QCoreApplication::translate("AccessReader", "قاعدة البيانات لا تحتوي على الجدول %1: %2")
                      .arg(isolated(table), isolated(m_file));
        return false;
    }
    case 6:
        m_error = QCoreApplication::translate("AccessReader", "الملف تالف، ولم يُقرأ منه شيء: %1").arg(isolated(m_file));
        return false;
    case 5:
        m_error = QCoreApplication::translate("AccessReader", "تعذرت كتابة نسخة مؤقتة من قاعدة البيانات");
        return false;
    default:
        m_error =
            QCoreApplication::translate("AccessReader", "تعذرت قراءة الملف، وقد يكون تالفا: %1").arg(isolated(m_file));
        return false;
    }
}

bool AccessReader::read(const QString &file, const QStringList &tables, QVector<AccessTable> &out)
{
    out.clear();
    QByteArray output;
    if (!start(file, {file}, tables) || !finish(output))
        return false;
    // Output with fewer or more tables than asked for counts as a failed read. out is emptied, so
    // a caller gets all tables or none.
    if (!parse(output, out) || out.size() != tables.size()) {
        out.clear();
        m_error =
            QCoreApplication::translate("AccessReader", "تعذرت قراءة الملف، وقد يكون تالفا: %1").arg(isolated(file));
        return false;
    }
    return true;
}

// The order of the two paths matters: source first, copy second. start() checks both for line
// breaks but only the source for existence. True means the copy has begun, not that it is
// complete.
bool AccessReader::startCopyToSqlite(const QString &file, const QStringList &tables, const QString &sqliteFile)
{
    return start(file, {file, sqliteFile}, QStringList{"--sqlite"} + tables);
}

bool AccessReader::finish()
{
    // A copy's result is in the SQLite file, so what the reader printed is dropped and only
    // success or the error is passed on.
    QByteArray output;
    return finish(output);
}
