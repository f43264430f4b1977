// Role 4, 石剑道长: the quick striker with a doubled third hit and a lightning burst.
// It walks with the shared role frame; its own attack and active skill come with the role.
#pragma once

#include "player/player_controller.hpp"

namespace lf {

class Player_role04 : public PlayerController {
public:
    void onFirstFrame() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void Movement();
};

}  // namespace lf
