/*
 * Creates the starting role at this object's position, publishes its PlayerController through
 * Globalmanager::player, then adds the counter-attack box at the same spot when the saved talent
 * value is above zero. The role index comes from chooseRole, which may also correct the stored
 * choice.
 */
#include "player/role_point.hpp"

#include "core/globalmanager.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/pref_store.hpp"
#include "player/player_controller.hpp"
#include "services/saved_data.hpp"

namespace lf {

int RolePoint::chooseRole(PrefStore& store, Log* log) {
    SavedData saved(&store, log);
    int role = saved.getInt("Role");
    // Role 0 needs no unlock flag and is the fallback: Role = 2 with Role3 = 0 passes no test, so
    // 0 is stored and returned.
    if (role == 1 && saved.getInt("Role2") == 1) return 1;
    if (role == 2 && saved.getInt("Role3") == 1) return 2;
    if (role == 3 && saved.getInt("Role4") == 1) return 3;
    SavedData::set(store, "Role", 0);
    return 0;
}

void RolePoint::onCreate() {
    int index = chooseRole(*services().store, services().log);
    // An empty slot falls back to the first role's template.
    const Template* chosen = roles[std::size_t(index)] ? roles[std::size_t(index)] : roles[0];
    if (!chosen) {
        if (services().log) services().log->error("role point: no role template");
        return;
    }
    Vec2 at = transform().position();
    GameObject& player = scene().instantiate(*chosen, at);
    Globalmanager::player = player.getComponent<PlayerController>();
    if (SavedData(services()).getFloat("T_AttackDefendNum") > 0.f && attackDefendBox)
        scene().instantiate(*attackDefendBox, at);
}

}  // namespace lf
