/*
 * Keeps a bounded list of lines in memory, echoing each to stderr if asked; errors are prefixed
 * and take the same path.
 */
#include "platform/os/log.hpp"

#include <cstdio>

namespace lf {

namespace {
constexpr std::size_t kMaxLines = 2000;
}

void Log::info(std::string_view line) {
    if (echo_) std::fprintf(stderr, "lingfu: %.*s\n", int(line.size()), line.data());
    // Dropping 1000 old lines at once keeps the costly shift rare.
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
    lines_.emplace_back(line);
}

void Log::error(std::string_view line) {
    std::string l = "error: ";
    l += line;
    info(l);
}

bool Log::contains(std::string_view fragment) const {
    for (auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace lf
