/*
 * Turns a press on one of five entries into a stored difficulty, provided its unlock flag is set.
 * onFirstFrame finds the buttons and locks by path, and each click ends in press, which either
 * shows and stores the entry or only shows how to unlock it. Entries are numbered from 0 in the
 * code and in the Difficulty key, while the flag names count from 1. Flags are read from the store
 * on each check, so an unlock takes effect without rebuilding the panel.
 */
#include "progression/difficulty_option.hpp"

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

// The row position is the entry number and also the value stored in Difficulty, so reordering rows
// would change what an existing choice shows. The percentages are display text; nothing in this
// class applies them.
constexpr DifficultyOption::Texts kTexts[5] = {
    {"简单模式\r\n无任何修改", "当前模式：简单", "比较适合新手宝宝", nullptr},
    {"普通模式\r\n所有怪物血量+30%、攻击+30%、护甲+3、速度+10%\r\n怪物生成速度提升30%\r\n"
     "夜晚怪物攻击提升10%\r\n铜钱结算+30%",
     "当前模式：普通", "菜鸟玩家初次进阶",
     "普通模式\r\n所有怪物血量+30%、攻击+30%、护甲+3、速度+10%\r\n怪物生成速度提升30%\r\n"
     "夜晚怪物攻击提升10%\r\n铜钱结算+30%\r\n(简单模式坚持20分钟解锁)"},
    {"困难模式\r\n所有怪物血量+50%、攻击+40%、护甲+5、速度+15%\r\n怪物生成速度提升50%\r\n"
     "夜晚怪物攻击提升20%\r\n铜钱结算+50%",
     "当前模式：困难", "老油条的挑战",
     "困难模式\r\n所有怪物血量+50%、攻击+40%、护甲+5、速度+15%\r\n怪物生成速度提升50%\r\n"
     "夜晚怪物攻击提升20%\r\n铜钱结算+50%\r\n(普通模式坚持20分钟解锁)"},
    {"炼狱模式\r\n所有怪物血量+100%、攻击+50%、护甲+10、速度+30%\r\n怪物生成速度提升100%\r\n"
     "夜晚怪物攻击提升30%\r\n铜钱结算+100%",
     "当前模式：炼狱", "成神之路",
     "炼狱模式\r\n所有怪物血量+100%、攻击+50%、护甲+10、速度+30%\r\n怪物生成速度提升100%\r\n"
     "夜晚怪物攻击提升30%\r\n铜钱结算+100%\r\n(困难模式坚持20分钟解锁)"},
    {"\r\n\r\n\r\n\r\n注：自定义模式无铜钱奖励", "当前模式：自定义", "尽情游玩吧",
     "自定义模式\r\n可以自定义所有怪物的属性\r\n(炼狱模式坚持20分钟或累积击杀100000敌人解锁)"},
};

// Entry n is opened by the flag numbered n + 1: entry 1 needs Difficulty2.
constexpr const char* kFlags[5] = {nullptr, "Difficulty2", "Difficulty3", "Difficulty4",
                                   "Difficulty5"};

void setText(ui::Label* l, const char* text) {
    if (l && l->text != text) l->text = text;
}

}  // namespace

// An entry outside 0..4 gets the texts of entry 0.
const DifficultyOption::Texts& DifficultyOption::TextsOf(int entry) {
    return kTexts[entry >= 0 && entry < 5 ? entry : 0];
}

const char* DifficultyOption::FlagOf(int entry) {
    return entry > 0 && entry < 5 ? kFlags[entry] : nullptr;
}

// Entry 0 is open without a flag. Others need a stored value of exactly 1, and an entry outside
// 0..4 has no flag and counts as locked.
bool DifficultyOption::Unlocked(const PrefStore& store, int entry) {
    if (entry == 0) return true;
    const char* flag = FlagOf(entry);
    auto key = flag ? IntKey::named(flag) : std::nullopt;
    return key && SavedData(&store, nullptr).getInt(*key) == 1;
}

