/*
 * Builds the text of an iCalendar file in memory. write() puts the calendar's header first, then
 * the zone's rules, then a block for each event, and every line goes through appendLine(), which
 * folds and ends it. Event times are written as their own clock shows them, with the zone named
 * beside them, so they must already be in the zone passed in. Only the summary and the description
 * are escaped; the other values go in as they are.
 */
#include "documents/ICalendar.h"

#include <algorithm>

namespace ICalendar {
namespace {

// A single pass, so that a backslash added here is not escaped again. CR LF counts as one break,
// and a CR or LF alone as one too: "a;b", CR LF, "c" comes out as a\;b\nc.
QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(','))
            out += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            continue; // the \n that follows ends the line
        else if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            out += QStringLiteral("\\n");
        else if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
            out += QLatin1Char(' '); // none other may stand in a text value: a blank, as in documents
        else
            out += c;
    }
    return out;
}

// One content line, folded: no line longer than 75 octets, a fold never
// inside a UTF-8 sequence.
void appendLine(QByteArray &out, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype from = 0;
    qsizetype limit = 75;
    // Lengths are counted in bytes, not characters. A line of 160 ASCII letters becomes 75 of
    // them, then a blank and 74, then a blank and the last 11.
    while (bytes.size() - from > limit) {
        qsizetype cut = from + limit;
        // The byte at cut would open the next line. One of the form 10xxxxxx continues a
        // character, so the cut moves back to that character's first byte, three steps at most in
        // UTF-8.
        while (cut > from && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        out += bytes.mid(from, cut - from);
        out += "\r\n ";
        from = cut;
        limit = 74; // the leading blank counts
    }
    out += bytes.mid(from);
    out += "\r\n";
}

// Formats the clock reading as it stands, with no conversion and no mark of the zone; the caller
// sees to both.
QString localText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

QString offsetText(int seconds)
{
    // 10800 gives +0300 and -12600 gives -0330. The sign is taken first, so that the divisions
    // work on a positive number.
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    seconds = std::abs(seconds);
    return sign
           + QStringLiteral("%1%2")
                 .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                 .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
}

// The zone's rules over the events' years: each change of offset as a
// component of its own, or one STANDARD when the offset never changes.
void appendTimeZone(QByteArray &out, const QTimeZone &zone, const QVector<Event> &events)
{
    const QString id = QString::fromUtf8(zone.id());
    appendLine(out, QStringLiteral("BEGIN:VTIMEZONE"));
    appendLine(out, QStringLiteral("TZID:") + id);
    QDateTime first, last;
    for (const Event &event : events) {
        if (!first.isValid() || event.start < first)
            first = event.start;
        if (!last.isValid() || event.end > last)
            last = event.end;
    }
    // A year more at each end brings in the change before the first event in a zone that moves its
    // clocks yearly, so that the offset in force at that event is known. Without events the range
    // lies around the present.
    const QDateTime from = (first.isValid() ? first : QDateTime::currentDateTimeUtc()).addYears(-1);
    const QDateTime to = (last.isValid() ? last : QDateTime::currentDateTimeUtc()).addYears(1);
    const QTimeZone::OffsetDataList changes =
        zone.hasTransitions() ? zone.transitions(from, to) : QTimeZone::OffsetDataList();
    if (changes.isEmpty()) {
        const int offset = zone.offsetFromUtc(from);
        appendLine(out, QStringLiteral("BEGIN:STANDARD"));
        // One onset in 1970, with the same offset before and after, covers every later date.
        appendLine(out, QStringLiteral("DTSTART:19700101T000000"));
        appendLine(out, QStringLiteral("TZOFFSETFROM:") + offsetText(offset));
        appendLine(out, QStringLiteral("TZOFFSETTO:") + offsetText(offset));
        appendLine(out, QStringLiteral("TZNAME:") + zone.abbreviation(from));
        appendLine(out, QStringLiteral("END:STANDARD"));
    } else {
        // A second before the first change the old offset still holds. Each change then passes its
        // own offset on to the next, as the offset it leaves: a change from +0200 to +0300 at
        // 00:00 UTC gets an onset of 02:00.
        int before = zone.offsetFromUtc(changes.first().atUtc.addSecs(-1));
        for (const QTimeZone::OffsetData &change : changes) {
            const QString kind =
                change.daylightTimeOffset != 0 ? QStringLiteral("DAYLIGHT") : QStringLiteral("STANDARD");
            appendLine(out, QStringLiteral("BEGIN:") + kind);
            // The onset in the local time it interrupts.
            appendLine(out, QStringLiteral("DTSTART:") + localText(change.atUtc.toOffsetFromUtc(before)));
            appendLine(out, QStringLiteral("TZOFFSETFROM:") + offsetText(before));
            appendLine(out, QStringLiteral("TZOFFSETTO:") + offsetText(change.offsetFromUtc));
            if (!change.abbreviation.isEmpty())
                appendLine(out, QStringLiteral("TZNAME:") + change.abbreviation);
            appendLine(out, QStringLiteral("END:") + kind);
            before = change.offsetFromUtc;
        }
    }
    appendLine(out, QStringLiteral("END:VTIMEZONE"));
}

} // namespace

QByteArray write(const QVector<Event> &events, const QTimeZone &zone, const QDateTime &stamp)
{
    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Talvoris//Talvoris//AR"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    appendTimeZone(out, zone, events);
    const QString id = QString::fromUtf8(zone.id());
    // The Z means UTC, so the stamp is converted before it is formatted.
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const Event &event : events) {
        appendLine(out, QStringLiteral("BEGIN:VEVENT"));
        appendLine(out, QStringLiteral("UID:") + event.uid);
        appendLine(out, QStringLiteral("DTSTAMP:") + stampText);
        // The id must match the TZID line of the zone's rules above; both come from zone.id().
        appendLine(out, QStringLiteral("DTSTART;TZID=%1:%2").arg(id, localText(event.start)));
        appendLine(out, QStringLiteral("DTEND;TZID=%1:%2").arg(id, localText(event.end)));
        appendLine(out, QStringLiteral("SUMMARY;LANGUAGE=ar:") + escaped(event.summary));
        if (!event.description.isEmpty())
            appendLine(out, QStringLiteral("DESCRIPTION;LANGUAGE=ar:") + escaped(event.description));
        appendLine(out, QStringLiteral("END:VEVENT"));
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

} // namespace ICalendar
