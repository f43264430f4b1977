/*
 * Lets the player step through the stages and choose a mode, writing each choice to the store at
 * once. onFirstFrame connects the buttons and loads the stored state; later activations reload
 * only the stage numbers. The stage labels are drawn from levelNum by onFrame, so the step methods
 * never touch them, whereas the mode labels change only when showMode is called.
 */
#include "progression/game_mode_panel.hpp"

#include <string>

#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

struct ModeRow {
    const char* name;
    const char* content;
};
// The position is the number stored in GameMode, so the order must stay fixed.
constexpr ModeRow kModes[3] = {
    {"当前模式：标准", "坚持存活20分钟"},
    {"当前模式：快速", "双倍的游戏速度\r\n（铜钱结算-50%）"},
    {"当前模式：永夜", "永恒的黑夜\r\n（铜钱结算+50%）"},
};

// Indexed by stage level, with level 0 as the stage without effects, which makes eleven texts for
// levels 0..10.
constexpr const char* kStages[11] = {
    "无效果",
    "1.敌人生命值小幅提升",
    "2.敌人攻击力小幅提升",
    "3.敌人出现速度加快",
    "4.敌人生命值大幅提升",
    "5.敌人攻击力大幅提升",
    "6.敌人移速提升",
    "7.敌人护甲提升",
    "8.开局受到伤害",
    "9.只限使用1次道具",
    "10.获得的经验值减少40%",
};

void setText(ui::Label* l, const char* text) {
    if (l && l->text != text) l->text = text;
}

}  // namespace

const char* GameModePanel::StageText(int level) {
    return level >= 0 && level <= 10 ? kStages[level] : "";
}

void GameModePanel::onFirstFrame() {
    // Looks up a button and binds it to a method. A path that is not found, or an object without a
    // Button, is skipped. The inner listener copies op because it outlives this call.
    auto connect = [this](const char* path, void (GameModePanel::*op)()) {
        Transform* t = transform().find(path);
        ui::Button* b = t ? t->gameObject().getComponent<ui::Button>() : nullptr;
        if (b) b->onClick.addListener(gameObject(), [this, op] { (this->*op)(); });
    };
    connect(kStandard, &GameModePanel::GameMode01);
    connect(kFast, &GameModePanel::GameMode02);
    connect(kNight, &GameModePanel::GameMode03);
    connect(kLeft, &GameModePanel::GameLevelFall);
    connect(kRight, &GameModePanel::GameLevelRise);
    readStore();
    if (services().store) showMode(SavedData(services()).getInt("GameMode"));
}

// Before the first frame this does nothing extra, since onFirstFrame does the initial read itself.
void GameModePanel::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    if (active && firstFrameDone()) readStore();
}

void GameModePanel::readStore() {
    if (services().store) {
        SavedData saved(services());
        levelNum = saved.getInt("GameLevel");
        levelNumMax = saved.getInt("GameLevelMax");
    }
}

// A level outside 0..10 still shows its number, but the description keeps its previous text
// because the table has no row for it.
void GameModePanel::onFrame() {
    std::string number = "阶段" + std::to_string(levelNum);
    if (levelNumText && levelNumText->text != number) levelNumText->text = number;
    if (levelNum >= 0 && levelNum <= 10) setText(levelContent, kStages[levelNum]);
}

// Steps up and wraps to 0 at the maximum: with a maximum of 3, stage 2 goes to 3 and then to 0. A
// stored stage above the maximum also goes to 0. The maximum is read again first so the wrap uses
// the current unlock.
void GameModePanel::GameLevelRise() {
    playCue(Cue::Menu);
    PrefStore* s = services().store;
    if (s) levelNumMax = SavedData(services()).getInt("GameLevelMax");
    const int was = levelNum;
    levelNum = levelNum < levelNumMax ? levelNum + 1 : 0;
    if (s) SavedData::set(*s, "GameLevel", levelNum);
    // Reached when both level and maximum are 0; the refusal cue then follows the menu cue.
    if (levelNum == was) playCue(Cue::Refuse);  // no other stage unlocked yet
}

// Steps down and wraps from 0 to the maximum: with a maximum of 3, stage 0 goes to 3 and then to
// 2. With a maximum of 0, stage 0 stays put and is refused.
void GameModePanel::GameLevelFall() {
    playCue(Cue::Menu);
    PrefStore* s = services().store;
    if (s) levelNumMax = SavedData(services()).getInt("GameLevelMax");
    // From a stored stage above the maximum, the left button steps down by one.
    const int was = levelNum;
    levelNum = levelNum != 0 ? levelNum - 1 : levelNumMax;
    if (s) SavedData::set(*s, "GameLevel", levelNum);
    if (levelNum == was) playCue(Cue::Refuse);
}

void GameModePanel::GameMode01() {
    setMode(0);
}
void GameModePanel::GameMode02() {
    setMode(1);
}
void GameModePanel::GameMode03() {
    setMode(2);
}

// The labels and marks change even when there is no store to keep the choice.
void GameModePanel::setMode(int mode) {
    playCue(Cue::Menu);
    if (PrefStore* s = services().store) SavedData::set(*s, "GameMode", mode);
    showMode(mode);
}

// Marks are switched only when their state differs, so pressing the current mode again triggers no
// activation change.
void GameModePanel::showMode(int mode) {
    if (mode < 0 || mode > 2) return;  // leaves both labels as they are
    setText(modeName, kModes[mode].name);
    setText(modeContent, kModes[mode].content);
    for (int i = 0; i < 3; ++i)
        if (GameObject* m = modeMarks[std::size_t(i)]; m && m->activeSelf() != (i == mode))
            m->setActive(i == mode);
}

}  // namespace lf
