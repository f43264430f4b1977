// The role cards and the role unlock driven through the hub, and the role descriptions
// checked against the numbers each role really starts a run with.
#include "progression/role_option.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "harness/hub_harness.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui.hpp"
#include "player/player_controller.hpp"
#include "shell/role_info.hpp"

namespace lf {
namespace {

using test::HubHarness;
namespace paths = hub_scene_paths;

// Cards and unlock keys count roles from 1, while the stored Role and RoleInfo::Text count from 0.
// A missing toggle reads as off.
bool cardOn(HubHarness& hub, int role) {
    auto* t = ui::find<ui::Toggle>(hub.h.scene(), paths::kRoleToggle[role - 1]);
    return t && t->isOn();
}

TEST(Roles, AFirstVisitStoresTheWalletRoleOneAndItsUnlocks) {
    HubHarness hub;
    hub.start();
    // The fallback of -1 makes a key that was never written fail, where a plain read might pass as
    // 0.
    EXPECT_EQ(hub.h.store.getInt("CopperCoin", -1), 0);
    EXPECT_EQ(hub.h.store.getInt("GoldIngot", -1), 0);
    EXPECT_EQ(hub.label(paths::kCopper), "0");
    EXPECT_EQ(hub.h.store.getInt("Role", -1), 0);
    EXPECT_EQ(hub.h.store.getInt("Role1", -1), 1);
    for (const char* k : {"Role2", "Role3", "Role4"}) EXPECT_EQ(hub.h.store.getInt(k, -1), 0) << k;
    EXPECT_EQ(hub.label(paths::kRoleInfo), RoleInfo::Text(0));
    EXPECT_TRUE(cardOn(hub, 1));
    EXPECT_FALSE(hub.shown(paths::kUnlockBtn));
}

TEST(Roles, TheStoredRolesCardIsShownOnWithoutWritingOrSounding) {
    HubHarness hub;
    // A stored 2 is the third card, and its unlock is the key Role3. Switching that card on during
    // the build must not act like a tap, so no menu cue may sound.
    hub.h.store.setInt("Role", 2);
    hub.h.store.setInt("Role3", 1);
    hub.start();
    // The loop also checks that the other three cards are off.
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(cardOn(hub, r), r == 3) << r;
    EXPECT_EQ(hub.h.store.getInt("Role"), 2);
    EXPECT_EQ(hub.h.audio.playCount("MenuAudio"), 0);
    EXPECT_EQ(hub.label(paths::kRoleInfo), RoleInfo::Text(2));

    // Tapping another card then chooses it.
    ASSERT_TRUE(hub.chooseRole(1));
    EXPECT_EQ(hub.h.store.getInt("Role"), 0);
    EXPECT_TRUE(cardOn(hub, 1));
    EXPECT_FALSE(cardOn(hub, 3));
    EXPECT_EQ(hub.label(paths::kRoleInfo), RoleInfo::Text(0));
}

TEST(Roles, ALockedRoleIsUnlockedForItsPrice) {
    struct Case {
        int role;
        int price;
    } cases[] = {{2, 10000}, {3, 20000}, {4, 50000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        HubHarness hub;
        // One copper below the price, 9999 for role 2, so that the limit itself is tested.
        hub.h.store.setInt("CopperCoin", c.price - 1);
        hub.start();
        std::string lock =
            std::string(paths::kRoleToggle[c.role - 1]) + "/Lock" + std::to_string(c.role);
        EXPECT_TRUE(hub.shown(lock));
        hub.chooseRole(c.role);
        // A locked role can be selected and is stored at once; only its unlock key stays 0 until
        // it is paid for.
        EXPECT_EQ(hub.h.store.getInt("Role"), c.role - 1);
        EXPECT_TRUE(hub.shown(paths::kUnlockBtn));
        EXPECT_EQ(hub.label(paths::kRolePriceText), std::to_string(c.price));

        // Takes what was logged so far, leaving only the refusal's line for the next check.
        hub.takeLog();
        hub.press(paths::kUnlockBtn);  // one copper short: refused with its cue
        EXPECT_EQ(hub.takeLog(), "余额不足");
        EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1);
        EXPECT_EQ(hub.copper(), c.price - 1);
        EXPECT_EQ(hub.h.store.getInt(RoleOption::UnlockKey(c.role)), 0);

        // The wallet is raised while the hub is open, so the next press has to read the store
        // again. Exactly the price is enough and leaves 0.
        hub.h.store.setInt("CopperCoin", c.price);
        hub.h.audio.clearEvents();
        ASSERT_TRUE(hub.press(paths::kUnlockBtn));
        EXPECT_EQ(hub.copper(), 0);
        EXPECT_EQ(hub.h.store.getInt(RoleOption::UnlockKey(c.role)), 1);
        EXPECT_EQ(hub.h.audio.playCount("MenuAudio"), 1);
        EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 0);
        EXPECT_FALSE(hub.shown(lock));
        EXPECT_FALSE(hub.shown(paths::kUnlockBtn));
        // Once the role is unlocked the button is hidden, and a press on a hidden button reports
        // false.
        EXPECT_FALSE(hub.h.press(paths::kUnlockBtn));  // nothing left to press
    }
}

// The whole number written right after the first `word` of text (-1 without one).
float numberAfter(const std::string& text, const std::string& word) {
    std::size_t at = text.find(word);
    if (at == std::string::npos) return -1.f;
    // The word's size is in bytes, so this lands right behind it even for Chinese text: 生命
    // followed by 100 gives 100. Only digits are read, so a space or sign straight after the word
    // gives -1.
    std::size_t from = at + word.size(), to = from;
    while (to < text.size() && text[to] >= '0' && text[to] <= '9') ++to;
    // Without a digit the range is empty, and std::stof would throw on an empty string.
    return to > from ? std::stof(text.substr(from, to - from)) : -1.f;
}

// Each description's health, attack and armour are the ones its role starts a run with.
TEST(Roles, EachDescriptionGivesTheNumbersTheRoleStartsWith) {
    for (int role = 0; role < 4; ++role) {
        SCOPED_TRACE(role);
        std::string text = RoleInfo::Text(role);
        test::SceneHarness run;
        HubHarness::silentClips(run);
        run.store.setInt("Role", role);
        // The role's own unlock key, counted from 1, is set so that the run starts with a role the
        // player owns.
        run.store.setInt("Role" + std::to_string(role + 1), 1);
        run.build([](Scene& s) { buildRunScene(s); });
        // The player is read only after three frames have run.
        run.step(3);
        PlayerController* p = Globalmanager::player;
        ASSERT_NE(p, nullptr);
        // Compared exactly: whole numbers of this size are held by a float without rounding, and a
        // description lacking the word gives -1 and fails.
        EXPECT_EQ(p->maxHealth, numberAfter(text, "生命"));
        EXPECT_EQ(p->attackPower, numberAfter(text, "攻击"));
        EXPECT_EQ(p->defend, numberAfter(text, "护甲"));
        // Replaces the run with an empty scene before the next role builds its own, because the
        // player is reached through the shared Globalmanager::player.
        run.build([](Scene&) {});
    }
}

}  // namespace
}  // namespace lf