void DifficultyOption::onFirstFrame() {
    void (DifficultyOption::*ops[5])() = {
        &DifficultyOption::Difficulty1, &DifficultyOption::Difficulty2,
        &DifficultyOption::Difficulty3, &DifficultyOption::Difficulty4,
        &DifficultyOption::Difficulty5};
    // Pointers to the members, so a Lock found below replaces the field itself. One that is not
    // found leaves the field's earlier value.
    GameObject** locks[4] = {&lock1, &lock2, &lock3, &lock4};
    for (int i = 0; i < 5; ++i) {
        Transform* t = transform().find(kEntries[std::size_t(i)]);
        if (!t) continue;
        if (auto* b = t->gameObject().getComponent<ui::Button>()) {
            // Copied so that the listener holds the method pointer itself; ops is gone by the time
            // of a click.
            auto op = ops[i];
            b->onClick.addListener(gameObject(), [this, op] { (this->*op)(); });
        }
        if (i > 0)
            if (Transform* lock = t->find("Lock")) *locks[i - 1] = &lock->gameObject();
    }
    if (Transform* t = transform().find(kZdyBtn)) {
        zdyBtn = &t->gameObject();
        if (auto* b = zdyBtn->getComponent<ui::Button>())
            b->onClick.addListener(gameObject(), [this] { OpenCustomizeDifficulty(); });
    }
    // Seeds the choice on a first visit only, since an existing Difficulty key must survive. This
    // comes before InitialDifficulty, which reads it.
    if (PrefStore* s = services().store; s && !SavedData(services()).has("Difficulty")) {
        SavedData::set(*s, "Difficulty", 0);
        SavedData::set(*s, "Difficulty1", 1);
    }
    InitialDifficulty();
}

// Locks are only ever hidden here. Lock i belongs to entry i + 1, so lock1 goes once Difficulty2
// is 1.
void DifficultyOption::onFrame() {
    PrefStore* s = services().store;
    if (!s) return;
    GameObject* locks[4] = {lock1, lock2, lock3, lock4};
    for (int i = 0; i < 4; ++i)
        if (Unlocked(*s, i + 1)) show(locks[i], false);
}

void DifficultyOption::Difficulty1() {
    press(0);
}
void DifficultyOption::Difficulty2() {
    press(1);
}
void DifficultyOption::Difficulty3() {
    press(2);
}
void DifficultyOption::Difficulty4() {
    press(3);
}
void DifficultyOption::Difficulty5() {
    press(4);
}

// The editor button is hidden for entries 0..3 before the unlock check, so it goes even when the
// press is refused. A refused press replaces only the description; the mode name, tips, marks and
// stored choice stay.
void DifficultyOption::press(int entry) {
    if (entry < 4) show(zdyBtn, false);
    PrefStore* s = services().store;
    if (s && Unlocked(*s, entry)) {
        showEntry(entry);
        SavedData::set(*s, "Difficulty", entry);
    } else {
        setText(content, kTexts[entry].locked);
    }
    playCue(Cue::Menu);
}

// Display only, which lets InitialDifficulty use it without writing the store. The entry indexes
// the table unchecked and must be 0..4.
void DifficultyOption::showEntry(int entry) {
    setText(content, kTexts[entry].content);
    setText(modeName, kTexts[entry].modeName);
    setText(modeTips, kTexts[entry].modeTips);
    show(zdyBtn, entry == 4);
    for (int i = 0; i < 5; ++i) show(entryMarks[std::size_t(i)], i == entry);
}

// Falls back to showing entry 0 when the stored number is out of range or its flag is not set.
// With Difficulty 3 but no Difficulty4 flag, easy is shown while the store still holds 3.
void DifficultyOption::InitialDifficulty() {
    PrefStore* s = services().store;
    int d = SavedData(services()).getInt("Difficulty");
    showEntry(d >= 1 && d <= 4 && Unlocked(*s, d) ? d : 0);
}

void DifficultyOption::OpenCustomizeDifficulty() {
    show(customizePanel, true);
    playCue(Cue::Menu);
}

void DifficultyOption::CloseCustomizeDifficulty() {
    show(customizePanel, false);
    playCue(Cue::Menu);
}

}  // namespace lf
