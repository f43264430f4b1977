// Where the time from launch to the first frame goes: the loop's phases in the order they
// ran, the parts measured inside them (the sound bank, the sprites, the fonts), and the
// moments that matter to a player (the first frame, the start bar full), as lines to print.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class Log;

class StartupTimeline {
public:
    using Clock = std::chrono::steady_clock;

    // Times count from the process's start as the system recorded it (Linux, 10 ms steps),
    // else from here. With a log, each moment prints its line as it happens.
    explicit StartupTimeline(Log* printTo = nullptr);

    // Ends the phase that ran since the previous phase (or the launch) under this name.
    void phase(std::string_view name);
    // Time spent inside the current phase on something named; the note says how (for
    // instance "cached" or "made").
    void part(std::string_view name, double ms, std::string_view note = {});
    // A moment the player sees: recorded once per name (later calls are ignored) and
    // printed with everything measured so far.
    void moment(std::string_view name);

    double msSinceLaunch() const;
    // When the moment happened (ms since launch), or a negative value if it has not.
    double momentMs(std::string_view name) const;
    // Time spent in a part so far (summed over phases), 0 when none was recorded.
    double partMs(std::string_view name) const;
    // "first frame 245 ms after launch: before main 12, video 20, ..., [sound bank 3 cached]"
    std::string line(std::string_view moment) const;

private:
    struct Entry {
        std::string name;
        double ms;  // length of a phase or a part; time since launch of a moment
        std::string note;
        enum Kind { Phase, Part, Moment } kind;
    };
    Clock::time_point origin_;
    Clock::time_point lastPhase_;
    std::vector<Entry> entries_;
    Log* printTo_;
};

}  // namespace lf
