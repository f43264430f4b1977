// What the game checks of a save's values beyond SQLite's own checks (the copper balance
// against its checksum): handed to the SQLite store, which asks it of the file it opens and
// of each backup copy before putting one in the save's place.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lf {

class PrefStore;

enum class SaveValues {
    Sound,        // the values serve
    Damaged,      // a value the game needs cannot be read: a backup copy is the better save
    Unconfirmed,  // readable, but not confirmed (an edited balance): kept, never preferred
};

// values: the save's values as read; unreadable: the keys whose stored cell did not hold a
// value of their type (read as 0 or empty).
using SaveValuesCheck =
    std::function<SaveValues(const PrefStore& values, const std::vector<std::string>& unreadable)>;

}  // namespace lf
