#pragma once

#include <cstdint>

// Colours as the platform stores them: 0xBBGGRR, blue in the high byte.
// The two system colours carry the high bit, as system colours always have.
using Colour = std::uint32_t;

namespace Colors {

inline constexpr Colour WindowBackground = 0x80000005; // the system's window colour
inline constexpr Colour ButtonFace = 0x8000000F;       // the system's button face

inline constexpr Colour Black = 0x000000;
inline constexpr Colour FreeRed = 0x0000C0;        // first visitor free; lesson boxes' text
inline constexpr Colour CounterRed = 0x000080;     // booking counters
inline constexpr Colour DarkGreen = 0x004000;      // the lists and the date box
inline constexpr Colour StrategyGrey = 0xC6CDDD;   // strategy lesson; location path box
inline constexpr Colour FollowUpBlue = 0xC0E0FF;   // administrative follow-up
inline constexpr Colour VisitorsPink = 0xFFC0FF;   // teacher has visitors
inline constexpr Colour OtherWeekGreen = 0xC0FFC0; // second visitor free in another week
inline constexpr Colour FreeThisWeek = 0xFCE8E2;   // second visitor free; detail boxes
inline constexpr Colour SharedLegend = 0xC0FFFF;   // legend: lessons shared by classes
inline constexpr Colour WeekShared = 0x80FFFF;     // week view: two or more bookings
inline constexpr Colour DayPurple = 0x800080;      // day captions
inline constexpr Colour PeriodNavy = 0x800000;     // period captions

} // namespace Colors
