/*
 * Keeps the role toggles, price and lock marks in step with the store, which holds the chosen role
 * and one unlock flag per role. Toggles write the choice, RoleOpenLock writes the purchase, and
 * onFrame reads both back and redraws, so neither handler touches the display itself. The stored
 * "Role" counts from 0 while the code and the unlock keys count from 1, hence the +1 and -1 at
 * each crossing.
 */
#include "progression/role_option.hpp"

#include <cstdint>
#include <string>

#include "content/values/shop_values.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

// Role numbers start at 1, so role 3 reads index 2. Anything outside 1 to 4 gets an empty string
// instead of a read past the array.
const char* RoleOption::UnlockKey(int role) {
    static constexpr const char* kKeys[4] = {"Role1", "Role2", "Role3", "Role4"};
    return role >= 1 && role <= 4 ? kKeys[role - 1] : "";
}

namespace {
// Roles 1 to 4's unlock keys, rows of the key table.
std::int32_t unlocked(const Services& s, int role) {
    auto k = IntKey::named(RoleOption::UnlockKey(role));
    return k ? SavedData(s).getInt(*k) : 0;
}
}  // namespace

// Seeds just the flags that are absent, so earlier purchases survive: role 1 starts unlocked with
// 1, the others locked with 0.
void RoleOption::onFirstFrame() {
    PrefStore& store = *services().store;
    const SavedData saved(services());
    if (!saved.has("Role1")) SavedData::set(store, "Role1", 1);
    for (int r = 2; r <= 4; ++r)
        if (auto k = IntKey::named(UnlockKey(r)); k && !saved.has(*k)) SavedData::set(store, *k, 0);
    // Pointers to the members themselves, so that the loop can replace them. A lock mark that
    // isn't found leaves its member as it was.
    GameObject** locks[3] = {&roleLock2, &roleLock3, &roleLock4};
    for (int i = 0; i < 3; ++i)
        if (GameObject* o = ui::findObject(scene(), kLocks[i])) *locks[i] = o;
    // The stored role's toggle is shown on before the handlers listen, so the highlighted
    // role is the one that runs and nothing is written by showing it.
    int stored = saved.getInt("Role");
    // The stored value is used as the index directly: a stored 2 switches on toggles_[2], the
    // toggle of role 3.
    for (int i = 0; i < 4; ++i) {
        toggles_[i] = ui::find<ui::Toggle>(scene(), kToggles[i]);
        if (toggles_[i] && i == stored) toggles_[i]->setIsOnWithoutNotify(true);
    }
    for (int i = 0; i < 4; ++i) {
        if (!toggles_[i]) continue;
        int role = i + 1;
        toggles_[i]->onValueChanged.addListener(gameObject(),
                                                [this, role](bool) { SelectRole(role); });
    }
}

// Saves the zero-based form, so choosing role 3 stores 2. A locked role can be chosen too; that is
// how its price and unlock button come up.
void RoleOption::SelectRole(int role) {
    playCue(Cue::Menu);
    SavedData::set(*services().store, "Role", role - 1);
}

// Polls the store each frame, so a purchase or a new choice appears without any notification.
// Labels and objects are touched only when their state differs from the wanted one.
void RoleOption::onFrame() {
    int role = SavedData(services()).getInt("Role") + 1;
    bool showUnlock = false;
    if (role == 1) {
        showUnlock = unlocked(services(), 1) != 1;
    } else if (role >= 2 && role <= 4 && unlocked(services(), role) != 1) {
        rolePrice = shop_values::kRolePrice[role - 1];
        if (rolePriceText) {
            std::string s = std::to_string(rolePrice);
            if (rolePriceText->text != s) rolePriceText->text = std::move(s);
        }
        showUnlock = true;
    }
    if (unlockBtn && unlockBtn->activeSelf() != showUnlock) unlockBtn->setActive(showUnlock);
    if (unlockPrice && unlockPrice->activeSelf() != showUnlock) unlockPrice->setActive(showUnlock);
    GameObject* locks[3] = {roleLock2, roleLock3, roleLock4};
    for (int r = 2; r <= 4; ++r) {
        GameObject* lock = locks[r - 2];
        bool locked = unlocked(services(), r) != 1;
        if (lock && lock->activeSelf() != locked) lock->setActive(locked);
    }
}

// Does nothing unless the stored role is 2 to 4 and its flag is 0, so a repeated tap on an
// unlocked role can't charge again.
void RoleOption::RoleOpenLock() {
    PrefStore& store = *services().store;
    const SavedData saved(services());
    int role = saved.getInt("Role") + 1;
    if (role < 2 || role > 4 || unlocked(services(), role) != 0) return;
    // The price of the role selected now: two taps in one frame (another role, then unlock)
    // come before onFrame has shown the new price.
    rolePrice = shop_values::kRolePrice[role - 1];
    int copper = saved.getInt("CopperCoin");
    // Copper equal to the price is enough and leaves 0.
    if (copper < rolePrice) {
        if (services().log) services().log->info("余额不足");
        playCue(Cue::Refuse);
        return;
    }
    // Price and unlock flag go into one batch, so the copper isn't taken in a separate write from
    // the role it buys.
    SavedBatch purchase;
    purchase.set("CopperCoin", copper - rolePrice);
    if (auto k = IntKey::named(UnlockKey(role))) purchase.set(*k, 1);
    purchase.commit(store);
    playCue(Cue::Menu);
}

}  // namespace lf
