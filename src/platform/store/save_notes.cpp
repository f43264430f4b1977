/*
 * Lines stay in lines_ after being taken; shown_ only moves forward and marks the first one not
 * yet handed out.
 */
#include "platform/store/save_notes.hpp"

namespace lf {

void SaveNotes::post(std::string line) {
    lines_.push_back(std::move(line));
    if (onPost) onPost(lines_.back());
}

std::string SaveNotes::take() {
    if (shown_ >= lines_.size()) return {};
    return lines_[shown_++];
}

bool SaveNotes::firstReport(std::string_view key) {
    if (reported_.count(key)) return false;
    reported_.emplace(key);
    return true;
}

}  // namespace lf
