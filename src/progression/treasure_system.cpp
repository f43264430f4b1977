/*
 * Brings the equipped treasure into a run. The first frame turns the stored choice into num;
 * treasures 1 and 2 mark their bonuses as due, and these are retried every frame until the player
 * is ready. Treasure 0 has its power text refreshed each frame instead.
 */
#include "progression/treasure_system.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "core/globalmanager.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_item.hpp"
#include "services/saved_data.hpp"

namespace lf {

void TreasureSystem::onCreate() {
    claimInstance();
}

std::string TreasureSystem::PowerText(float power) {
    return std::to_string(static_cast<long long>(std::round(power)));
}

// A stored 999 is left alone without a write. A choice of 3 whose key is not 1, or a number such
// as 7 outside 0 to 4, is replaced by 999.
void TreasureSystem::SettleEquipped(PrefStore& store) {
    const SavedData saved(&store, nullptr);
    // An unreadable choice counts as none, as a missing one does.
    std::optional<std::int32_t> equipped =
        saved.has("Treasure") ? saved.findInt("Treasure") : std::nullopt;
    bool owned = false;
    if (equipped && *equipped >= 0 && *equipped <= 4)
        if (auto key = IntKey::named(TreasureItem::OwnedKey(*equipped)))
            owned = saved.getInt(*key) == 1;
    if (!owned && !(equipped && *equipped == 999)) SavedData::set(store, "Treasure", 999);
}

void TreasureSystem::onFirstFrame() {
    // A second copy that did not become the instance must not add the bonuses again.
    if (!isInstance()) return;
    int treasure = SavedData(services()).getInt("Treasure");
    switch (treasure) {
        case 0:
            num = 0;
            if (attackText1) attackText1->setActive(false);
            if (attackText2) attackText2->setActive(true);
            break;
        case 1:
        case 2:
            num = treasure;
            bonusesDue_ = true;
            ApplyStartBonuses();
            break;
        default:
            num = 999;
            break;
    }
}

void TreasureSystem::ApplyStartBonuses() {
    PlayerController* p = Globalmanager::player;
    // Returning here leaves bonusesDue_ set, so onFrame tries again on the next frame.
    if (!p || !p->firstFrameDone()) return;
    // Cleared before the additions, which are not repeatable: a second pass would stack them.
    bonusesDue_ = false;
    if (num == 1) {
        p->maxHealth += maxHealth_Treasure01;
        // Current health rises by the same amount as the maximum, so the bonus does not appear as
        // missing health.
        p->currentHealth += maxHealth_Treasure01;
        p->attackBuff += attackPower_Treasure01;
        p->speedBuff += speed_Treasure01;
        p->attackSpeedBuff += attackSpeed_Treasure01;
        p->lifeRecover += lifeRecover_Treasure01;
    } else if (num == 2) {
        p->defend += defend_Treasure02;
        p->defendBuff += defendBuff_Treasure02;
    }
}

void TreasureSystem::onFrame() {
    if (bonusesDue_) ApplyStartBonuses();
    if (num == 0 && attackPower_Treasure00Text)
        attackPower_Treasure00Text->text = PowerText(attackPower_Treasure00);
}

}  // namespace lf
