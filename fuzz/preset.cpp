// A stored custom preset's text, as the editor reads it back from the store: any bytes are
// either refused with a reason or give a record whose every value the editor accepts, whose
// name is kept as the editor keeps names, which reads back the same once written, and which
// comes back the same through the editor's working values.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/values/difficulty_values.hpp"
#include "fuzz_check.hpp"
#include "platform/json/json_object.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "progression/custom_date.hpp"

using lf::fuzz::require;

namespace {

bool sameValues(const lf::CustomDate& a, const lf::CustomDate& b) {
    for (std::size_t i = 0; i < a.values.size(); ++i)
        if (std::bit_cast<std::uint32_t>(a.values[i]) != std::bit_cast<std::uint32_t>(b.values[i]))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::string why;
    auto record = lf::CustomDate::fromJson(text, &why);
    if (!record) {
        require(!why.empty(), "a refused preset says why");
        return 0;
    }
    const auto fields = lf::customFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        require(lf::customAccepts(fields[i], record->values[i]),
                "every value read is one the editor accepts");

    // The slot the text was stored in does not matter to the name's rules; any will do.
    const int slot = int(size % 3);
    std::string name = lf::cleanPresetName(record->gameModeName, slot);
    require(!name.empty(), "a kept name is never blank");
    require(lf::cleanPresetName(name, slot) == name, "a kept name is kept as it is");
    record->gameModeName = name;

    // What the editor writes back is read back the same, and written the same again.
    const std::string json = record->toJson();
    auto again = lf::CustomDate::fromJson(json, &why);
    require(again.has_value(), "a written preset reads back");
    require(again->gameModeName == record->gameModeName, "the name reads back");
    require(sameValues(*again, *record), "the values read back bit for bit");
    require(again->toJson() == json, "a preset read back is written the same");

    // Choosing the preset writes it into the editor's working values; saving them again
    // gives the same preset.
    lf::MemoryPrefStore store;
    record->writeWorking(store);
    lf::CustomDate saved = lf::CustomDate::fromWorking(store);
    require(sameValues(saved, *record), "a preset chosen and saved again keeps its values");

    // The JSON layer alone: any object it reads, it writes as text it reads again.
    lf::JsonLimits limits;
    limits.maxBytes = std::size_t(lf::difficulty_values::kMaxPresetBytes);
    limits.maxDepth = lf::difficulty_values::kMaxPresetDepth;
    auto object = lf::JsonObject::parse(text, nullptr, limits);
    require(object.has_value(), "the preset's text is one JSON object");
    const std::string dumped = object->dump();
    auto reread = lf::JsonObject::parse(dumped);  // numbers may print longer than typed
    require(reread.has_value() && reread->dump() == dumped, "a dumped object reads back");
    return 0;
}
