// A store that holds a few keys at values of its own in front of another store: reads and
// writes of a pinned key stay in memory and never reach the store behind, every other key
// passes through. Developer tools use it to change a setting for one run only (the
// autopilot's role) without touching the player's saved data.
#pragma once

#include <set>
#include <string>

#include "platform/store/memory_pref_store.hpp"

namespace lf {

class PinnedPrefStore : public PrefStore {
public:
    explicit PinnedPrefStore(PrefStore& behind, Log* log = nullptr);

    // Holds `key` at `value` (an int) from now on.
    void pinInt(std::string_view key, std::int32_t value);
    bool pinned(std::string_view key) const;

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float getFloat(std::string_view key, float defaultValue = 0) const override;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const override;
    bool hasKey(std::string_view key) const override;
    const PrefValue* find(std::string_view key) const override;

    bool setInt(std::string_view key, std::int32_t value) override;
    bool setFloat(std::string_view key, float value) override;
    bool setString(std::string_view key, std::string_view value) override;
    bool deleteKey(std::string_view key) override;
    // Clears the store behind; the pins stay.
    bool deleteAll() override;
    bool flush() override { return behind_.flush(); }
    // The store behind's entries with the pinned ones in their place, in byte order of keys.
    std::vector<PrefEntry> entries() const override;

private:
    PrefStore& behind_;
    MemoryPrefStore pins_;
    std::set<std::string, std::less<>> names_;
};

}  // namespace lf
