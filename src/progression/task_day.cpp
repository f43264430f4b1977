/*
 * Turns a date into fixed-width text and judges from two such texts whether a day has passed,
 * counting unusable stored text as a past day.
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

bool isDayText(std::string_view t) {
    if (t.size() != 10 || t[4] != '-' || t[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (t[i] < '0' || t[i] > '9') return false;
    // The digits were checked above, so both numbers stay within 0 to 99 before the range test.
    int month = (t[5] - '0') * 10 + (t[6] - '0');
    int day = (t[8] - '0') * 10 + (t[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool startsNewDay(std::string_view stored, std::string_view today) {
    if (!isDayText(stored)) return true;
    // Fixed-width digits: the text order is the calendar order.
    return today > stored;
}

}  // namespace lf
