// The daily calendar of the task and the advert allowance: today's local date as
// "YYYY-MM-DD", and whether a stored date starts a new day (any other day does: a clock set
// back draws anew too, so a clock once set forward never holds the day for years).
#pragma once

#include <string>
#include <string_view>

namespace lf {

struct LocalDate;

std::string dayText(const LocalDate& d);
// True when stored is absent or is any text but today's (another day, an older save's form).
bool startsNewDay(std::string_view stored, std::string_view today);

}  // namespace lf
