#pragma once

// What the benchmarks share: a user interface that answers nothing, and the
// median of repeated timings.
#include "planning/UserInterface.h"
#include "data/TimetableDatabase.h"

#include <QElapsedTimer>
#include <QVector>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <functional>

class SilentUi : public UserInterface
{
public:
    MessageAnswer message(const MessageRequest &) override { return MessageAnswer::Ok; }
    void beep() override {}
};

inline double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The large school every benchmark measures.
inline const QString LargeSchool = QStringLiteral(TALVORIS_FIXTURES "/large/vbwintbl.mdb");

// Reads the large school's timetable; says why on standard error if not.
inline bool loadLargeSchool(TimetableDatabase &timetable)
{
    std::setlocale(LC_NUMERIC, "C");
    if (timetable.load(LargeSchool))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(timetable.errorMessage()));
    return false;
}

// The median time of rounds runs of work, in milliseconds.
inline double medianMilliseconds(int rounds, const std::function<void()> &work)
{
    QVector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return medianOf(times);
}
