// How the autopilot's run ends: at the twenty-minute prompt "continue" plays on and "end" ends
// the run through the settlement (the summary says so); a player kept undying never dies.
#include <gtest/gtest.h>

#include "content/run_scene.hpp"
#include "core/globalmanager.hpp"
#include "core/menu_control2.hpp"
#include "harness/scene_harness.hpp"
#include "player/player_controller.hpp"
#include "tools/run_autopilot.hpp"

namespace lf {
namespace {

struct Outcome {
    std::string ended;
    bool playing = true;
    bool promptShowing = false;
    bool settlementShowing = false;
};

Outcome playPastTwentyMinutes(const char* loop) {
    Outcome out;
    bool& stillPlaying = out.playing;
    test::SceneHarness h(4);
    h.build(buildRunScene);
    AutopilotOptions o;
    o.bot = "idle";
    o.loop = loop;
    RunAutopilot bot(o);
    h.step();
    Globalmanager::instance->minute = 19;
    Globalmanager::instance->second = 58;
    for (long i = 0; i < 600 && stillPlaying; ++i) {
        Globalmanager::player->currentHealth = Globalmanager::player->maxHealth;
        h.step();
        stillPlaying = bot.frame(h.scene(), h.scene().services(), i);
    }
    EXPECT_GE(Globalmanager::instance->minute, 20);
    out.ended = bot.ended();
    out.promptShowing = MenuControl2::instance->loopPromptShowing();
    out.settlementShowing = MenuControl2::instance->settlementShowing();
    return out;
}

TEST(RunAutopilotLoop, ContinuePlaysOnAndEndGoesToTheSettlement) {
    Outcome goOn = playPastTwentyMinutes("continue");
    EXPECT_EQ(goOn.ended, "");
    EXPECT_TRUE(goOn.playing);
    EXPECT_FALSE(goOn.promptShowing);

    Outcome stop = playPastTwentyMinutes("end");
    EXPECT_EQ(stop.ended, "loop-end");
    EXPECT_FALSE(stop.playing);
    EXPECT_TRUE(stop.settlementShowing);
}

// A soak plays its full length: not even a hit far larger than the whole bar ends the run.
TEST(RunAutopilotLoop, AnUndyingPlayerOutlivesAHitLargerThanTheBar) {
    test::SceneHarness h(4);
    h.build(buildRunScene);
    AutopilotOptions o;
    o.bot = "idle";
    o.undying = true;
    RunAutopilot bot(o);
    bool playing = true;
    for (long i = 0; i < 300 && playing; ++i) {
        h.step();
        playing = bot.frame(h.scene(), h.scene().services(), i);
        if (i == 10) Globalmanager::player->PlayerHurt(50.f * Globalmanager::player->maxHealth);
    }
    EXPECT_TRUE(playing);
    EXPECT_EQ(bot.ended(), "");
    EXPECT_GT(Globalmanager::player->currentHealth, 0.f);
    EXPECT_FALSE(MenuControl2::instance->settlementShowing());
    EXPECT_FALSE(MenuControl2::instance->reviveOfferShowing());
}

}  // namespace
}  // namespace lf
