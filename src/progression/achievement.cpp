/*
 * Works out from saved counters which achievements are unlocked, keeps the panel in line with them
 * and pays out claims. Conditions and rewards sit in one table indexed by n - 1, while paths,
 * saved keys and the selection count n from 1. Locks and claimed marks are brought up to date
 * every frame, and a click on an entry goes through Select, which sets the number that GetReward
 * later pays.
 */
#include "progression/achievement.hpp"

#include <cstdint>
#include <limits>
#include <vector>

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

// Row n - 1 belongs to the entry path and saved key of n, so moving a row would attach claims
// already saved to another achievement. A stage row needs GameLevelMax one above its stage: stage
// 1 asks for 2. The last row has -1 and tests GameLevelEnd instead.
constexpr Achievement::Row kRows[18] = {
    {"杀敌1", "杀死100个敌人可获得5000铜钱\r\n", 100, 0, 5000, 0},
    {"杀敌2", "杀死500个敌人可获得10000铜钱\r\n", 500, 0, 10000, 0},
    {"杀敌3", "杀死1000个敌人可获得15000铜钱\r\n", 1000, 0, 15000, 0},
    {"杀敌4", "杀死5000个敌人可获得20000铜钱\r\n", 5000, 0, 20000, 0},
    {"杀敌5", "杀死10000个敌人可获得30000铜钱\r\n", 10000, 0, 30000, 0},
    {"杀敌6", "杀死20000个敌人可获得2元宝\r\n", 20000, 0, 0, 2},
    {"杀敌7", "杀死50000个敌人可获得3元宝\r\n", 50000, 0, 0, 3},
    {"杀敌8", "杀死100000个敌人可获得5元宝\r\n", 100000, 0, 0, 5},
    {"阶段1", "阶段1生存20分钟可获得5000铜钱\r\n", 0, 2, 5000, 0},
    {"阶段2", "阶段2生存20分钟可获得10000铜钱\r\n", 0, 3, 10000, 0},
    {"阶段3", "阶段3生存20分钟可获得15000铜钱\r\n", 0, 4, 15000, 0},
    {"阶段4", "阶段4生存20分钟可获得20000铜钱\r\n", 0, 5, 20000, 0},
    {"阶段5", "阶段5生存20分钟可获得2元宝\r\n", 0, 6, 0, 2},
    {"阶段6", "阶段6生存20分钟可获得3元宝\r\n", 0, 7, 0, 3},
    {"阶段7", "阶段7生存20分钟可获得5元宝\r\n", 0, 8, 0, 5},
    {"阶段8", "阶段8生存20分钟可获得5元宝\r\n", 0, 9, 0, 5},
    {"阶段9", "阶段9生存20分钟可获得10元宝\r\n", 0, 10, 0, 10},
    {"阶段10", "阶段10生存20分钟可获得10元宝\r\n", 0, -1, 0, 10},
};

// Adds in 64 bits and caps at the int32 maximum, so a nearly full purse does not wrap to a
// negative amount: 2147483000 + 5000 gives 2147483647.
std::int32_t plus(std::int32_t stored, int add) {
    std::int64_t s = std::int64_t(stored) + add;
    return s > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : std::int32_t(s);
}

}  // namespace

std::string Achievement::EntryPath(int n) {
    return "背景板1/ScrollView/Viewport/Content/成就列表/成就" + std::to_string(n);
}

const Achievement::Row& Achievement::RowOf(int n) {
    // A number out of range gives the first row, so the reference is valid for any n.
    return kRows[n >= 1 && n <= 18 ? n - 1 : 0];
}

std::string Achievement::KeyOf(int n) {
    return std::string("Achievement") + (n < 10 ? "0" : "") + std::to_string(n);
}

bool Achievement::Unlocked(const PrefStore& store, int n) {
    if (n < 1 || n > 18) return false;
    const Row& r = kRows[n - 1];
    // Kill rows have levelMax 0, so kills must be tested first; otherwise they would fall through
    // to the stage test.
    if (r.kills > 0) return SavedData(&store, nullptr).getInt("KillNumber") >= r.kills;
    if (r.levelMax < 0) return SavedData(&store, nullptr).getInt("GameLevelEnd") == 1;
    return SavedData(&store, nullptr).getInt("GameLevelMax") >= r.levelMax;
}

bool Achievement::Claimed(int n) const {
    auto key = IntKey::named(KeyOf(n));
    return key && SavedData(services()).getInt(*key) != 0;
}

void Achievement::onFirstFrame() {
    // Fills the labels before the first click; as Select plays the menu cue, this sounds once here
    // too.
    Select(1);
    for (int n = 1; n <= 18; ++n) {
        Transform* t = transform().find(EntryPath(n));
        if (!t) continue;
        if (Transform* lock = t->find("锁"))
            achievementLocks[std::size_t(n - 1)] = &lock->gameObject();
        if (auto* b = t->gameObject().getComponent<ui::Button>())
            b->onClick.addListener(gameObject(), [this, n] { Select(n); });
    }
}

void Achievement::onFrame() {
    AchievementLock();
    if (PrefStore* s = services().store; s && killNumber) {
        std::string text = "杀敌数：" + std::to_string(SavedData(services()).getInt("KillNumber"));
        if (killNumber->text != text) killNumber->text = text;
    }
}

void Achievement::AchievementLock() {
    PrefStore* s = services().store;
    if (!s) return;
    for (int n = 1; n <= 18; ++n) {
        GameObject* lock = achievementLocks[std::size_t(n - 1)];
        // Locks are only ever hidden here, while the claimed marks below follow the saved flag
        // both ways.
        if (lock && lock->activeSelf() && Unlocked(*s, n)) lock->setActive(false);
        GameObject* mark = claimedMarks[std::size_t(n - 1)];
        bool claimed = Claimed(n);
        if (mark && mark->activeSelf() != claimed) mark->setActive(claimed);
    }
}

void Achievement::Select(int n) {
    playCue(Cue::Menu);
    // The cue has already played by now; a number out of range leaves the selection as it was.
    if (n < 1 || n > 18) return;
    achievementNum = n;
    const Row& r = kRows[n - 1];
    if (achievementName) achievementName->text = r.name;
    bool claimed = Claimed(n);
    if (achievementInfo) achievementInfo->text = std::string(r.info) + (claimed ? "(已领取)" : "");
}

void Achievement::GetReward() {
    playCue(Cue::Menu);
    PrefStore* s = services().store;
    int n = achievementNum;
    if (!s) return;
    // Unlocked is false for a number outside 1 to 18, which keeps the row lookup below in range.
    if (!Unlocked(*s, n) || Claimed(n)) {
        playCue(Cue::Refuse);  // not earned yet, or already taken
        return;
    }
    const Row& r = kRows[n - 1];
    // The reward and the claimed flag are gathered and handed to the store in one commit, so they
    // are not written as separate steps.
    SavedBatch claim;
    if (r.copper)
        claim.set("CopperCoin", plus(SavedData(services()).getInt("CopperCoin"), r.copper));
    if (r.ingots) claim.set("GoldIngot", plus(SavedData(services()).getInt("GoldIngot"), r.ingots));
    if (auto key = IntKey::named(KeyOf(n))) claim.set(*key, std::int32_t(1));
    claim.commit(*s);
    // Selecting the entry again adds the claimed suffix to its text.
    Select(n);
}

}  // namespace lf
