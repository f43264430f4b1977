/*
 * Answers reads and writes of typed values held in an ordered map. Each typed read goes through
 * find: a missing key gives the caller's default, a matching type is returned as it is, and any
 * other type is passed to noteMismatch before a number is converted or the default returned. Reads
 * leave the stored value and its type alone.
 */
#include "platform/store/pref_table.hpp"

#include <cmath>
#include <limits>

#include "platform/os/log.hpp"

namespace lf {

// The pointer stays good until its key is erased or the table cleared; set on the same key changes
// the value behind it.
const PrefValue* PrefTable::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

std::int32_t PrefTable::getInt(std::string_view key, std::int32_t defaultValue) const {
    const PrefValue* v = find(key);
    if (!v) return defaultValue;
    if (auto* i = std::get_if<std::int32_t>(v)) return *i;
    noteMismatch(key, prefTypeOf(*v), PrefType::Int);
    if (auto* f = std::get_if<float>(v)) {
        // NaN fails both range tests below and would reach the cast, which is undefined for it.
        if (std::isnan(*f)) return defaultValue;
        // Compare in double: float(INT32_MAX) rounds up to 2^31, which is already out of range.
        double r = std::round(double(*f));
        // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3; a stored 3e9 is held at
        // 2147483647.
        if (r >= double(std::numeric_limits<std::int32_t>::max()))
            return std::numeric_limits<std::int32_t>::max();
        if (r <= double(std::numeric_limits<std::int32_t>::min()))
            return std::numeric_limits<std::int32_t>::min();
        return std::int32_t(r);
    }
    return defaultValue;
}

float PrefTable::getFloat(std::string_view key, float defaultValue) const {
    const PrefValue* v = find(key);
    if (!v) return defaultValue;
    if (auto* f = std::get_if<float>(v)) return *f;
    noteMismatch(key, prefTypeOf(*v), PrefType::Float);
    // Above 2^24 neighbours can merge: 16777217 reads as 16777216.
    if (auto* i = std::get_if<std::int32_t>(v)) return float(*i);
    return defaultValue;
}

std::string PrefTable::getString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* v = find(key);
    if (!v) return std::string(defaultValue);
    if (auto* s = std::get_if<std::string>(v)) return *s;
    noteMismatch(key, prefTypeOf(*v), PrefType::String);
    return std::string(defaultValue);
}

void PrefTable::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end())
        values_.emplace(std::string(key), std::move(value));
    else
        it->second = std::move(value);
}

bool PrefTable::erase(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    values_.erase(it);
    return true;
}

std::vector<PrefEntry> PrefTable::entries() const {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

void PrefTable::noteMismatch(std::string_view key, PrefType stored, PrefType asked) const {
    if (!log_ || mismatchLogged_.count(key)) return;
    mismatchLogged_.emplace(key);
    std::string line = "store: key ";
    line += key;
    line += " holds ";
    line += prefTypeName(stored);
    line += " but was read as ";
    line += prefTypeName(asked);
    log_->info(line);
}

}  // namespace lf
