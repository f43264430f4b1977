/*
 * Writes a date as fixed-width text and reads the first ten characters of such a text back as a
 * number that sorts by day.
 */
#include "shell/day_text.hpp"

#include <cstdio>

#include "platform/os/os.hpp"

namespace lf {

std::string dayText(const LocalDate& now) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d 00:00:00", now.year, now.month, now.day);
    return buf;
}

std::optional<int> dayNumber(std::string_view text) {
    int y = 0, m = 0, d = 0;
    // Checked first, so the fixed positions below stay in range; whatever follows the tenth
    // character is ignored.
    if (text.size() < 10) return std::nullopt;
    for (std::size_t i : {4u, 7u})
        if (text[i] != '-') return std::nullopt;
    auto digits = [&](std::size_t at, std::size_t n, int& out) {
        out = 0;
        for (std::size_t i = at; i < at + n; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    if (!digits(0, 4, y) || !digits(5, 2, m) || !digits(8, 2, d)) return std::nullopt;
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    // 2026-12-24 gives 20261224, above 20261130 for the last day of November.
    return y * 10000 + m * 100 + d;
}

}  // namespace lf
