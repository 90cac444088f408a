#pragma once

#include "data/DataSource.h"

// The selections the planning screen keeps between actions: what a delete
// or an edit acts on is what the click showed.
struct ScreenSources
{
    explicit ScreenSources(const QString &connectionName)
        : bookings(connectionName), visitors(connectionName), browse(connectionName)
    {
    }

    DataSource bookings; // the clicked cell's bookings of the visited teacher
    DataSource visitors; // and their visitor rows
    DataSource browse;   // the week-view cell's bookings, stepped through
};
