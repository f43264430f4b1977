/*
 * Rescales its object every frame from the live attackRange, so a change of range shows on the
 * next frame; without a player the last scale stays.
 */
#include "player/player_attack_range.hpp"

#include <algorithm>

#include "core/globalmanager.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "player/player_controller.hpp"
#include "services/saved_data.hpp"

namespace lf {

float PlayerAttackRange::ScaleFor(int role, float attackRange) {
    // Only an upper cap: range 4 gives 3 for stored Role 2, but 4 for the others.
    return std::min(attackRange, role == 2 ? 3.f : 5.f);
}

void PlayerAttackRange::onFrame() {
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    int role = SavedData(services()).getInt("Role");
    float s = ScaleFor(role, p->attackRange);
    transform().setLocalScale({s, s});
}

}  // namespace lf
