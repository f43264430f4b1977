/*
 * Keeps the custom difficulty's working values, the preset slots and the widgets in step, with the
 * store as the common ground. Toggle presses and typed inputs are written to the store, and
 * onFrame reads the values back to refresh toggles and labels. Presets pass through customizeDate:
 * loading parses a slot's JSON into it and AttributeLode copies it to the working values, while
 * saving gathers the working values back into it before it is written to the slot. selectedOption,
 * set by SelectGameMode, decides which slot a save or delete acts on.
 */
#include "progression/custom_panel.hpp"

#include <algorithm>

#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/toggle.hpp"
#include "progression/hub_keys.hpp"
#include "progression/re_game_mode_name.hpp"
#include "progression/save_system.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {
// Indexed by the zero-based slot, so slot 0 is GameMode01. CustomSlot stores the slot plus one
// instead, leaving 0 free for no choice.
constexpr const char* kSlotKeys[3] = {"GameMode01", "GameMode02", "GameMode03"};

// Assigns only when the text differs, because onFrame calls this for the value labels on every
// frame.
void setText(ui::Label* l, const std::string& text) {
    if (l && l->text != text) l->text = text;
}
}  // namespace

// Null for a slot outside 0..2; callers use that as their range check before touching the store.
const char* CustomPanel::SlotKey(int slot) {
    return slot >= 0 && slot < 3 ? kSlotKeys[slot] : nullptr;
}

void CustomPanel::onCreate() {
    claimInstance();
}

// Restores the last chosen preset, then names the dropdown entries. A stored CustomSlot of 3
// becomes slot 2, key GameMode03; 0 or a number above 3 skips the restore and leaves the working
// values as they were.
void CustomPanel::onFirstFrame() {
    PrefStore* s = services().store;
    if (!s) return;
    SavedData saved(services());
    int chosen = saved.getInt(hub_keys::kCustomSlot);
    if (chosen >= 1 && chosen <= 3) {
        int slot = chosen - 1;
        bool loaded = LoadFromPrefStore(slot);
        // The silent setter raises no change event, so SelectGameMode is called explicitly below.
        // It reads the dropdown's value, which therefore has to be set first.
        if (gameModeList) gameModeList->setValueWithoutNotify(slot);
        setText(gameModeName, loaded ? customizeDate.gameModeName : kEmpty);
        SelectGameMode();
    }
    // A slot with no stored record keeps the option text it already had, while one that is stored
    // but unreadable is labelled kEmpty.
    for (int slot = 0; slot < 3; ++slot) {
        if (!SavedData(services()).has(StringKey::named(kSlotKeys[slot]).value()) || !gameModeList)
            continue;
        gameModeList->setOptionText(slot,
                                    LoadFromPrefStore(slot) ? customizeDate.gameModeName : kEmpty);
    }
}

// Polls the store, so a preset load, a reset or an applied input shows up on the next frame
// without those methods touching the toggles or value labels.
void CustomPanel::onFrame() {
    PrefStore* s = services().store;
    if (!s) return;
    // The toggles follow the stored option; the silent setter keeps them from writing back.
    int t = s->getInt("Z_SceneTime", 0);  // the editor's values: checked by customAccepts
    // A stored number outside the toggle group changes no toggle, and the range check also guards
    // the array index.
    if (t >= 0 && t < 3 && sceneTimeList[std::size_t(t)])
        sceneTimeList[std::size_t(t)]->setIsOnWithoutNotify(true);
    int g = s->getInt("Z_GameSpeed", 0);
    if (g >= 0 && g < 2 && gameSpeedList[std::size_t(g)])
        gameSpeedList[std::size_t(g)]->setIsOnWithoutNotify(true);
    const auto fields = customFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!valueTexts[i]) continue;
        const CustomField& f = fields[i];
        // Integer fields are read as integers and widened to float, so one acceptance check and
        // one formatter serve both kinds. An absent key reads as the field's reset value.
        float v = f.isInt ? float(s->getInt(f.storeKey, std::int32_t(f.reset)))
                          : s->getFloat(f.storeKey, f.reset);
        // A stored value the editor would refuse is shown as what the run plays: its reset.
        setText(valueTexts[i], customShownText(f, customAccepts(f, v) ? v : f.reset));
    }
}

