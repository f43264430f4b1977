/*
 * Builds one table of custom difficulty fields and drives typed input, label texts, JSON and the
 * working keys from it. A CustomDate holds plain floats in which values[i] belongs to row i of the
 * table, so conversions walk both in step. Values read from JSON or the store must pass
 * customAccepts or the reset value stays, while typed text goes through parseCustomInput, which
 * applies the input maximum as well.
 */
#include "progression/custom_date.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/values/difficulty_values.hpp"
#include "core/enemy_kinds.hpp"
#include "platform/json/json_array.hpp"
#include "platform/json/json_object.hpp"
#include "platform/os/number_parse.hpp"
#include "platform/store/pref_store.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace dv = difficulty_values;

namespace {

// A kind's ten values in the record, named after the kind (zombieBaseHealth,
// Z_ZombieBaseHealth), in the record's order of kinds.
struct Kind {
    EnemyKind kind;
    CustomList list;
};

// This order fixes where each kind's ten values lie in the record: zombie at 9 to 18, witch at 19
// to 28, and so on to bride at 49 to 58.
constexpr Kind kKinds[5] = {
    {EnemyKind::Zombie, CustomList::Zombie}, {EnemyKind::Witch, CustomList::Witch},
    {EnemyKind::Ghost, CustomList::Ghost},   {EnemyKind::Stone, CustomList::Stone},
    {EnemyKind::Bride, CustomList::Bride},
};
// Positions carry meaning in makeFields: index 0 must be above its minimum, 8 is a count with its
// own input cap and 9 is shown as a second.
constexpr const char* kSuffixes[10] = {"BaseHealth", "BaseAttack",    "BaseSpeed", "BaseExp",
                                       "GrowHealth", "GrowAttack",    "GrowSpeed", "GrowExp",
                                       "Num",        "GeneratingNode"};

// Three single values, six enemy-wide ones and five kinds of ten make 59 rows. That must equal
// kCustomValueCount, because the values array is indexed by row; a new field needs both changed.
std::vector<CustomField> makeFields() {
    std::vector<CustomField> f;
    // Each value's type, reset (its default: the witch's base experience 50 and attack growth
    // 5 on screen, in the reset and in a saved preset alike) and range are its working key's
    // row of the key table.
    auto add = [&f](std::string name, std::string key, CustomList list, int index,
                    CustomShown shown) {
        const SavedKey* row = findSavedKey(key);
        // A key missing from the table is a programming error, so the program stops and names it
        // instead of running with a field that has no range.
        if (!row) {
            std::fprintf(stderr, "custom: %s is not a key of the table\n", key.c_str());
            std::abort();
        }
        CustomField c;
        c.name = std::move(name);
        c.storeKey = std::move(key);
        c.isInt = row->type == PrefType::Int;
        c.reset = float(row->fallback);
        c.min = float(row->min);
        c.max = float(row->max);
        c.inputMax = c.max;
        c.list = list;
        c.index = index;
        c.shown = shown;
        f.push_back(std::move(c));
    };
    add("sceneTime", "Z_SceneTime", CustomList::SceneTime, 0, CustomShown::Toggle);
    add("gameSpeed", "Z_GameSpeed", CustomList::GameSpeed, 0, CustomShown::Toggle);
    add("goodsGeneratingTime", "Z_GoodsGeneratingTime", CustomList::Other, 0,
        CustomShown::EverySeconds);
    const char* enemy[6] = {"Health", "Attack", "Defend", "Speed", "NightAttack", "GenerateSpeed"};
    for (int i = 0; i < 6; ++i) {
        // Index 2 is Defend, a flat amount shown whole; the other five are factors, so 1.5 is
        // shown as 150%.
        add(std::string("enemy") + enemy[i], std::string("Z_Enemy") + enemy[i], CustomList::Enemy,
            i, i == 2 ? CustomShown::Whole : CustomShown::Percent);
    }
    for (const Kind& k : kKinds) {
        const EnemyKindFields& kind = enemyKind(k.kind);
        const std::string field = kind.name;
        std::string key = field;
        // Works only for a lowercase ASCII first letter: zombie becomes Zombie, which gives
        // Z_ZombieBaseHealth for index 0.
        key[0] = char(key[0] - 'a' + 'A');  // the store keys' capital: Z_Zombie...
        for (int i = 0; i < 10; ++i) {
            CustomShown shown = i == 8   ? CustomShown::Count
                                : i == 9 ? CustomShown::AtSecond
                                         : CustomShown::OneDecimal;
            add(field + kSuffixes[i], "Z_" + key + kSuffixes[i], k.list, i, shown);
            if (i == 0) f.back().minExclusive = true;
            // Applies to the row add has just pushed. Only typed input is held to this count; max
            // stays as the key table has it, so a stored record may hold more.
            if (i == 8) f.back().inputMax = kind.runMaxCount;
        }
    }
    return f;
}

const std::vector<CustomField>& fields() {
    // Built on the first call and constant afterwards, so the pointers and spans handed out stay
    // valid until the program ends.
    static const std::vector<CustomField> f = makeFields();
    return f;
}

std::string whole(double v) {
    double r = std::round(v);
    // Negative zero compares equal to 0.0, so this replaces it: -0.3 rounds to -0 and would
    // otherwise print with its sign.
    if (r == 0.0) r = 0.0;  // never "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return buf;
}

}  // namespace

