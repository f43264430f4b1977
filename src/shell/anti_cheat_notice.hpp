// Opens the anti-tamper notice when the scene starts on a copper balance edited from outside
// the game (AntiCheatSystem::BalanceTampered). The main menu carries it with its `cheat`
// panel; until the main menu exists the hub does.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

class AntiCheatNotice : public Behaviour {
public:
    GameObject* cheat = nullptr;  // the notice panel, hidden until the balance disagrees

    void onFirstFrame() override;
};

}  // namespace lf
