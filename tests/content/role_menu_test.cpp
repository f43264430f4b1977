// The attribute panel in the run: opened from the pause menu and back, the role's name and
// portrait, the capped attack speed and range by role, the fixed formats, and the treasure
// weapon's power in place of the attack row.
#include "content/role_menu.hpp"

#include <gtest/gtest.h>

#include "content/run_menus.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "player/role_menu_control.hpp"

namespace lf {
namespace {

// A run started with a chosen role and treasure. The store is filled before the scene is built,
// with Role2 to Role4 unlocked so that role indices 1 to 3 can be used; 999 means no treasure.
struct PanelRun {
    test::SceneHarness h{21};
    RoleMenuControl* panel = nullptr;
    explicit PanelRun(int role, int treasure = 999) {
        h.store.setInt("Role", role);
        h.store.setInt("Role2", 1);
        h.store.setInt("Role3", 1);
        h.store.setInt("Role4", 1);
        h.store.setInt("Treasure", treasure);
        // Owned, or the run takes it off.
        if (treasure >= 0 && treasure <= 4)
            h.store.setInt("Treasure0" + std::to_string(treasure), 1);
        h.build(buildRunScene);
        h.step(2);
        panel = MenuControl2::instance->roleMenu->getComponent<RoleMenuControl>();
    }
    // Goes the player's way, through the pause menu, with a frame after each press. The ASSERT
    // macros return from the function they stand in, so this has to return void.
    void open() {
        ASSERT_TRUE(h.press(run_menus::kPauseButton));
        h.step();
        ASSERT_TRUE(h.press(run_menus::kOpenRole));
        h.step();
    }
};

TEST(RoleMenu, OpensFromThePauseMenuShowsTheRoleAndClosesBackToIt) {
    PanelRun r(3);
    r.open();
    MenuControl2& m = *MenuControl2::instance;
    EXPECT_TRUE(m.roleMenu->activeInHierarchy());
    EXPECT_FALSE(m.pauseShowing());
    EXPECT_EQ(r.panel->roleName->text, "石剑道长");
    // Portraits may share one texture, so the source position is compared as well.
    EXPECT_EQ(r.panel->roleImage->texture, r.panel->roleImageArray[3]->texture);
    EXPECT_EQ(r.panel->roleImage->source.x, r.panel->roleImageArray[3]->source.x);
    // Role 4 with no talents.
    EXPECT_EQ(r.panel->attackSpeedNum->text, "1.0");
    EXPECT_EQ(r.panel->attackRangeNum->text, "1.50");
    EXPECT_EQ(r.panel->speedNum->text, "3.0");
    EXPECT_EQ(r.panel->levelNum->text, "1");
    EXPECT_EQ(r.panel->maxHealthNum->text, "100");
    EXPECT_EQ(r.panel->petAttackSpeedNum->text, "100%");
    ASSERT_TRUE(r.h.press(role_menu::kClose));
    // Closing leads back to the pause menu, not straight into the run.
    r.h.step();
    EXPECT_FALSE(m.roleMenu->activeInHierarchy());
    EXPECT_TRUE(m.pauseShowing());
}

TEST(RoleMenu, CapsWhatItShowsByRoleAndShowsTheRestInFixedFormats) {
    struct Case {
        int role;
        float attackSpeed, range;
        const char *speedText, *rangeText;
    } cases[] = {
        {2, 2.4f, 4.f, "2.0", "3.0"},    {0, 2.4f, 4.f, "2.4", "4.00"},
        {0, 2.6f, 7.f, "2.5", "5.0"},    {3, 4.96f, 2.456f, "5.0", "2.46"},
        {3, 6.f, 4.999f, "5.0", "5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        PanelRun r(c.role);
        PlayerController& p = *Globalmanager::player;
        p.attackSpeed = c.attackSpeed;
        // Without a buff, the speed shown depends on attackSpeed alone.
        p.attackSpeedBuff = 0.f;
        p.attackRange = c.range;
        p.currentHealth = 130.5f;  // above the maximum after life steal: shown as it is
        p.addExp = 0.125f;
        p.petAttackSpeed = 1.5f;
        p.suckBlood = 0.25f;
        r.open();
        EXPECT_EQ(r.panel->attackSpeedNum->text, c.speedText);
        EXPECT_EQ(r.panel->attackRangeNum->text, c.rangeText);
        // The inputs are exact halves, which pins the rounding upwards: 130.5 gives 131, 0.125
        // gives 12.5 and so 13%, and 0.25 gives 0.3. Rounding halves to even would give 130, 12%
        // and 0.2.
        EXPECT_EQ(r.panel->currentHealthNum->text, "131");
        EXPECT_EQ(r.panel->addExpNum->text, "13%");
        EXPECT_EQ(r.panel->petAttackSpeedNum->text, "150%");
        EXPECT_EQ(r.panel->suckBloodNum->text, "0.3");
    }
}

// Treasure 0 brings the weapon whose power replaces the attack row; the run with 999 shows that
// the ordinary row stays otherwise.
TEST(RoleMenu, TheTreasureWeaponsPowerTakesTheAttackRowsPlace) {
    for (int treasure : {0, 999}) {
        SCOPED_TRACE(treasure);
        PanelRun r(0, treasure);
        r.open();
        auto row = [&](const char* path) {
            // A row that is absent and a row that is switched off both count as not shown.
            GameObject* o = r.h.scene().find(path);
            return o && o->activeInHierarchy();
        };
        EXPECT_EQ(row(role_menu::kAttackRow), treasure != 0);
        EXPECT_EQ(row(role_menu::kTreasureRow), treasure == 0);
        if (treasure == 0) {
            EXPECT_EQ(
                r.h.label(std::string(role_menu::kTreasureRow) + "/attackPower_Treasure00Text"),
                "20");
        }
    }
}

}  // namespace
}  // namespace lf
