/*
 * Writes the solver's model and answer as bytes and reads them back through QDataStream. Each
 * message opens with its own tag, followed by the fields in a fixed order that writer and reader
 * must change together. Decoding succeeds only if the tag matches, the stream stayed Ok and no
 * bytes are left over; a model must also pass consistent.
 */
#include "planning/SolverProtocol.h"

#include <QDataStream>
#include <QIODevice>

namespace {

// Changes whenever the layout below does: a solver of another build refuses.
constexpr quint32 ModelTag = 0x54504c32;  // "TPL2"
constexpr quint32 AnswerTag = 0x54534c31; // "TSL1"

QDataStream &operator<<(QDataStream &out, const SolverModel &m)
{
    return out << ModelTag << m.columns << m.rows << m.start << m.index << m.value << m.columnLower << m.columnUpper
               << m.objective << m.rowLower << m.rowUpper << m.maximise << m.firstSolution << m.parameters << m.seconds
               << m.stallSeconds;
}

QDataStream &operator>>(QDataStream &in, SolverModel &m)
{
    quint32 tag = 0;
    in >> tag;
    if (tag != ModelTag) {
        // The operator can only return the stream, so the wrong tag is reported through its
        // status, which decode checks.
        in.setStatus(QDataStream::ReadCorruptData);
        return in;
    }
    return in >> m.columns >> m.rows >> m.start >> m.index >> m.value >> m.columnLower >> m.columnUpper >> m.objective
           >> m.rowLower >> m.rowUpper >> m.maximise >> m.firstSolution >> m.parameters >> m.seconds >> m.stallSeconds;
}

// Every array has the length the counts promise and every offset points
// inside the coefficients: CBC trusts what it is given.
bool consistent(const SolverModel &m)
{
    const qsizetype columns = m.columns, rows = m.rows;
    // The size of start is settled first: at least one entry must exist before front and back are
    // read below.
    if (columns < 0 || rows < 0 || m.start.size() != columns + 1 || m.columnLower.size() != columns
        || m.columnUpper.size() != columns || m.objective.size() != columns || m.rowLower.size() != rows
        || m.rowUpper.size() != rows || m.index.size() != m.value.size()
        || (!m.firstSolution.isEmpty() && m.firstSolution.size() != columns))
        return false;
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (m.start.front() != 0 || m.start.back() != m.index.size() || !(m.seconds >= 0 && m.seconds <= 86400)
        || !(m.stallSeconds >= 0 && m.stallSeconds <= 86400))
        return false;
    // With the first offset 0 and the last equal to the coefficient count, non-decreasing offsets
    // keep all of them in range. For 0, 2, 5, column 0 owns coefficients 0 and 1, column 1 owns 2
    // to 4.
    for (qsizetype c = 0; c < columns; ++c)
        if (m.start[c] > m.start[c + 1])
            return false;
    for (int row : m.index)
        if (row < 0 || row >= rows)
            return false;
    return true;
}

} // namespace

namespace SolverProtocol {

QByteArray encode(const SolverModel &model)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << model;
    return bytes;
}

// The model is filled while reading, so after false it may hold partial or inconsistent data.
bool decode(const QByteArray &bytes, SolverModel &model)
{
    QDataStream in(bytes);
    in >> model;
    return in.status() == QDataStream::Ok && in.atEnd() && consistent(model);
}

QByteArray encode(const SolverAnswer &answer)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << AnswerTag << answer.found << answer.provenOptimal << answer.provenInfeasible << answer.objective
        << answer.bound << answer.solution;
    return bytes;
}

bool decode(const QByteArray &bytes, SolverAnswer &answer)
{
    QDataStream in(bytes);
    quint32 tag = 0;
    in >> tag;
    if (tag != AnswerTag)
        return false;
    in >> answer.found >> answer.provenOptimal >> answer.provenInfeasible >> answer.objective >> answer.bound
        >> answer.solution;
    // The solution's length is not compared with any model here; SolverRun::poll does that.
    return in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace SolverProtocol
