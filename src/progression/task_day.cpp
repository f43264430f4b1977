/*
 * Writes a date with zero-padded fields and compares dates as text, so the format must match what
 * was stored.
 */
#include "progression/task_day.hpp"

#include <cstdio>

#include "platform/os/os.hpp"

namespace lf {

std::string dayText(const LocalDate& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

bool startsNewDay(std::string_view stored, std::string_view today) {
    return stored != today;
}

}  // namespace lf
