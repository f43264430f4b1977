// The daily task's calendar: today's local date as "YYYY-MM-DD", and whether a stored date
// starts a new day (only a later date does: setting the clock back resets nothing).
#pragma once

#include <string>
#include <string_view>

namespace lf {

struct LocalDate;

std::string dayText(const LocalDate& d);
bool isDayText(std::string_view text);
// True when stored is absent, not a date of this form (an older save), or earlier than today.
bool startsNewDay(std::string_view stored, std::string_view today);

}  // namespace lf
