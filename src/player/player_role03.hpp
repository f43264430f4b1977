// Role 3, 四木道长: the summoner.
// It walks with the shared role frame; its own attack and active skill come with the role.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

class Player_role03 : public PlayerController {
public:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void Movement();
};

}  // namespace lf
