// What the saved data has to tell besides its values: lines for the player about the save
// file, each shown once by whichever screen takes it first, and which keys have already been
// reported for holding a value the game cannot use (one log line per key).
#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

class SaveNotes {
public:
    // Queues a line for the player; onPost (headless runs print there) hears it at once.
    void post(std::string line);
    // The oldest line no screen has shown yet, now counted as shown; empty when none is left.
    std::string take();
    bool hasUnshown() const { return shown_ < lines_.size(); }
    const std::vector<std::string>& lines() const { return lines_; }

    // True the first time it is asked about a key.
    bool firstReport(std::string_view key);

    std::function<void(const std::string&)> onPost;

private:
    std::vector<std::string> lines_;
    std::size_t shown_ = 0;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace lf
