// The handbook of roles and enemies: two tabs (roles, enemies) of entry buttons; showing an
// entry moves the handbook's camera to that figure's spot and shows its name and text. Ten
// entries: 0 to 3 the roles, 5 to 9 the enemy kinds; entry 4 is never shown.
#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

namespace ui {
class Label;
class RectTransform;
class ScrollView;
}  // namespace ui

class MonsterHandbook : public Behaviour {
public:
    static constexpr int kEntries = 10;

    // The figures' spots on the handbook's stage, and the camera that looks at one of them:
    // a view over the stage whose scroll brings the spot into its frame.
    std::array<ui::RectTransform*, kEntries> rolePosition{};
    ui::ScrollView* cameraPos = nullptr;
    GameObject* rolePanel = nullptr;
    GameObject* enemyPanel = nullptr;
    ui::Label* roleName = nullptr;
    ui::Label* roleInfo = nullptr;
    std::array<std::string, kEntries> roleNames;
    std::array<std::string, kEntries> roleInfos;

    void onFirstFrame() override;
    void RoleBtn();
    void EnemyBtn();
    void role1() { show(0); }
    void role2() { show(1); }
    void role3() { show(2); }
    void role4() { show(3); }
    void role6() { show(5); }
    void role7() { show(6); }
    void role8() { show(7); }
    void role9() { show(8); }
    void role10() { show(9); }

    // The entry last shown (-1 before the first).
    int shown() const { return shown_; }

private:
    void show(int i);
    int shown_ = -1;
};

}  // namespace lf
