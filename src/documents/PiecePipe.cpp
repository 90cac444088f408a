/*
 * Passes pieces of bytes between threads through a bounded queue. put() waits while Depth pieces
 * are queued and take() while none is, both on one condition under one mutex, until finish(),
 * fail() or stopTaking() ends the wait of the side it concerns. Emptied buffers return through
 * giveBack() for emptyPiece() to hand out again.
 */
#include "documents/PiecePipe.h"

namespace Docx {

QByteArray PiecePipe::emptyPiece()
{
    QMutexLocker lock(&m_mutex);
    return m_spent.isEmpty() ? QByteArray() : m_spent.takeLast();
}

bool PiecePipe::put(QByteArray piece)
{
    QMutexLocker lock(&m_mutex);
    while (m_full.size() >= Depth && !m_stopped)
        m_changed.wait(&m_mutex);
    if (m_stopped)
        return false;
    m_full.append(std::move(piece));
    m_changed.wakeAll();
    return true;
}

void PiecePipe::finish()
{
    QMutexLocker lock(&m_mutex);
    m_finished = true;
    m_changed.wakeAll();
}

void PiecePipe::fail()
{
    QMutexLocker lock(&m_mutex);
    m_failed = true;
    m_changed.wakeAll();
}

PiecePipe::Taken PiecePipe::take(QByteArray &piece)
{
    QMutexLocker lock(&m_mutex);
    while (m_full.isEmpty() && !m_finished && !m_failed)
        m_changed.wait(&m_mutex);
    // A failure hides pieces still queued, whereas after finish() they are taken before End is
    // returned.
    if (m_failed)
        return Taken::Failed;
    if (m_full.isEmpty())
        return Taken::End;
    piece = m_full.takeFirst();
    m_changed.wakeAll();
    return Taken::Piece;
}

void PiecePipe::giveBack(QByteArray piece)
{
    QMutexLocker lock(&m_mutex);
    if (piece.capacity() > 0 && m_spent.size() < Depth + 1) {
        piece.resize(0); // keeps its capacity
        m_spent.append(std::move(piece));
    }
}

void PiecePipe::stopTaking()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    m_changed.wakeAll();
}

} // namespace Docx
