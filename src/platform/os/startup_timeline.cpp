#include "platform/os/startup_timeline.hpp"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/os/log.hpp"

namespace lf {

namespace {

// How long ago the system started this process, from /proc/self/stat's start time (clock
// ticks since boot) against the boot clock; 0 where that cannot be read. Covers what runs
// before main: loading the program and its libraries.
double msSinceProcessStart() {
#if defined(__linux__)
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // Fields 3 to 22 follow the name; the start time is field 22.
    for (int i = 3; i <= 22; ++i)
        if (!(fields >> field)) return 0.0;
    char* end = nullptr;
    unsigned long long ticks = std::strtoull(field.c_str(), &end, 10);
    if (!end || *end) return 0.0;
    timespec boot{};
    if (clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return 0.0;
    double nowMs = double(boot.tv_sec) * 1000.0 + double(boot.tv_nsec) / 1e6;
    double startMs = double(ticks) * 1000.0 / 100.0;  // USER_HZ is 100 on Linux
    double ago = nowMs - startMs;
    return ago > 0.0 && ago < 60'000.0 ? ago : 0.0;
#else
    return 0.0;
#endif
}

std::string format(double ms) {
    char b[32];
    std::snprintf(b, sizeof b, ms < 10.0 ? "%.1f" : "%.0f", ms);
    return b;
}

}  // namespace

StartupTimeline::StartupTimeline(Log* printTo) : printTo_(printTo) {
    auto now = Clock::now();
    double before = msSinceProcessStart();
    origin_ = now - std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double, std::milli>(before));
    lastPhase_ = origin_;
    if (before > 0.0) {
        entries_.push_back({"before the loop", before, {}, Entry::Phase});
        lastPhase_ = now;
    }
}

void StartupTimeline::phase(std::string_view name) {
    auto now = Clock::now();
    entries_.push_back({std::string(name),
                        std::chrono::duration<double, std::milli>(now - lastPhase_).count(),
                        {},
                        Entry::Phase});
    lastPhase_ = now;
}

void StartupTimeline::part(std::string_view name, double ms, std::string_view note) {
    entries_.push_back({std::string(name), ms, std::string(note), Entry::Part});
}

void StartupTimeline::moment(std::string_view name) {
    if (momentMs(name) >= 0.0) return;
    entries_.push_back({std::string(name), msSinceLaunch(), {}, Entry::Moment});
    if (printTo_) printTo_->info("startup: " + line(name));
}

double StartupTimeline::msSinceLaunch() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - origin_).count();
}

double StartupTimeline::momentMs(std::string_view name) const {
    for (const Entry& e : entries_)
        if (e.kind == Entry::Moment && e.name == name) return e.ms;
    return -1.0;
}

double StartupTimeline::partMs(std::string_view name) const {
    double sum = 0.0;
    for (const Entry& e : entries_)
        if (e.kind == Entry::Part && e.name == name) sum += e.ms;
    return sum;
}

std::string StartupTimeline::line(std::string_view moment) const {
    double at = momentMs(moment);
    std::string out(moment);
    out += ' ';
    out += at >= 0.0 ? format(at) : format(msSinceLaunch());
    out += " ms after launch:";
    // Each phase, then in brackets the parts measured while it ran (recorded before it ended).
    std::string parts;
    bool first = true;
    for (const Entry& e : entries_) {
        if (e.kind == Entry::Part) {
            parts += parts.empty() ? " [" : ", ";
            parts += e.name + ' ' + format(e.ms);
            if (!e.note.empty()) parts += ' ' + e.note;
        } else if (e.kind == Entry::Phase) {
            out += first ? " " : ", ";
            out += e.name + ' ' + format(e.ms);
            if (!parts.empty()) out += parts + ']';
            parts.clear();
            first = false;
        } else if (e.name == moment) {
            break;
        }
    }
    return out;
}

}  // namespace lf
