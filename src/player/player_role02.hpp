// Role 2, 千合道长: the sturdy role with a stat-raising skill.
// It walks with the shared role frame; its own attack and active skill come with the role.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

class Player_role02 : public PlayerController {
public:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void Movement();
};

}  // namespace lf
