// The campaign autopilot end to end: from the start scene through the menus into runs and
// back, tapping on screen as a player does, one line per run.
#include "tools/campaign_autopilot.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "../shell/host_rig.hpp"
#include "content/scenes.hpp"
#include "platform/json/json_array.hpp"
#include "platform/json/json_object.hpp"
#include "platform/scene/game_object.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/menu_control1.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {
namespace {

TEST(CampaignAutopilot, PlaysEachRunThroughTheMenusAndSaysHowItWent) {
    test::HostRig rig(makeSceneFactory());
    CampaignOptions o;
    o.runs = 2;
    o.run.bot = "idle";
    std::ostringstream out;
    CampaignAutopilot campaign(o, out);
    int menuVisits = 0;
    bool inMenu = false;
    rig.hook = [&](Scene& s, Services& sv, long i) {
        bool menu = MenuControl1::instance != nullptr;
        menuVisits += menu && !inMenu;
        inMenu = menu;
        return campaign.frame(s, sv, i);
    };
    // A line about the save waits for the menu, which shows it over everything: the
    // campaign closes it as a player would.
    rig.notes.post("进度已重新保存。");
    ASSERT_TRUE(rig.host->load(scene_number::kFirst));
    SceneHost::FrameResult r = SceneHost::FrameResult::Continue;
    for (int i = 0; i < 200000 && r == SceneHost::FrameResult::Continue; ++i) r = rig.step();
    ASSERT_EQ(r, SceneHost::FrameResult::Stop);
    ASSERT_EQ(campaign.lines().size(), 2u);
    // Into the menu before the first run and back to it after the first.
    EXPECT_EQ(menuVisits, 2);
    int copperAfterFirst = 0;
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        auto line = JsonObject::parse(campaign.lines()[std::size_t(k)]);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->getInt("run"), k + 1);
        EXPECT_EQ(line->getString("ended"), "death");
        int before = *line->getInt("copperBefore");
        EXPECT_EQ(*line->getInt("copperAfter"), before + *line->getInt("coins"));
        // Each visit to the hub changed an ingot (the gift's) and spent it on talents: the
        // first levels of the first four tiles, then second levels.
        auto talents = line->getArray("talentsBought");
        ASSERT_TRUE(talents.has_value());
        EXPECT_GE(talents->size(), 2u);
        if (k == 0) {
            EXPECT_EQ(line->getBool("giftClaimed"), true);
            EXPECT_EQ(talents->size(), 4u);
            EXPECT_EQ(before, 0) << "10000 copper, four first levels of 2500";
        } else {
            EXPECT_EQ(line->getBool("giftClaimed"), false);
            EXPECT_LT(before, copperAfterFirst + 10000);
        }
        copperAfterFirst = *line->getInt("copperAfter");
    }
    // A copy of the save on leaving the hub and at each run's end.
    EXPECT_EQ(rig.backups.asked, 4);
    // What the lines say was bought is what the store says was spent.
    EXPECT_EQ(rig.store.getInt("GoldIngot"), 5 - 2);
    EXPECT_EQ(rig.store.getInt("CopperCoin"), copperAfterFirst);
    EXPECT_EQ(out.str().size(), campaign.lines()[0].size() + campaign.lines()[1].size() + 2);
}

// The tamper notice covers the menu's start button: the campaign closes it as it closes the
// save's and plays on; a panel it knows nothing of stops it after a minute of menus, saying
// where, rather than tapping the covered button forever.
TEST(CampaignAutopilot, ClosesTheTamperNoticeAndGivesUpOnAScreenItCannotLeave) {
    for (bool unknownPanel : {false, true}) {
        SCOPED_TRACE(unknownPanel);
        test::HostRig rig(makeSceneFactory());
        rig.store.setInt("Version", AntiCheatSystem::kSaltedVersion);
        WalletGuardStore(rig.store).setInt("CopperCoin", 300);
        rig.store.setInt("CopperCoin", 999999);  // edited outside the game
        CampaignOptions o;
        o.run.bot = "idle";
        std::ostringstream out, err;
        CampaignAutopilot campaign(o, out, &err);
        rig.hook = [&](Scene& s, Services& sv, long i) {
            if (unknownPanel && MenuControl1::instance && MenuControl1::instance->option)
                MenuControl1::instance->option->setActive(true);
            return campaign.frame(s, sv, i);
        };
        ASSERT_TRUE(rig.host->load(scene_number::kMainMenu));
        SceneHost::FrameResult r = SceneHost::FrameResult::Continue;
        int frames = 0;
        for (; frames < 200000 && r == SceneHost::FrameResult::Continue; ++frames) r = rig.step();
        ASSERT_EQ(r, SceneHost::FrameResult::Stop);
        EXPECT_EQ(campaign.stuck(), unknownPanel);
        EXPECT_EQ(campaign.lines().size(), unknownPanel ? 0u : 1u);
        if (!unknownPanel) continue;
        EXPECT_EQ(campaign.stuckOn(), "the main menu");
        EXPECT_NE(err.str().find("stopped on the main menu"), std::string::npos) << err.str();
        // A minute of game time, not a moment later than a few frames past it.
        EXPECT_LE(frames, int(CampaignAutopilot::kMenuPatience * 60) + 10);
    }
}

}  // namespace
}  // namespace lf
