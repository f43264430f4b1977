// A custom difficulty preset: its name and the editor's 59 working values, the table that
// says for each value its JSON key, store key, type, reset value, accepted range, input and
// display form, and the record's JSON text (60 keys in table order, no white space).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lf {

class PrefStore;

// Which control edits a value: the two toggle groups or one of the seven input lists.
enum class CustomList { SceneTime, GameSpeed, Other, Enemy, Zombie, Witch, Ghost, Stone, Bride };
// How a value's label shows it.
enum class CustomShown {
    Toggle,        // no label: the toggle of that index is on
    EverySeconds,  // "每" N "秒生成"
    Percent,       // value x 100, whole, "%"
    Whole,         // rounded to a whole number
    OneDecimal,    // one decimal
    Count,         // plain integer
    AtSecond,      // "第" N "秒"
};

struct CustomField {
    std::string name;      // field and JSON key, e.g. "witchGrowSpeed"
    std::string storeKey;  // e.g. "Z_WitchGrowSpeed"
    bool isInt = false;
    float reset = 0.f;  // also the default when the key is absent and the editor's start value
    float min = 0.f;
    bool minExclusive = false;  // base health must be above 0
    float max = 0.f;            // what a stored record or working value may hold
    float inputMax = 0.f;       // what the editor takes typed in (the run plays no more)
    CustomList list = CustomList::Other;
    int index = 0;  // position in its list
    CustomShown shown = CustomShown::Whole;
};

constexpr int kCustomValueCount = 59;

// The 59 values in record order (sceneTime first, brideGeneratingNode last).
std::span<const CustomField> customFields();
// The field at (list, index), or null.
const CustomField* customField(CustomList list, int index);
int customFieldIndex(std::string_view name);  // -1 when unknown

// Whether v may be stored in the field (range, whole number for ints).
bool customAccepts(const CustomField& f, float v);
// Typed-in text to a value: refused (nullopt) when it does not parse as the field's type,
// is not finite, is too long or lies outside the range (up to the input's own maximum).
std::optional<float> parseCustomInput(const CustomField& f, std::string_view text);
// The label text of a value.
std::string customShownText(const CustomField& f, float v);
// Writes v to the field's working key, as a whole number for an int field; nothing when the
// key is not in the key table under the field's type.
void writeCustomValue(PrefStore& store, const CustomField& f, float v);

struct CustomDate {
    std::string gameModeName;
    std::array<float, kCustomValueCount> values{};  // ints are held exactly (all below 2^24)

    static CustomDate resetValues();
    float value(std::string_view name) const;

    std::string toJson() const;
    // Reads a stored text. Refused (nullopt, with why) when it is not one JSON object, is
    // too long or too deep, or holds a value of the wrong kind (text for a number, a number
    // for the name). A missing value or one the editor would refuse takes its reset value;
    // unknown keys are ignored; the name is taken as stored (see cleanName).
    static std::optional<CustomDate> fromJson(std::string_view text, std::string* why = nullptr);

    // The working values: every Z_ key written from this record, in table order; and the
    // record taken from the keys (absent keys and values the editor refuses read as reset).
    void writeWorking(PrefStore& store) const;
    static CustomDate fromWorking(const PrefStore& store);
    static void resetWorking(PrefStore& store);
};

// A preset name as it is kept: surrounding spaces trimmed, at most the cap in characters,
// "模式N" (N = slot + 1) when nothing is left.
std::string cleanPresetName(std::string_view name, int slot);

}  // namespace lf
