// Custom presets: the record's JSON text and its round trip, stored texts a player or another
// program may have damaged, the editor's inputs refusing what they cannot take, and saving,
// choosing and deleting presets through the panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "hub_stage_and_reward_world.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "progression/custom_date.hpp"
#include "progression/custom_panel.hpp"

namespace lf {
namespace {

// Checks custom presets from the text up to the panel. The first tests call the record, its parser
// and the input helpers directly; the later ones drive the editor by widget path and read the
// result from the store and the labels. An edit goes from an input field to a working value under
// a Z_ key, and saving gathers the working values into one JSON text under GameMode01, GameMode02
// and so on. Choosing a slot runs the other way, from that text back to the Z_ keys. This path
// prefix starts each widget path inside the editor.
const std::string kEditor = "difficulty/custom/面板/";

// The reset record as saved: 60 keys in record order, no white space, floats in their
// shortest form.
constexpr const char* kResetJson =
    R"J({"gameModeName":"模式1","sceneTime":0,"gameSpeed":0,"goodsGeneratingTime":60,"enemyHealth":0.0,"enemyAttack":0.0,"enemyDefend":0.0,"enemySpeed":0.0,"enemyNightAttack":0.0,"enemyGenerateSpeed":0.0,"zombieBaseHealth":30.0,"zombieBaseAttack":20.0,"zombieBaseSpeed":1.0,"zombieBaseExp":10.0,"zombieGrowHealth":5.0,"zombieGrowAttack":3.0,"zombieGrowSpeed":0.1,"zombieGrowExp":1.0,"zombieNum":70,"zombieGeneratingNode":0,"witchBaseHealth":40.0,"witchBaseAttack":20.0,"witchBaseSpeed":1.0,"witchBaseExp":50.0,"witchGrowHealth":5.0,"witchGrowAttack":5.0,"witchGrowSpeed":0.1,"witchGrowExp":5.0,"witchNum":10,"witchGeneratingNode":180,"ghostBaseHealth":20.0,"ghostBaseAttack":30.0,"ghostBaseSpeed":1.0,"ghostBaseExp":30.0,"ghostGrowHealth":3.0,"ghostGrowAttack":5.0,"ghostGrowSpeed":0.1,"ghostGrowExp":3.0,"ghostNum":10,"ghostGeneratingNode":300,"stoneBaseHealth":200.0,"stoneBaseAttack":20.0,"stoneBaseSpeed":1.0,"stoneBaseExp":50.0,"stoneGrowHealth":10.0,"stoneGrowAttack":2.0,"stoneGrowSpeed":0.1,"stoneGrowExp":5.0,"stoneNum":10,"stoneGeneratingNode":600,"brideBaseHealth":1000.0,"brideBaseAttack":50.0,"brideBaseSpeed":1.0,"brideBaseExp":1000.0,"brideGrowHealth":500.0,"brideGrowAttack":25.0,"brideGrowSpeed":0.1,"brideGrowExp":500.0,"brideNum":1,"brideGeneratingNode":300})J";

// The sixty keys are the name and 59 values: 3 run settings, 6 for all enemies and 10 for each of
// the 5 kinds.
TEST(CustomDate, TheJsonIsTheSixtyKeysInOrderWithShortFloats) {
    CustomDate d = CustomDate::resetValues();
    d.gameModeName = "模式1";
    EXPECT_EQ(d.toJson(), kResetJson);

    // Any value comes back bit for bit; ints stay JSON integers.
    for (std::size_t i = 0; i < d.values.size(); ++i)
        d.values[i] = customFields()[i].isInt ? float(i % 3) : 0.1f * float(i) + 1e-3f;
    // Quotes inside the name must be escaped on writing and unescaped on reading, and the
    // multi-byte characters must pass through whole.
    d.gameModeName = "夜行\"百鬼\"";
    auto back = CustomDate::fromJson(d.toJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gameModeName, d.gameModeName);
    // Compares raw bits, so a short form that parsed back to a neighbouring float would fail here,
    // where a compare with a tolerance would let it through.
    EXPECT_EQ(0, std::memcmp(back->values.data(), d.values.data(), sizeof d.values));
    // 0.3f is not exactly 0.3; widened to double it prints as 0.30000001192... The comma in the
    // searched text proves that no such digits follow the 3.
    d.values[std::size_t(customFieldIndex("enemyHealth"))] = 0.3f;
    EXPECT_NE(d.toJson().find("\"enemyHealth\":0.3,"), std::string::npos);
}

TEST(CustomDate, EveryResetValueIsOneTheEditorAccepts) {
    ASSERT_EQ(customFields().size(), std::size_t(kCustomValueCount));
    for (const CustomField& f : customFields()) {
        // Missing or out-of-range values fall back to the reset value, so a reset value the field
        // did not accept would make the fallback itself invalid.
        EXPECT_TRUE(customAccepts(f, f.reset)) << f.name;
        EXPECT_EQ(f.storeKey.substr(0, 2), "Z_") << f.name;
    }
}

TEST(CustomDate, HostileTextsAreRefused) {
    // A parser that recurses for each bracket without a depth limit could exhaust the stack on
    // 100000 levels, so this must end in a refusal and not a crash.
    std::string deepArray(100000, '[');
    std::string deepObject;
    for (int i = 0; i < 50; ++i) deepObject += "{\"a\":";
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"malformed", "{\"sceneTime\":1,"},
        {"truncated", std::string(kResetJson).substr(0, 300)},
        {"not an object", "[1,2,3]"},
        {"empty", ""},
        {"text for a number", "{\"zombieBaseHealth\":\"30\"}"},
        {"a list for a number", "{\"zombieNum\":[70]}"},
        {"a number for the name", "{\"gameModeName\":5}"},
        {"deep list", "{\"x\":" + deepArray},
        {"deep objects", deepObject},
        {"a number no float holds", "{\"ghostBaseExp\":1e39}"},
        {"huge", "{\"gameModeName\":\"" + std::string(1 << 20, 'a') + "\"}"},
    };
    // These refuse the whole text, unlike a number that is merely out of range. 1e39 is valid JSON
    // and fits a double but is above the largest float, about 3.4e38; the huge name is well-formed
    // too, so only its size of over a million characters speaks against it. Each refusal must also
    // fill in a reason.
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(CustomDate::fromJson(c.text, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(CustomDate, MissingOrRefusedValuesTakeTheirResetValue) {
    // Each value is judged alone: zombieNum 1.5 is no whole number and becomes 70, witchNum 5000
    // becomes 10, sceneTime 7 becomes 0. goodsGeneratingTime is absent and becomes 60. The unknown
    // key with its nested object is skipped without spoiling the rest.
    auto d = CustomDate::fromJson(
        R"({"gameModeName":"甲","zombieBaseHealth":0,"zombieBaseAttack":-3,"zombieNum":1.5,)"
        R"("witchNum":5000,"sceneTime":7,"ghostBaseExp":-1,"stoneBaseHealth":12,)"
        R"("brideNum":2,"somethingNew":{"x":1}})");
    ASSERT_TRUE(d);
    const CustomDate reset = CustomDate::resetValues();
    for (const char* name : {"zombieBaseHealth", "zombieBaseAttack", "zombieNum", "witchNum",
                             "sceneTime", "ghostBaseExp", "goodsGeneratingTime"})
        EXPECT_EQ(d->value(name), reset.value(name)) << name;
    // Valid values beside refused ones are kept, here 12 instead of the reset 200 and 2 instead of
    // 1.
    EXPECT_EQ(d->value("stoneBaseHealth"), 12.f);
    EXPECT_EQ(d->value("brideNum"), 2.f);
}

TEST(CustomDate, TypedNumbersOutsideTheFieldAreRefused) {
    const CustomField& health = customFields()[std::size_t(customFieldIndex("zombieBaseHealth"))];
    const CustomField& num = customFields()[std::size_t(customFieldIndex("zombieNum"))];
    // The whole text must be a plain decimal number, so surrounding spaces and hex are refused and
    // not trimmed or half read. 0 and 1e7 do parse, but lie outside what this field takes.
    for (const char* t : {"inf", "nan", "-inf", "1e39", "0x10", " 5", "5 ", "", "0", "1e7"})
        EXPECT_FALSE(parseCustomInput(health, t)) << t;
    // 201 is the first count past the typed limit of 200, and 99999999999 does not fit a 32-bit
    // int.
    for (const char* t : {"2.5", "-1", "201", "1000", "99999999999"})
        EXPECT_FALSE(parseCustomInput(num, t)) << t;
    EXPECT_EQ(parseCustomInput(health, "0.5"), 0.5f);
    // Counts go up to what a run holds of the kind (a stored record may hold more: the run
    // plays it at this), brides up to a wave's most.
    EXPECT_EQ(parseCustomInput(num, "200"), 200.f);
    const CustomField& brides = customFields()[std::size_t(customFieldIndex("brideNum"))];
    EXPECT_EQ(parseCustomInput(brides, "8"), 8.f);
    EXPECT_FALSE(parseCustomInput(brides, "9"));
    // Two limits apply to one field: parseCustomInput refuses a typed 201, while customAccepts,
    // the check on a value itself, still takes 1000.
    EXPECT_TRUE(customAccepts(num, 1000.f));
}

TEST(CustomDate, NamesAreTrimmedCappedAndNeverBlank) {
    EXPECT_EQ(cleanPresetName("  夜战  ", 0), "夜战");
    // The three bytes are the UTF-8 ideographic space, which counts as blank like the space and
    // the tab. The second argument is the slot counted from 0, so a blank name in slot 1 becomes
    // 模式2.
    EXPECT_EQ(cleanPresetName("\xE3\x80\x80 \t", 1), "模式2");
    EXPECT_EQ(cleanPresetName("", 2), "模式3");
    // The cap counts characters, not bytes: twelve characters of three bytes each are cut to ten,
    // just as sixteen ASCII letters are below.
    EXPECT_EQ(cleanPresetName("一二三四五六七八九十十一", 0), "一二三四五六七八九十");
    EXPECT_EQ(cleanPresetName("abcdefghijklmnop", 0), "abcdefghij");
    // A space that the cap leaves at the end goes as well: a kept name cleaned again is the
    // same name.
    for (const char* typed :
         {"一二三四五六七八九 十", "一二三四五六七八九\xE3\x80\x80十", "tone\xCAGenn\r\r\r`s"}) {
        // The last text holds a byte that is not valid UTF-8, and cleaning must settle after one
        // pass for it as well.
        std::string kept = cleanPresetName(typed, 0);
        EXPECT_EQ(cleanPresetName(kept, 0), kept) << typed;
    }
    // Eleven characters are cut to ten, which leaves nine and a space; trimming after the cut
    // brings it to nine.
    EXPECT_EQ(cleanPresetName("一二三四五六七八九 十", 0), "一二三四五六七八九");
}

// ---- The editor ----------------------------------------------------------------------

struct Editor : test::HubPanels {
    Editor() {
        h.store.setInt("Difficulty", 4);
        h.store.setInt("Difficulty5", 1);
    }
    // Kept apart from the constructor so that a test can store presets, CustomSlot or working
    // values before the panel is built and first shown.
    void open() {
        build("difficulty");
        show("difficulty/custom");
    }
    // Types through the input field, so its character filter applies and the button may see less
    // than text holds. A failed ASSERT leaves only this helper, and the calling test goes on.
    void apply(const std::string& list, const std::string& field, const std::string& text,
               const std::string& button) {
        ASSERT_TRUE(type(kEditor + list + field, text)) << field;
        ASSERT_TRUE(press(kEditor + list + button));
    }
    std::string shownValue(const std::string& list, const std::string& field) {
        return label(kEditor + list + field + "Text");
    }
};

TEST(CustomEditor, InputsTakeWhatTheyAcceptAndRefuseTheRest) {
    Editor e;
    e.open();
    const std::string zombie = "怪物属性/zombieList/";
    const std::string enemy = "enemyList/";
    struct Case {
        std::string list, field, text, button;
        bool taken;
    } cases[] = {
        {zombie, "zombieBaseHealth", "0", "确定", false},  // base health must be above 0
        {zombie, "zombieBaseAttack", "0", "确定", true},
        {zombie, "zombieBaseHealth", "-1", "确定", false},
        {zombie, "zombieNum", "12.5", "确定", true},  // the field drops the '.': "125" fits
        {zombie, "zombieBaseSpeed", std::string(40, '1'), "确定", false},  // absurdly long
        {zombie, "zombieBaseExp", "99999999", "确定", false},              // beyond any run
        {zombie, "zombieNum", "1001", "确定", false},                      // more than the pool
        {enemy, "enemyHealth", "0.5", "AllEnemyAttribute", true},
        {enemy, "enemyDefend", "abc", "AllEnemyAttribute", false},  // nothing typed at all
        {"otherList/", "goodsGeneratingTime", "45", "OtherOption", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " <- " + c.text);
        const CustomField& f = customFields()[std::size_t(customFieldIndex(c.field))];
        // The reset value is the default, so a key never written reads as its reset value. A taken
        // case must therefore type something different: 125 against 70, or 45 against 60.
        float before = f.isInt ? float(e.h.store.getInt(f.storeKey, int(f.reset)))
                               : e.h.store.getFloat(f.storeKey, f.reset);
        // Cleared for each case, so that a failure message from an earlier one cannot satisfy the
        // check below.
        e.h.log.clear();
        e.apply(c.list, c.field, c.text, c.button);
        auto* in = e.get<ui::InputField>(kEditor + c.list + c.field);
        ASSERT_NE(in, nullptr);
        EXPECT_EQ(in->text(), "");  // cleared either way
        float after = f.isInt ? float(e.h.store.getInt(f.storeKey, int(f.reset)))
                              : e.h.store.getFloat(f.storeKey, f.reset);
        // The field drops every letter of "abc", so the button finds an empty input: it must
        // neither write a value nor report a failure.
        bool typedNothing = c.text == "abc";
        if (c.taken) {
            EXPECT_NE(after, before);
        } else {
            EXPECT_EQ(after, before);
            if (!typedNothing) {
                EXPECT_TRUE(e.h.log.contains("输出失败"));
            }
        }
        if (typedNothing) {
            EXPECT_FALSE(e.h.log.contains("输出失败"));  // empty: skipped
        }
    }
    // The store holds a factor and the label shows it times 100, so 0.5 reads 50%. Typing 50 below
    // means fifty times, not fifty per cent, and reads 5000%.
    EXPECT_EQ(e.shownValue(enemy, "enemyHealth"), "50%");
    EXPECT_EQ(e.shownValue("otherList/", "goodsGeneratingTime"), "每45秒生成");
    e.apply(enemy, "enemyHealth", "50", "AllEnemyAttribute");
    EXPECT_EQ(e.shownValue(enemy, "enemyHealth"), "5000%");
    // Still the 125 from the early case: the refused 1001 left the label alone too.
    EXPECT_EQ(e.shownValue(zombie, "zombieNum"), "125");
}

TEST(CustomEditor, ShowsAndSavesOneDefaultPerValue) {
    Editor e;
    e.open();
    const std::string witch = "怪物属性/witchList/";
    EXPECT_EQ(e.shownValue(witch, "witchBaseExp"), "50.0");
    EXPECT_EQ(e.shownValue(witch, "witchGrowAttack"), "5.0");
    EXPECT_EQ(e.shownValue(witch, "witchGeneratingNode"), "第180秒");
    // Saving first opens the naming panel; the record is expected in the store after ReName is
    // pressed there.
    e.press(kEditor + "保存");
    ASSERT_TRUE(e.shown("difficulty/custom/naming"));
    e.press("difficulty/custom/naming/面板/ReName");
    // Nothing edited: the saved record is the reset record, under the offered name.
    EXPECT_EQ(e.h.store.getString("GameMode01"), kResetJson);
}

TEST(CustomEditor, SavesChoosesAndDeletesPresets) {
    Editor e;
    e.open();
    auto* slots = e.get<ui::Dropdown>(kEditor + "gameModeList");
    ASSERT_NE(slots, nullptr);
    // The dropdown counts from 0 and the store keys from 1, so option 1 is GameMode02 and its
    // offered name is 模式2.
    ASSERT_TRUE(ui::selectOption(e.h.scene(), "HubCanvas/" + kEditor + "gameModeList", 1));
    e.h.step();
    e.apply("怪物属性/stoneList/", "stoneBaseHealth", "333", "确定");
    ASSERT_TRUE(
        ui::setToggle(e.h.scene(), "HubCanvas/" + kEditor + "sceneTimeList/只有黑夜", true));
    e.press(kEditor + "保存");
    EXPECT_EQ(e.get<ui::InputField>("difficulty/custom/naming/面板/gameModeText")->text(), "模式2");
    // The player clears the offered name and types another.
    e.get<ui::InputField>("difficulty/custom/naming/面板/gameModeText")->setText("");
    e.type("difficulty/custom/naming/面板/gameModeText", "  石阵  ");
    e.press("difficulty/custom/naming/面板/ReName");
    EXPECT_FALSE(e.shown("difficulty/custom/naming"));
    std::string saved = e.h.store.getString("GameMode02");
    // rfind from position 0 can match only at the very start, so this checks the prefix: the
    // trimmed name first, then the night-only toggle as sceneTime 2.
    EXPECT_EQ(saved.rfind("{\"gameModeName\":\"石阵\",\"sceneTime\":2,", 0), 0u) << saved;
    EXPECT_NE(saved.find("\"stoneBaseHealth\":333.0,"), std::string::npos);
    EXPECT_EQ(slots->optionText(1), "石阵");
    EXPECT_EQ(e.label(kEditor + "gameModeName"), "石阵");

    // Another slot is empty: choosing it resets the working values; coming back loads them.
    ui::selectOption(e.h.scene(), "HubCanvas/" + kEditor + "gameModeList", 0);
    e.h.step();
    // Choosing a slot overwrites the working values, so the 333 now lives only in the saved preset
    // and has to be read back from it.
    EXPECT_EQ(e.h.store.getFloat("Z_StoneBaseHealth"), 200.f);
    EXPECT_EQ(e.h.store.getInt("Z_SceneTime"), 0);
    EXPECT_EQ(e.label(kEditor + "gameModeName"), "空");
    ui::selectOption(e.h.scene(), "HubCanvas/" + kEditor + "gameModeList", 1);
    e.h.step();
    EXPECT_EQ(e.h.store.getFloat("Z_StoneBaseHealth"), 333.f);
    EXPECT_EQ(e.h.store.getInt("Z_SceneTime"), 2);

    // GameMode is a key of its own beside GameMode02. Deleting the preset removes the slot's text
    // and resets the working values, but must leave this one as it was.
    e.h.store.setInt("GameMode", 1);
    e.press(kEditor + "删除");
    EXPECT_FALSE(e.h.store.hasKey("GameMode02"));
    EXPECT_EQ(slots->optionText(1), "空");
    EXPECT_EQ(e.h.store.getFloat("Z_StoneBaseHealth"), 200.f);
    EXPECT_EQ(e.h.store.getInt("GameMode"), 1);
}

TEST(CustomEditor, TheChosenSlotIsLoadedWhenTheEditorFirstShows) {
    Editor e;
    CustomDate d = CustomDate::resetValues();
    d.gameModeName = "  ";
    d.values[std::size_t(customFieldIndex("ghostNum"))] = 42;
    e.h.store.setString("GameMode03", d.toJson());
    // Counts from 1, unlike the dropdown: 3 means GameMode03, option 2 and the fallback name 模式3.
    // The 42 ghosts differ from the reset 10, so reading them back proves the preset was loaded.
    e.h.store.setInt("CustomSlot", 3);
    e.open();
    EXPECT_EQ(e.get<ui::Dropdown>(kEditor + "gameModeList")->value(), 2);
    EXPECT_EQ(e.h.store.getInt("Z_GhostNum"), 42);
    EXPECT_EQ(e.label(kEditor + "gameModeName"), "模式3");  // a blank name is never shown
}

TEST(CustomEditor, ADamagedPresetReadsAsAnEmptySlotAndKeepsItsText) {
    Editor e;
    const std::string damaged = "{\"gameModeName\":\"残\",\"zombieNum\":";
    e.h.store.setString("GameMode01", damaged);
    e.h.store.setInt("CustomSlot", 1);
    // A leftover working value that differs from the reset 30, so the check below can tell that
    // opening the editor replaced it.
    e.h.store.setFloat("Z_ZombieBaseHealth", 99.f);
    e.open();
    EXPECT_EQ(e.label(kEditor + "gameModeName"), "空");
    EXPECT_EQ(e.get<ui::Dropdown>(kEditor + "gameModeList")->optionText(0), "空");
    // The log must name the key, so that the damaged slot can be told from one that was never
    // saved, since both show as 空.
    EXPECT_TRUE(e.h.log.contains("GameMode01"));
    EXPECT_EQ(e.h.store.getFloat("Z_ZombieBaseHealth"), 30.f);  // the slot reads as empty
    EXPECT_EQ(e.h.store.getString("GameMode01"), damaged);      // kept until saved over
}

}  // namespace
}  // namespace lf
