// The in-memory table behind both stores: typed values by key and the one answer to a read
// with the wrong type (documented on PrefStore).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/pref_value.hpp"

namespace lf {

class Log;

class PrefTable {
public:
    explicit PrefTable(Log* log = nullptr) : log_(log) {}

    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    float getFloat(std::string_view key, float defaultValue) const;
    std::string getString(std::string_view key, std::string_view defaultValue) const;
    bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
    const PrefValue* find(std::string_view key) const;

    void set(std::string_view key, PrefValue value);
    bool erase(std::string_view key);
    void clear() { values_.clear(); }
    std::vector<PrefEntry> entries() const;
    std::size_t size() const { return values_.size(); }

private:
    void noteMismatch(std::string_view key, PrefType stored, PrefType asked) const;

    Log* log_;
    std::map<std::string, PrefValue, std::less<>> values_;
    mutable std::set<std::string, std::less<>> mismatchLogged_;  // one line per key
};

}  // namespace lf
