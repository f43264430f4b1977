// The hub's role selector: the four role toggles write the chosen role, and roles 2 to 4 are
// unlocked for copper (their lock marks go once unlocked). The stored role's toggle is
// switched on at the first frame without running its handler.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
namespace ui {
class Label;
class Toggle;
}  // namespace ui

class RoleOption : public Behaviour {
public:
    GameObject* unlockBtn = nullptr;
    GameObject* unlockPrice = nullptr;
    GameObject *roleLock2 = nullptr, *roleLock3 = nullptr, *roleLock4 = nullptr;
    ui::Label* rolePriceText = nullptr;
    int rolePrice = 0;

    // Paths of the toggles and lock marks, below the scene's root objects.
    static constexpr const char* kToggles[4] = {"SelectRoles/Role1", "SelectRoles/Role2",
                                                "SelectRoles/Role3", "SelectRoles/Role4"};
    static constexpr const char* kLocks[3] = {"SelectRoles/Role2/Lock2", "SelectRoles/Role3/Lock3",
                                              "SelectRoles/Role4/Lock4"};

    void onFirstFrame() override;
    void onFrame() override;

    // The toggles' handlers (the new on/off value is ignored: the last one to report wins).
    void SelectRole1(bool) { SelectRole(1); }
    void SelectRole2(bool) { SelectRole(2); }
    void SelectRole3(bool) { SelectRole(3); }
    void SelectRole4(bool) { SelectRole(4); }
    void RoleOpenLock();

    // "Role1" .. "Role4".
    static const char* UnlockKey(int role);

private:
    void SelectRole(int role);
    ui::Toggle* toggles_[4] = {};
};

}  // namespace lf
