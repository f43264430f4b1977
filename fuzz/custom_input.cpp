// What a player types into the custom editor: the first byte picks one of its number inputs
// or the naming panel's, the rest is the text. A value taken lies in its field's range, is the
// number the C library reads from the same text, and reads back the same from the text the
// game writes for it; its label is short. A name is kept short, never blank, and as it is
// when kept again (the preset target reads names back from saved records).

#include <bit>
#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/values/difficulty_values.hpp"
#include "fuzz_check.hpp"
#include "progression/custom_date.hpp"

using lf::fuzz::require;

namespace {

// The fields behind an input field (the two toggle groups take no typed text).
std::vector<const lf::CustomField*> typedFields() {
    std::vector<const lf::CustomField*> out;
    for (const lf::CustomField& f : lf::customFields())
        if (f.list != lf::CustomList::SceneTime && f.list != lf::CustomList::GameSpeed)
            out.push_back(&f);
    return out;
}

bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Characters of valid UTF-8 text, or -1 when it is not valid (what a text input cannot give).
int utf8Chars(std::string_view s) {
    int chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t len = c < 0x80         ? 1
                                : (c >> 5) == 6  ? 2
                                : (c >> 4) == 14 ? 3
                                : (c >> 3) == 30 ? 4
                                                 : 0;
        if (len == 0 || i + len > s.size()) return -1;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return -1;
        i += len;
    }
    return chars;
}

void checkName(const std::string& typed, int slot) {
    const std::string kept = lf::cleanPresetName(typed, slot);
    require(!kept.empty(), "a kept name is never blank");
    require(lf::cleanPresetName(kept, slot) == kept, "a kept name is kept as it is");
    if (utf8Chars(typed) < 0) return;
    require(utf8Chars(kept) >= 0 && utf8Chars(kept) <= lf::difficulty_values::kMaxNameChars,
            "a kept name is whole characters, no more than the cap");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<const lf::CustomField*> fields = typedFields();
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // One more choice than there are number inputs: the naming panel.
    const std::size_t choice = data[0] % (fields.size() + 1);
    if (choice == fields.size()) {
        checkName(text, data[0] % 3);
        return 0;
    }
    const lf::CustomField& f = *fields[choice];

    auto v = lf::parseCustomInput(f, text);
    if (!v) return 0;
    require(lf::customAccepts(f, *v), "a value taken is one the field accepts");
    require(text.size() <= std::size_t(lf::difficulty_values::kMaxNumberText),
            "a text taken is not over the length cap");

    // The same text through the C library, which reads more forms: those both read agree.
    char* end = nullptr;
    errno = 0;
    if (f.isInt) {
        long long i = std::strtoll(text.c_str(), &end, 10);
        require(end == text.c_str() + text.size() && errno == 0 && float(i) == *v,
                "an integer taken is the number its text says");
    } else {
        float x = std::strtof(text.c_str(), &end);
        require(end == text.c_str() + text.size() && same(x, *v),
                "a number taken is the number its text says");
    }

    // The shortest text of the value, as a preset or a label would hold it, is taken again.
    char buf[32];
    auto [last, ec] = f.isInt ? std::to_chars(buf, buf + sizeof buf, std::int32_t(*v))
                              : std::to_chars(buf, buf + sizeof buf, *v);
    require(ec == std::errc(), "the value prints");
    auto again = lf::parseCustomInput(f, std::string_view(buf, std::size_t(last - buf)));
    require(again && same(*again, *v), "the printed value is taken back as the same value");

    const std::string shown = lf::customShownText(f, *v);
    require(!shown.empty() && shown.size() < 48, "the label shows the value in a few characters");
    return 0;
}
