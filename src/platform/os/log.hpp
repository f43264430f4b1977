// The debug log: short lines for developers (the game's refusals, store recovery, errors).
// Window and headless runs write to stderr; tests keep the lines to read them back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Log {
public:
    explicit Log(bool echoToStderr = true) : echo_(echoToStderr) {}
    void info(std::string_view line);
    void error(std::string_view line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    bool echo_;
    std::vector<std::string> lines_;  // the last kMaxLines lines
};

}  // namespace lf