std::span<const CustomField> customFields() {
    return fields();
}

const CustomField* customField(CustomList list, int index) {
    for (const CustomField& f : fields())
        if (f.list == list && f.index == index) return &f;
    return nullptr;
}

int customFieldIndex(std::string_view name) {
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i].name == name) return int(i);
    return -1;
}

bool customAccepts(const CustomField& f, float v) {
    // Infinity and NaN go first, so the whole-number and range tests deal with finite values only.
    if (!std::isfinite(v)) return false;
    if (f.isInt && v != std::floor(v)) return false;
    // With minExclusive a value equal to min is refused; max itself is accepted either way.
    if (f.minExclusive ? !(v > f.min) : !(v >= f.min)) return false;
    return v <= f.max;
}

std::optional<float> parseCustomInput(const CustomField& f, std::string_view text) {
    if (text.size() > std::size_t(dv::kMaxNumberText)) return std::nullopt;
    float v = 0.f;
    if (f.isInt) {
        std::int32_t i = 0;
        if (!parseIntStrict(text, i)) return std::nullopt;
        // A float holds every whole number exactly only up to 2^24 = 16777216. Beyond that
        // 16777217 would turn into a neighbour, and the value kept would not be the one typed.
        if (i < -(1 << 24) || i > (1 << 24)) return std::nullopt;
        v = float(i);
    } else if (!parseFloatStrict(text, v)) {
        return std::nullopt;
    }
    if (!customAccepts(f, v) || v > f.inputMax) return std::nullopt;
    return v;
}

std::string customShownText(const CustomField& f, float v) {
    char buf[64];
    switch (f.shown) {
        case CustomShown::Toggle:
            return {};
        case CustomShown::EverySeconds:
            return "每" + whole(v) + "秒生成";
        case CustomShown::Percent:
            return whole(double(v) * 100.0) + "%";
        case CustomShown::Whole:
        case CustomShown::Count:
            return whole(v);
        case CustomShown::OneDecimal: {
            // Rounding before printing makes exact halves go up in size: 0.25 gives 2.5, then 3,
            // and shows as 0.3, where printf alone commonly gives 0.2.
            double r = std::round(double(v) * 10.0) / 10.0;  // halves away from zero
            if (r == 0.0) r = 0.0;
            std::snprintf(buf, sizeof buf, "%.1f", r);
            return buf;
        }
        case CustomShown::AtSecond:
            return "第" + whole(v) + "秒";
    }
    return {};
}

CustomDate CustomDate::resetValues() {
    CustomDate d;
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i) d.values[i] = f[i].reset;
    return d;
}

float CustomDate::value(std::string_view name) const {
    // An unknown name reads as 0, which a caller cannot tell from a stored 0.
    int i = customFieldIndex(name);
    return i < 0 ? 0.f : values[std::size_t(i)];
}

std::string CustomDate::toJson() const {
    JsonObject o;
    o.setString("gameModeName", gameModeName);
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i].isInt)
            o.setInt(f[i].name, std::int32_t(values[i]));
        else
            o.setFloat(f[i].name, values[i]);
    }
    return o.dump();
}

