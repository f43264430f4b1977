// A calendar day as the store keeps it ("2026-12-24 00:00:00", the date at midnight), and
// the day such a text names, to tell a later day from an earlier one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lf {

struct LocalDate;

std::string dayText(const LocalDate& now);
// The day as one ordered number (year, month, day), or nothing for a text that is no day.
std::optional<int> dayNumber(std::string_view text);

}  // namespace lf
