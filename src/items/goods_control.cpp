/*
 * Bobs a pickup's picture while it lies on the map, and on the player's touch adds the gain
 * straight to the player's fields, floats the number and hides the object. Becoming active again
 * clears the taken flag and the bob clock, so one object serves many placements.
 */
#include "items/goods_control.hpp"

#include <algorithm>
#include <cmath>

#include "content/values/item_values.hpp"
#include "core/damage_num.hpp"
#include "core/globalmanager.hpp"
#include "platform/os/random.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"

namespace lf {

namespace iv = item_values;

void GoodsControl::onFrame() {
    if (!look) return;
    age_ += time().deltaTime();
    float phase = 6.2831853f * age_ / iv::kPickupBobSeconds;
    // The sine is mapped to 0..1, so the picture never dips below its resting place: it starts at
    // half height and peaks a quarter of the way through the period.
    look->setLocalPosition({0.f, iv::kPickupBobHeight * (0.5f + 0.5f * std::sin(phase))});
}

void GoodsControl::onSensorEnter(Collider2D& other) {
    if (taken_ || !other.compareTag("Player")) return;
    playCue(Cue::Goods);
    Give();
    // The flag keeps a further touch during the same placement from giving the gain twice.
    taken_ = true;
    gameObject().setActive(false);
}

void GoodsControl::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    if (active) {
        taken_ = false;
        age_ = 0.f;
    }
}

bool GoodsControl::Give() {
    PlayerController* p = Globalmanager::player;
    if (!p) return false;
    float shown = 0.f;
    int style = 0;
    switch (goodsNum) {
        case 0: {
            // Up to the maximum, never below what the player has: above full health (after
            // life steal or a meat bun) the pickup adds nothing and says so.
            float heal = iv::kPickupHealShare * p->maxHealth;
            float missing = std::max(0.f, p->maxHealth - p->currentHealth);
            // If the heal comes to 20 and the maximum is 100, a player at 95 gains 5, and one at
            // 110 gains 0 and keeps 110.
            shown = std::min(heal, missing);
            p->currentHealth += shown;
            style = 3;
            break;
        }
        case 1:
            shown = float(random().range(iv::kPickupAttackMin, iv::kPickupAttackEnd));
            p->attackPower += shown;
            style = 4;
            break;
        case 2:
            shown = float(random().range(iv::kPickupDefendMin, iv::kPickupDefendEnd));
            p->defend += shown;
            style = 5;
            break;
        case 3:
            // With maxExp 200, a share of 0.1 and addExp 0.5, the gain is 200 * 0.1 * 1.5 = 30.
            shown = p->maxExp * iv::kPickupExpShare * (1.f + p->addExp);
            style = 6;
            p->currentExp += shown;
            break;
        // An unknown kind changes nothing and shows no number, yet still counts as given.
        default:
            return true;
    }
    if (buffNum) {
        if (DamageNum* n = DamageNum::Spawn(scene(), *buffNum, transform().position()))
            n->ShowUIDamage(shown, style);
    }
    return true;
}

}  // namespace lf