std::optional<CustomDate> CustomDate::fromJson(std::string_view text, std::string* why) {
    JsonLimits limits;
    // The size and depth limits are given to the parser, so an oversized text is refused as a
    // parse failure with its reason in why.
    limits.maxBytes = std::size_t(dv::kMaxPresetBytes);
    limits.maxDepth = dv::kMaxPresetDepth;
    std::string error;
    auto o = JsonObject::parse(text, &error, limits);
    if (!o) {
        if (why) *why = error;
        return std::nullopt;
    }
    // Starting from the reset values means fields that are skipped below are already filled in.
    CustomDate d = resetValues();
    if (o->has("gameModeName")) {
        auto name = o->getString("gameModeName");
        if (!name) {
            if (why) *why = "gameModeName is not text";
            return std::nullopt;
        }
        d.gameModeName = *name;
    }
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (!o->has(f[i].name)) continue;
        // Any JSON number is a number here (ints read as floats, then checked whole);
        // text, true or a list is the wrong kind and the record is not trusted.
        auto v = o->getFloat(f[i].name);
        if (!v) {
            // When neither number reading works, the value is tried as the other kinds. A match
            // refuses the whole record; no match leaves this field at its reset value and goes on.
            auto asInt = o->getInt(f[i].name);
            if (!asInt) {
                // A number too large for a float is still a number: out of range below.
                if (o->getString(f[i].name) || o->getBool(f[i].name) || o->getObject(f[i].name) ||
                    o->getArray(f[i].name)) {
                    if (why) *why = f[i].name + " is not a number";
                    return std::nullopt;
                }
                continue;
            }
            v = float(*asInt);
        }
        // A number the field refuses, such as 2.5 for an int field, costs only that field; the
        // rest of the record still loads.
        if (customAccepts(f[i], *v)) d.values[i] = *v;
    }
    return d;
}

void writeCustomValue(PrefStore& store, const CustomField& f, float v) {
    if (f.isInt) {
        // The key is looked up under the field's own type, so the store gets an int or a float to
        // match the table.
        if (auto k = IntKey::named(f.storeKey)) SavedData::set(store, *k, std::int32_t(v));
    } else if (auto k = FloatKey::named(f.storeKey)) {
        SavedData::set(store, *k, v);
    }
}

void CustomDate::writeWorking(PrefStore& store) const {
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i) writeCustomValue(store, f[i], values[i]);
}

CustomDate CustomDate::fromWorking(const PrefStore& store) {
    CustomDate d = resetValues();
    const auto& f = fields();
    for (std::size_t i = 0; i < f.size(); ++i) {
        float v = f[i].isInt ? float(store.getInt(f[i].storeKey, std::int32_t(f[i].reset)))
                             : store.getFloat(f[i].storeKey, f[i].reset);
        // A stored value that fails the check is passed over and the reset value stays in the
        // record; the store itself is not corrected.
        if (customAccepts(f[i], v)) d.values[i] = v;
    }
    return d;
}

void CustomDate::resetWorking(PrefStore& store) {
    resetValues().writeWorking(store);
}

// Works on UTF-8 bytes through a view that only shrinks: trim both ends, cut to the cap, trim the
// end again, then fall back to the numbered name. The slot counts from 0, so an empty name in slot
// 0 becomes 模式1.
std::string cleanPresetName(std::string_view name, int slot) {
    // Tells whether a space starts at byte at and puts its length in len. A false result leaves
    // len as it was, so it may be read only after a true one.
    auto isSpace = [](std::string_view s, std::size_t at, std::size_t& len) {
        unsigned char c = static_cast<unsigned char>(s[at]);
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
            len = 1;
            return true;
        }
        if (s.substr(at, 3) == "\xE3\x80\x80") {  // the ideographic space
            len = 3;
            return true;
        }
        return false;
    };
    std::size_t len = 0;
    auto trimEnd = [&] {
        // Takes one space off per pass until none is left, so mixed runs of ASCII and ideographic
        // spaces go entirely. The len == 3 test matters: in "a bc" the third byte from the end is
        // a plain space, and without the test " bc" would be cut off.
        for (bool cut = true; cut && !name.empty();) {
            cut = false;
            if (std::size_t at = name.size() - 1; isSpace(name, at, len)) {
                name.remove_suffix(1);
                cut = true;
            } else if (name.size() >= 3 && isSpace(name, name.size() - 3, len) && len == 3) {
                name.remove_suffix(3);
                cut = true;
            }
        }
    };
    while (!name.empty() && isSpace(name, 0, len)) name.remove_prefix(len);
    trimEnd();
    // At most the cap in characters, cut at a character boundary; a space the cut leaves at
    // the end goes too, so a kept name is kept as it is when it is cleaned again.
    std::size_t end = 0;
    for (int chars = 0; end < name.size() && chars < dv::kMaxNameChars; ++chars) {
        // Takes the first byte of a character, then its continuation bytes (10xxxxxx), so a
        // three-byte Chinese character counts once and is not split.
        ++end;
        while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
    }
    name = name.substr(0, end);
    trimEnd();
    if (name.empty()) return "模式" + std::to_string(slot + 1);
    return std::string(name);
}

}  // namespace lf
