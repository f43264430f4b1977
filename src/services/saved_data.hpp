// The game's one way to read its saved data: every read names a key of the table
// (saved_keys.hpp) and gets a value the game can use.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/saved_keys.hpp"

namespace lf {

class Log;
class PrefStore;
class SaveNotes;
struct Services;

// A stored value that is not finite, lies outside the key's range or has the wrong type
// (text for a number, a number for text, a fraction for a whole number) reads as the key's
// default, and its key is logged once (once per SaveNotes, else at every such read). Nothing
// is written back: the player's file keeps what it holds. A whole number stored as float
// under an int key, or an int under a float key, counts as that number. Without a store
// every read gives the default.
class SavedData {
public:
    explicit SavedData(const Services& services);
    SavedData(const PrefStore* store, Log* log, SaveNotes* notes = nullptr)
        : store_(store), log_(log), notes_(notes) {}

    std::int32_t getInt(IntKey key) const;
    float getFloat(FloatKey key) const;
    std::string getString(StringKey key) const;
    bool has(AnySavedKey key) const;

    // For rules that treat an unusable value apart from an absent one: the stored value or,
    // when absent, the default; nothing when the value is unusable (logged as above).
    std::optional<std::int32_t> findInt(IntKey key) const;

    // Whether v is a value key may hold (the check every read makes).
    static bool usable(const SavedKey& key, const PrefValue& v);

private:
    void report(const SavedKey& key, const PrefValue& v) const;

    const PrefStore* store_;
    Log* log_;
    SaveNotes* notes_;
};

}  // namespace lf
