#pragma once

#include <QByteArray>
#include <QMutex>
#include <QVector>
#include <QWaitCondition>

namespace Docx {

// Pieces of bytes handed from the thread that makes them to the thread that
// compresses them, a few at a time: the two cores each do one half of an
// export, and no more than a few pieces are ever held.
class PiecePipe
{
public:
    enum class Taken { Piece, End, Failed };

    // The making side. A spent buffer back from the other side, to fill
    // again without allocating; empty when none is free.
    QByteArray emptyPiece();
    // Waits while the pipe is full. False when the other side stopped
    // taking (its write failed): making more is of no use.
    bool put(QByteArray piece);
    void finish(); // nothing more comes
    void fail();   // the making failed: the other side stops with an error

    // The taking side: waits for the next piece, the end or the failure.
    Taken take(QByteArray &piece);
    void giveBack(QByteArray piece); // a spent piece, for emptyPiece()
    void stopTaking();               // the taking side is done, whatever happened

private:
    static constexpr int Depth = 2;
    QMutex m_mutex;
    QWaitCondition m_changed;
    QVector<QByteArray> m_full, m_spent;
    bool m_finished = false, m_failed = false, m_stopped = false;
};

} // namespace Docx
