// The game's one way to read and write its saved data: every read names a key of the table
// (saved_keys.hpp) and gets a value the game can use; every write names a key of the table
// with a value of the key's own type.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "services/saved_keys.hpp"

namespace lf {

class Log;
class PrefStore;
class SaveNotes;
struct Services;

// What a key of the table may be written with: a 32-bit whole number, a float or text, each
// only under a key of its own type.
template <class V>
concept SavedValue = std::same_as<V, std::int32_t> || std::same_as<V, float> ||
    std::is_convertible_v<const V&, std::string_view>;

template <class V>
consteval PrefType savedTypeOf() {
    if constexpr (std::same_as<V, std::int32_t>)
        return PrefType::Int;
    else if constexpr (std::same_as<V, float>)
        return PrefType::Float;
    else
        return PrefType::String;
}

// The key a value of type V is written under: an IntKey for a std::int32_t, and so on.
template <class V>
using SavedKeyFor = SavedKeyOf<savedTypeOf<V>()>;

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

    // Writes value under key, as the store's own write of that type does (false when it could
    // not be made durable; it still holds in memory). A key missing from the table, or a value
    // of another type than the key's (a float for an int key, a 64-bit count), does not
    // compile. The value is written as it is: one the key cannot hold reads as the key's
    // default, as any unusable stored value does.
    template <SavedValue V>
    static bool set(PrefStore& store, SavedKeyFor<V> key, const V& value) {
        if constexpr (std::same_as<V, std::int32_t>)
            return setInt(store, key, value);
        else if constexpr (std::same_as<V, float>)
            return setFloat(store, key, value);
        else
            return setString(store, key, std::string_view(value));
    }
    // Removes key (a key of the table or a retired one).
    static bool remove(PrefStore& store, RemovableKey key);

private:
    static bool setInt(PrefStore& store, IntKey key, std::int32_t value);
    static bool setFloat(PrefStore& store, FloatKey key, float value);
    static bool setString(PrefStore& store, StringKey key, std::string_view value);

    void report(const SavedKey& key, const PrefValue& v) const;

    const PrefStore* store_;
    Log* log_;
    SaveNotes* notes_;
};

// Writes and removals made durable as one commit (PrefStore::applyBatch: after a killed
// process all of them hold or none does), each naming its key as SavedData::set does. The
// removals go first, then the writes in the order they were added. Through the game's store a
// batch that writes or removes the copper balance carries its checksum in the same commit.
// A purchase writes its price and its goods in one batch, so copper is never paid for nothing.
class SavedBatch {
public:
    template <SavedValue V>
    SavedBatch& set(SavedKeyFor<V> key, const V& value) {
        if constexpr (savedTypeOf<V>() == PrefType::String)
            batch_.writes.push_back(
                {std::string(key.spec().name), std::string(std::string_view(value))});
        else
            batch_.writes.push_back({std::string(key.spec().name), value});
        return *this;
    }
    SavedBatch& remove(RemovableKey key) {
        batch_.deletes.emplace_back(key.name());
        return *this;
    }
    // False when the changes could not be made durable (they still hold in memory).
    bool commit(PrefStore& store) const;

private:
    PrefBatch batch_;
};

}  // namespace lf
