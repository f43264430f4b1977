/*
 * Puts a check between the stored values and the game: a read looks the key's name up in the
 * store, tests what it finds against the key's row in the table, and converts it only after it has
 * passed. A refused value goes to the log through one shared report, and the caller gets the row's
 * default, except from findInt, which returns nothing so that its caller can tell the two cases
 * apart. Writes, removals and batches go straight to the store without a range check, so a bad
 * value shows up at the next read.
 */
#include "services/saved_data.hpp"

#include <cmath>
#include <cstdio>

#include "platform/os/log.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_notes.hpp"

namespace lf {

namespace {

// The number a stored value stands for under a number key; nothing for text, a value that
// is not finite, or a fraction under an int key.
std::optional<double> numberOf(const SavedKey& key, const PrefValue& v) {
    if (auto* i = std::get_if<std::int32_t>(&v)) return double(*i);
    if (auto* f = std::get_if<float>(&v)) {
        if (!std::isfinite(*f)) return std::nullopt;
        // A whole float such as 3.0 passes under an int key, while 2.5 is refused rather than
        // rounded.
        if (key.type == PrefType::Int && std::trunc(*f) != *f) return std::nullopt;
        return double(*f);
    }
    return std::nullopt;
}

std::string describe(const PrefValue& v) {
    char buf[48];
    if (auto* i = std::get_if<std::int32_t>(&v))
        std::snprintf(buf, sizeof buf, "int %d", *i);
    else if (auto* f = std::get_if<float>(&v))
        std::snprintf(buf, sizeof buf, "float %.9g", double(*f));
    else
        std::snprintf(buf, sizeof buf, "a string");
    return buf;
}

std::string number(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", d);
    return buf;
}

}  // namespace

SavedData::SavedData(const Services& services)
    : SavedData(services.store, services.log, services.saveNotes) {}

bool SavedData::usable(const SavedKey& key, const PrefValue& v) {
    if (key.type == PrefType::String) return std::holds_alternative<std::string>(v);
    std::optional<double> x = numberOf(key, v);
    if (!x) return false;
    // Tested ahead of the range because the marker lies outside it: Treasure runs from 0 to 4, yet
    // 999 is accepted.
    if (key.hasExtra && *x == key.extra) return true;
    // A float bound allows for the rounding of sums in single precision: a talent bought five
    // times holds five float additions of its increment, which may pass the exact bound.
    double slack = key.type == PrefType::Float ? 1e-6 * std::fmax(1.0, std::fabs(key.max)) : 0.0;
    // For a float key with max 0.15 the slack is 1e-6, so 0.1500005 passes and 0.16 does not; int
    // keys get no slack.
    return *x >= key.min - slack && *x <= key.max + slack;
}

void SavedData::report(const SavedKey& key, const PrefValue& v) const {
    // The log is tested first, so without one the key's first report is not used up.
    if (!log_ || (notes_ && !notes_->firstReport(key.name))) return;
    std::string line = "saved data: ";
    line += key.name;
    line += " holds " + describe(v) + ", which it cannot hold (";
    line += prefTypeName(key.type);
    if (key.type != PrefType::String) line += " from " + number(key.min) + " to " + number(key.max);
    if (key.hasExtra) line += " or " + number(key.extra);
    line += "); reading ";
    line += key.type == PrefType::String ? "\"\"" : number(key.fallback);
    line += " instead and leaving the file as it is";
    log_->info(line);
}

std::optional<std::int32_t> SavedData::findInt(IntKey key) const {
    const SavedKey& k = key.spec();
    const PrefValue* v = store_ ? store_->find(k.name) : nullptr;
    if (!v) return std::int32_t(k.fallback);
    if (!usable(k, *v)) {
        report(k, *v);
        return std::nullopt;
    }
    // The cast cannot overflow: usable has already held the number to bounds that were themselves
    // 32-bit integers.
    return std::int32_t(*numberOf(k, *v));
}

std::int32_t SavedData::getInt(IntKey key) const {
    return findInt(key).value_or(std::int32_t(key.spec().fallback));
}

float SavedData::getFloat(FloatKey key) const {
    const SavedKey& k = key.spec();
    const PrefValue* v = store_ ? store_->find(k.name) : nullptr;
    if (!v) return float(k.fallback);
    if (!usable(k, *v)) {
        report(k, *v);
        return float(k.fallback);
    }
    // Returned unclamped, so a caller may see a value above the key's max by up to the slack.
    if (auto* f = std::get_if<float>(v)) return *f;
    return float(std::get<std::int32_t>(*v));
}

std::string SavedData::getString(StringKey key) const {
    const SavedKey& k = key.spec();
    const PrefValue* v = store_ ? store_->find(k.name) : nullptr;
    if (!v) return {};
    if (!usable(k, *v)) {
        report(k, *v);
        return {};
    }
    return std::get<std::string>(*v);
}

bool SavedData::has(AnySavedKey key) const {
    // Tells presence only: a key holding an unusable value counts as present.
    return store_ && store_->find(key.spec().name) != nullptr;
}

bool SavedData::setInt(PrefStore& store, IntKey key, std::int32_t value) {
    return store.setInt(key.spec().name, value);
}

bool SavedData::setFloat(PrefStore& store, FloatKey key, float value) {
    return store.setFloat(key.spec().name, value);
}

bool SavedData::setString(PrefStore& store, StringKey key, std::string_view value) {
    return store.setString(key.spec().name, value);
}

bool SavedData::remove(PrefStore& store, RemovableKey key) {
    return store.deleteKey(key.name());
}

bool SavedBatch::commit(PrefStore& store) const {
    // The batch keeps its contents after the commit, so committing it again applies the same
    // changes again.
    return store.applyBatch(batch_);
}

}  // namespace lf