// Parses into a local record first, so a failed load leaves customizeDate and json exactly as they
// were.
bool CustomPanel::LoadFromPrefStore(int slot) {
    PrefStore* s = services().store;
    const char* key = SlotKey(slot);
    if (!s || !key || !SavedData(services()).has(StringKey::named(key).value())) return false;
    std::string text = SaveSystem::LoadFromPrefStore(*s, key);
    std::string why;
    auto record = CustomDate::fromJson(text, &why);
    if (!record) {
        if (Log* log = services().log)
            log->info(std::string("自定义模式读取失败：") + key + " (" + why + ")");
        return false;
    }
    // The name is cleaned only in the record; json keeps the text as it was stored.
    record->gameModeName = cleanPresetName(record->gameModeName, slot);
    customizeDate = std::move(*record);
    json = std::move(text);
    return true;
}

// Makes the dropdown's entry the current preset and replaces the working values: with the slot's
// record if it loads, otherwise with the resets. Working edits not saved to a slot are lost here.
// Without a dropdown the previous selectedOption is used again.
void CustomPanel::SelectGameMode() {
    int value = gameModeList ? gameModeList->value() : selectedOption;
    selectedOption = value;
    PrefStore* s = services().store;
    if (!s || value < 0 || value > 2) return;
    // Stored before the load is tried, so an empty slot is remembered as the choice too. Entry 2
    // is stored as 3, and onFirstFrame subtracts the one again.
    SavedData::set(*s, hub_keys::kCustomSlot, value + 1);
    if (LoadFromPrefStore(value)) {
        AttributeLode();
        setText(gameModeName, customizeDate.gameModeName);
    } else {
        AttributeReset();
        setText(gameModeName, kEmpty);
    }
}

void CustomPanel::AttributeLode() {
    if (PrefStore* s = services().store) customizeDate.writeWorking(*s);
}

// Captures the working values into customizeDate. SaveByPrefStore must set the name before calling
// this, since it is also what the dropdown entry shows.
void CustomPanel::AttributeSave() {
    PrefStore* s = services().store;
    if (gameModeList) gameModeList->setOptionText(selectedOption, customizeDate.gameModeName);
    if (!s) return;
    // The assignment below replaces the whole record, so the name is put aside and restored
    // afterwards.
    std::string name = customizeDate.gameModeName;
    customizeDate = CustomDate::fromWorking(*s);
    customizeDate.gameModeName = std::move(name);
}

void CustomPanel::AttributeReset() {
    if (PrefStore* s = services().store) CustomDate::resetWorking(*s);
}

// Only the member and the store change here; the toggles follow when onFrame reads the key back.
void CustomPanel::setSceneTime(int v) {
    playCue(Cue::Menu);
    sceneTime = v;
    if (PrefStore* s = services().store) SavedData::set(*s, "Z_SceneTime", v);
}

void CustomPanel::setGameSpeed(int v) {
    playCue(Cue::Menu);
    gameSpeed = v;
    if (PrefStore* s = services().store) SavedData::set(*s, "Z_GameSpeed", v);
}

void CustomPanel::SceneTimeBtn1() {
    setSceneTime(0);
}
void CustomPanel::SceneTimeBtn2() {
    setSceneTime(1);
}
void CustomPanel::SceneTimeBtn3() {
    setSceneTime(2);
}
void CustomPanel::GameSpeedBtn1() {
    setGameSpeed(0);
}
void CustomPanel::GameSpeedBtn2() {
    setGameSpeed(1);
}

