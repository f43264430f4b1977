// The typed values a PrefStore keeps: a 32-bit integer, a single-precision float or a
// UTF-8 string, and the key with its value as the store lists them.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lf {

// The numbers are also what the SQLite store writes in its type column: never renumber.
enum class PrefType : int { Int = 1, Float = 2, String = 3 };

using PrefValue = std::variant<std::int32_t, float, std::string>;

inline PrefType prefTypeOf(const PrefValue& v) {
    return static_cast<PrefType>(v.index() + 1);
}

const char* prefTypeName(PrefType type);  // "int", "float", "string"

struct PrefEntry {
    std::string key;
    PrefValue value;
};

// Changes to make durable as one (PrefStore::applyBatch): the deletes first, then the writes.
struct PrefBatch {
    std::vector<std::string> deletes;
    std::vector<PrefEntry> writes;
};

}  // namespace lf
