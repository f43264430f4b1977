/*
 * Shows the notice panel at the first frame if the stored balance fails its checksum; without a
 * panel or a store nothing is checked.
 */
#include "shell/anti_cheat_notice.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {

void AntiCheatNotice::onFirstFrame() {
    if (cheat && services().store && AntiCheatSystem::BalanceTampered(*services().store))
        cheat->setActive(true);
}

}  // namespace lf