// Returns the member vector itself, not a copy. Other has no case of its own and is served by the
// default branch.
std::vector<ui::InputField*>& CustomPanel::listOf(CustomList list) {
    switch (list) {
        case CustomList::Enemy:
            return enemyList;
        case CustomList::Zombie:
            return zombieList;
        case CustomList::Witch:
            return witchList;
        case CustomList::Ghost:
            return ghostList;
        case CustomList::Stone:
            return stoneList;
        case CustomList::Bride:
            return brideList;
        default:
            return otherList;
    }
}

// Applies one group's typed values. An input's position in its vector is the index customField
// looks up, so the vectors must be filled in field order. Blank inputs are skipped, which lets a
// player change one value and leave the rest of the group alone.
void CustomPanel::apply(CustomList list) {
    playCue(Cue::Menu);
    PrefStore* s = services().store;
    std::vector<ui::InputField*>& inputs = listOf(list);
    // The goods interval is the only input of its group that is read.
    std::size_t count =
        list == CustomList::Other ? std::min<std::size_t>(1, inputs.size()) : inputs.size();
    for (std::size_t i = 0; i < count; ++i) {
        ui::InputField* in = inputs[i];
        const CustomField* f = customField(list, int(i));
        if (!in || !f || in->text().empty()) continue;
        auto v = parseCustomInput(*f, in->text());
        // A text that does not parse writes nothing, so the previous value stays. The failure is
        // also logged when the text was good but there is no store.
        if (v && s) {
            writeCustomValue(*s, *f, *v);
        } else if (Log* log = services().log) {
            log->info("输出失败");
        }
        // Cleared after a refusal as well as a success, so the same text is not applied again by
        // the next press.
        in->setText("");
    }
}

void CustomPanel::OtherOption() {
    apply(CustomList::Other);
}
void CustomPanel::AllEnemyAttribute() {
    apply(CustomList::Enemy);
}
void CustomPanel::ZombieAttribute() {
    apply(CustomList::Zombie);
}
void CustomPanel::WitchAttribute() {
    apply(CustomList::Witch);
}
void CustomPanel::GhostAttribute() {
    apply(CustomList::Ghost);
}
void CustomPanel::StoneAttribute() {
    apply(CustomList::Stone);
}
void CustomPanel::BrideAttribute() {
    apply(CustomList::Bride);
}

// Proposes a name numbered from one: selectedOption 0 gives 模式1.
void CustomPanel::OpenGameModeNamePanel() {
    if (gameNamePanel) gameNamePanel->setActive(true);
    if (ui::InputField* text = ReGameModeName::required().gameModeText)
        text->setText("模式" + std::to_string(selectedOption + 1));
    playCue(Cue::Menu);
}

// Saves the working values under the given name in the selected slot, replacing what it held. With
// no valid slot it returns before anything changes, and the name panel stays open.
void CustomPanel::SaveByPrefStore(std::string_view name) {
    PrefStore* s = services().store;
    const char* key = SlotKey(selectedOption);
    if (!key) return;
    // Starts from a fresh record so nothing of the previously loaded preset carries over;
    // AttributeSave then fills in the working values and keeps the name set here.
    customizeDate = CustomDate();
    customizeDate.gameModeName = cleanPresetName(name, selectedOption);
    if (gameModeList) gameModeList->setValueWithoutNotify(selectedOption);
    setText(gameModeName, customizeDate.gameModeName);
    AttributeSave();
    if (s) SaveSystem::SaveByPrefStore(*s, key, customizeDate);
    json = customizeDate.toJson();
    if (gameNamePanel) gameNamePanel->setActive(false);
}

// Empties the selected slot and resets the working values. CustomSlot still names the slot, so the
// next first frame finds no record there and shows it as empty.
void CustomPanel::DeletePrefStore() {
    playCue(Cue::Menu);
    const char* key = SlotKey(selectedOption);
    if (!key) return;
    if (PrefStore* s = services().store)
        if (auto k = RemovableKey::named(key)) SavedData::remove(*s, *k);
    if (gameModeList) gameModeList->setOptionText(selectedOption, kEmpty);
    setText(gameModeName, kEmpty);
    AttributeReset();
}

}  // namespace lf
