// The persistent key-value store of the game's settings and progress: typed values under
// case-sensitive keys, a default at every read, writes visible to the next read at once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/pref_value.hpp"

namespace lf {

// A key keeps the type it was last written with. A read with another type than that one
// never fails and never changes what is stored; it answers:
//   - int read as float: the integer converted to float;
//   - float read as int: the float rounded to the nearest integer (halves away from zero),
//     clamped to the int32 range; NaN gives the default;
//   - a number read as string, or a string read as a number: the default, as if absent.
// Converting between the two number types keeps a player's count when one caller gets the
// type wrong (a later write of the converted value keeps the amount); text and numbers have
// no conversion worth trusting. The first such read of a key logs a debug line.
//
// Writes return false when the value could not be made durable (disk full, read-only file):
// the value still holds in memory for this session, and the next write or flush() retries it.
class PrefStore {
public:
    virtual ~PrefStore() = default;

    virtual std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string getString(std::string_view key,
                                  std::string_view defaultValue = {}) const = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    // The stored value as it is, with its type; null when absent. Valid until the next write.
    virtual const PrefValue* find(std::string_view key) const = 0;

    virtual bool setInt(std::string_view key, std::int32_t value) = 0;
    virtual bool setFloat(std::string_view key, float value) = 0;
    virtual bool setString(std::string_view key, std::string_view value) = 0;
    virtual bool deleteKey(std::string_view key) = 0;
    virtual bool deleteAll() = 0;

    // Deletes and writes made durable as one: after the process is killed at any moment either
    // all of them hold or none does (a migration that refunds and marks itself done in one go).
    // This default applies them one by one, which is all a store without a disk needs.
    virtual bool applyBatch(const PrefBatch& batch);
    // Several writes made durable as one (a reward paid and marked paid in one go).
    bool setMany(const std::vector<PrefEntry>& writes) { return applyBatch({{}, writes}); }

    // Makes everything written so far durable (retrying writes that failed) and tidies the
    // backing file; false while something is still only in memory.
    virtual bool flush() = 0;

    // Every key with its type and value, in byte order of the keys.
    virtual std::vector<PrefEntry> entries() const = 0;
};

}  // namespace lf
