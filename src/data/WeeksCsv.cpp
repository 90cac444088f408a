/*
 * Turns week rows into CSV bytes and back. write builds the header and one record per row; parse
 * decodes the bytes, then calls readRecord with a shared position until the text ends, and each
 * record passes WeekRules before it joins the rows. Any failure in parse empties the rows, so the
 * caller gets the whole file or nothing. writeFile and readFile add the file access around these
 * two.
 */
#include "data/WeeksCsv.h"
#include "data/SavedFile.h"
#include "data/TextDirection.h"
#include "data/ErrorText.h"

#include "data/CsvText.h"
#include "data/WeekRules.h"
#include "data/WeeksStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

namespace {

QString quoted(const QString &value)
{
    return CsvText::field(value);
}

// One record of fields, starting at pos; pos ends after its line break.
// Returns false for a quote left open or text after a closing quote.
bool readRecord(const QString &text, qsizetype &pos, QStringList &fields, int &lines)
{
    fields.clear();
    // Counts the lines the record covers, including breaks inside quotes, so that parse can tell
    // on which line the next record starts.
    lines = 1;
    QString field;
    // A field is plain, inside quotes, or just past its closing quote; in the last state only a
    // comma, a line break or the end of the text may follow.
    bool quotedField = false;
    bool afterQuote = false;
    while (pos < text.size()) {
        const QChar c = text[pos++];
        if (quotedField) {
            if (c == '"') {
                // A doubled quote inside quotes stands for one: "a""b" in quotes reads as a"b. A
                // single one closes the field.
                if (pos < text.size() && text[pos] == '"') {
                    field += '"';
                    ++pos;
                } else {
                    quotedField = false;
                    afterQuote = true;
                }
            } else {
                // Only LF is counted, so a CR LF inside quotes adds one line, not two.
                if (c == '\n')
                    ++lines;
                field += c;
            }
            continue;
        }
        if (c == ',') {
            fields << field;
            field.clear();
            afterQuote = false;
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line break; a lone CR or LF ends the record too.
            if (c == '\r' && pos < text.size() && text[pos] == '\n')
                ++pos;
            fields << field;
            return true;
        } else if (afterQuote) {
            return false;
        } else if (c == '"' && field.isEmpty()) {
            // Quoting opens only at the start of a field. A quote after other plain text is kept
            // as a character.
            quotedField = true;
        } else {
            field += c;
        }
    }
    // The text ended inside quotes. Otherwise the last record is complete even without a line
    // break.
    if (quotedField)
        return false;
    fields << field;
    return true;
}

} // namespace

namespace WeeksCsv {

// Names are trimmed and the other fields normalised, the same form parse gives them. A null
// week_id becomes an empty field, which parse turns back into null.
QByteArray write(const QVector<WeekRecord> &rows)
{
    QString text = QString::fromLatin1(Header) + "\r\n";
    for (const WeekRecord &row : rows) {
        QStringList fields{quoted(weekValueText(row.weekId))};
        for (int f = 0; f < WeekFieldCount; ++f) {
            const QString value = row.field(WeekField(f));
            fields << quoted(WeekField(f) == WeekField::Name ? value.trimmed() : WeekRules::normalised(value));
        }
        text += fields.join(',') + "\r\n";
    }
    return CsvText::ByteOrderMark + text.toUtf8();
}

bool parse(const QByteArray &data, QVector<WeekRecord> &rows, QString *error)
{
    rows.clear();
    QByteArray bytes = data;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // fromUtf8 puts this character in place of bytes it cannot decode, so finding it means the
    // encoding is wrong.
    if (text.contains(QChar::ReplacementCharacter)) {
        setError(error, QCoreApplication::translate("WeeksCsv", "الملف ليس نصا بترميز UTF-8"));
        return false;
    }
    // Drops the rows read so far and returns false, so each refusal below is a single return.
    auto fail = [&](int line, const QString &message) {
        setError(error, QCoreApplication::translate("WeeksCsv", "السطر %1: %2").arg(line).arg(message));
        rows.clear();
        return false;
    };

    qsizetype pos = 0;
    int line = 1;
    QStringList fields;
    int lines = 0;
    const QStringList header = QString::fromLatin1(Header).split(',');
    // An empty file also ends here: readRecord gives one empty field, not nine.
    if (!readRecord(text, pos, fields, lines) || fields.size() != header.size()) {
        return fail(
            1,
            QCoreApplication::translate("WeeksCsv", "سطر العناوين يجب أن يكون: %1").arg(QString::fromLatin1(Header)));
    }
    for (int i = 0; i < header.size(); ++i)
        if (fields[i].trimmed() != header[i])
            return fail(1, QCoreApplication::translate("WeeksCsv", "سطر العناوين يجب أن يكون: %1")
                               .arg(QString::fromLatin1(Header)));
    line += lines;

    QSet<QPair<int, QString>> seen; // term and name: bookings find a week by its name
    while (pos < text.size()) {
        // line moves on before the record is judged, so its first line is kept for messages. After
        // a one-line header the first record starts at 2; if a quoted name in it holds one line
        // break, the next starts at 4.
        const int start = line;
        const bool complete = readRecord(text, pos, fields, lines);
        line += lines;
        if (!complete)
            return fail(start, QCoreApplication::translate("WeeksCsv", "علامة تنصيص غير مغلقة أو نص بعدها"));
        if (fields.size() == 1 && fields[0].trimmed().isEmpty())
            continue; // blank lines, the last line break included
        if (fields.size() != header.size())
            return fail(start, QCoreApplication::translate("WeeksCsv", "عدد حقوله %1، والمطلوب %2")
                                   .arg(fields.size())
                                   .arg(header.size()));
        WeekRecord row;
        const QString id = WeekRules::normalised(fields[0]);
        bool whole = false;
        const qint64 number = id.toLongLong(&whole);
        // Empty becomes null, which WeeksStore::write replaces with a fresh number; an id that is
        // not a whole number is kept as text.
        row.weekId = id.isEmpty() ? QVariant() : whole ? QVariant(number) : QVariant(id);
        for (int f = 0; f < WeekFieldCount; ++f) {
            const WeekField field = WeekField(f);
            // Done before the check, so that the text judged is the text kept in the row.
            fields[1 + f] = CsvText::unneutralised(fields[1 + f]);
            const QString message = WeekRules::fieldError(field, fields[1 + f]);
            if (!message.isEmpty())
                return fail(start, WeekRules::fieldName(field) + QStringLiteral(": ") + message);
            row.setField(field,
                         field == WeekField::Name ? fields[1 + f].trimmed() : WeekRules::normalised(fields[1 + f]));
        }
        // fieldError has limited the term to 1 to 99, so toInt cannot fail, and "01" and "1" give
        // the same key.
        const QPair<int, QString> key{row.term.toInt(), row.name};
        if (seen.contains(key))
            return fail(start,
                        WeekRules::fieldName(WeekField::Name) + QStringLiteral(": ") + WeekRules::repeatedName());
        seen.insert(key);
        rows << row;
    }
    return true;
}

bool writeFile(const QString &path, const QVector<WeekRecord> &rows, QString *error)
{
    return saveWholeFile(path, write(rows), error);
}

// If the file cannot be opened, rows is left as it was, since parse, which clears it, is not
// reached.
bool readFile(const QString &path, QVector<WeekRecord> &rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QCoreApplication::translate("WeeksCsv", "تعذرت قراءة الملف %1").arg(isolated(path)));
        return false;
    }
    return parse(file.readAll(), rows, error);
}

} // namespace WeeksCsv
