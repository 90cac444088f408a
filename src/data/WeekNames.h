#pragma once

#include <QString>

// "الاسبوع الاول", "الاسبوع الثاني", ... "الاسبوع العشرون", "الاسبوع الحادي
// والعشرون", ...: the names the school gives its weeks, written as the
// ministry's lists write them (no hamza). Numbers 1 to 99 have words; others
// get digits.
QString ordinalWeekName(int number);
