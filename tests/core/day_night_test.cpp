// Day and night: the switch every five game minutes with its announcement, night bonus and
// music; the fixed day-only and night-only settings; the sky's darkness, the player's light
// and the trees (and the wood beyond the fences) following the phase.
#include <gtest/gtest.h>

#include "core/player_light.hpp"
#include "core/tree_controller.hpp"
#include "core/wood_look.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/night_overlay.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/ui/label.hpp"
#include "run_core_fixture.hpp"

namespace lf {
namespace {

using test::RunCore;

// Reads the phase from the animator of the scene time manager and not from sceneTimeClock, so a
// test can check that the two agree.
bool sunUp(RunCore& run) {
    return run.gm->sceneTimeManager->getComponent<Animator>()->getBool("sun_up");
}

TEST(DayAndNight, NightFallsAtFiveMinutesAndDayReturnsAtTen) {
    RunCore run;
    run.start();
    // 299 seconds, one short of the switch.
    run.seconds(4 * 60 + 59);
    EXPECT_TRUE(sunUp(run));
    EXPECT_FALSE(run.shown(run_hud::kClockDisplay));

    run.seconds(1);
    EXPECT_EQ(run.gm->minute, 5);
    EXPECT_FALSE(sunUp(run));
    EXPECT_EQ(run.gm->sceneTimeClock, 1);
    EXPECT_FLOAT_EQ(run.gm->enemy_NgihtAttack, 0.1f);
    EXPECT_TRUE(run.shown(run_hud::kClockDisplay));
    EXPECT_EQ(run.h.label(run_hud::kClockText), "天黑了，怪物开始暴躁");
    // The whole list is compared, so the day music must have stopped and not just been joined by
    // the night's.
    EXPECT_EQ(run.h.audio.playing(), std::vector<std::string>{"NightMusic"});
    // The timer starts again from zero at the switch, so that the next phase gets its full five
    // minutes.
    EXPECT_FLOAT_EQ(run.gm->sceneTimer, 0.f);

    // The announcement closes itself.
    run.frames(int(run_values::kAnnouncementSeconds / RunCore::kDt) + 2);
    EXPECT_FALSE(run.shown(run_hud::kClockDisplay));

    // The wait for the announcement has already taken the clock past 5:00, so this lands a little
    // after 10:00, not on it.
    run.minutes(5);
    EXPECT_EQ(run.gm->minute, 10);
    EXPECT_TRUE(sunUp(run));
    EXPECT_EQ(run.gm->sceneTimeClock, 0);
    EXPECT_FLOAT_EQ(run.gm->enemy_NgihtAttack, 0.f);
    EXPECT_EQ(run.h.label(run_hud::kClockText), "天亮了，怪物逐渐安静");
    EXPECT_EQ(run.h.audio.playing(), std::vector<std::string>{"DayMusic"});
}

// 150 seconds instead of 300: still day at 2:29, night at 2:30. The mode is put in the store
// before the run starts.
TEST(DayAndNight, InTheFastModeNightFallsAfterTwoAndAHalfMinutes) {
    RunCore run;
    run.h.store.setInt("GameMode", 1);
    run.start();
    run.seconds(149);
    EXPECT_TRUE(sunUp(run));
    run.seconds(1);
    EXPECT_FALSE(sunUp(run));
}

TEST(DayAndNight, NoSwitchWhileThePauseHoldsTheClock) {
    RunCore run;
    run.start();
    // One second short of nightfall: a clock that ran on during the pause would switch in the
    // first of the 30 seconds.
    run.gm->minute = 4;
    run.gm->second = 59;
    run.gm->sceneTimer = 4.f;
    run.menu->PauseGame();
    run.seconds(30);
    EXPECT_TRUE(sunUp(run));
    EXPECT_FLOAT_EQ(run.gm->sceneTimer, 4.f);
    run.menu->ContinueGame();
    run.seconds(1);
    EXPECT_FALSE(sunUp(run));
}

TEST(DayAndNight, FixedSettingsAnnounceOnceAtTheStartAndHold) {
    struct Case {
        int setting;
        const char* text;
        int clock;
        float bonus;
        bool sunUp;
    } cases[] = {{1, "本场游戏只有白天", 0, 0.f, true}, {2, "本场游戏只有黑夜", 1, 0.1f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        RunCore run;
        // The stored mode must be in place before start(), because the night music begins ahead of
        // the sceneTimeSetting written below.
        if (c.setting == 2) run.h.store.setInt("GameMode", 2);
        run.start();
        run.gm->sceneTimeSetting = c.setting;
        run.frames(1);
        EXPECT_TRUE(run.shown(run_hud::kClockDisplay));
        EXPECT_EQ(run.h.label(run_hud::kClockText), c.text);
        EXPECT_EQ(run.gm->sceneTimeClock, c.clock);
        EXPECT_FLOAT_EQ(run.gm->enemy_NgihtAttack, c.bonus);
        EXPECT_EQ(sunUp(run), c.sunUp);
        // Eleven minutes pass both usual switches, at 5:00 and 10:00. An ordinary run would be
        // back in daylight by then, so for the day-only case it is the count of 0 for NightMusic
        // that rules out a night in between.
        run.minutes(11);
        EXPECT_EQ(sunUp(run), c.sunUp);
        EXPECT_EQ(run.gm->sceneTimeClock, c.clock);
        EXPECT_FALSE(run.shown(run_hud::kClockDisplay));
        // The night music of the night-only run was started at creation, and only then.
        EXPECT_EQ(run.h.audio.playCount("NightMusic"), c.setting == 2 ? 1 : 0);
        EXPECT_EQ(run.h.audio.playCount("DayMusic"), c.setting == 1 ? 1 : 0);
    }
}

TEST(DayAndNight, DarknessAndThePlayersLightFollowThePhase) {
    RunCore run;
    PlayerLight* light = nullptr;
    run.start({}, [&](Scene& s) {
        light = &addPlayerLight(s.createObject("playerLight", &run.player->gameObject()));
    });
    auto* overlay = run.gm->sceneTimeManager->getComponent<NightOverlay>();
    auto* lamp = light->gameObject().getComponent<PointLight2D>();
    run.seconds(10);
    EXPECT_FLOAT_EQ(overlay->alpha, 0.f);
    EXPECT_FALSE(lamp->enabled);

    // Setting the timer to the five-minute mark brings the switch on the next frame, without
    // playing through the phase. It works again for the sunrise below because the timer restarts
    // at the switch.
    run.gm->sceneTimer = 5.f;
    run.frames(1);
    // The fade is given a second more than its length, so that the comparisons below meet its end
    // value.
    run.seconds(int(run_values::kSkyFadeSeconds) + 1);
    EXPECT_FLOAT_EQ(overlay->alpha, run_values::kNightDarkness);
    EXPECT_TRUE(lamp->enabled);
    EXPECT_FLOAT_EQ(lamp->intensity, 1.f);
    EXPECT_FLOAT_EQ(lamp->radius, run_values::kPlayerLightRadius);

    run.gm->sceneTimer = 5.f;
    // Two frames are enough for the switch and a first bit of the fade, which must leave the
    // darkness strictly between its two ends.
    run.frames(2);
    EXPECT_GT(overlay->alpha, 0.f);  // the sunrise takes its time
    EXPECT_LT(overlay->alpha, run_values::kNightDarkness);
    run.seconds(int(run_values::kSkyFadeSeconds) + 1);
    EXPECT_FLOAT_EQ(overlay->alpha, 0.f);
    EXPECT_FALSE(lamp->enabled);
}

TEST(DayAndNight, TreesSeeThroughWhileThePlayerStandsBehindAndWearTheNightLook) {
    RunCore run;
    GameObject* body = nullptr;
    GameObject* crate = nullptr;
    run.start({}, [&](Scene& s) {
        buildTrees(s, {-10.f, -10.f, 20.f, 20.f}, {-100.f, -100.f}, 1, 3);
        // Both bodies get the same rigidbody and collider and start at (50, 50), well clear of the
        // trees' area, which ends at 10. They differ only in name, tag and layer, so a different
        // answer from the tree must come from those.
        auto makeBody = [&](const char* name, const char* tag, int layer) {
            GameObject& o = s.createObject(name);
            o.setTag(tag);
            o.setLayer(layer);
            o.transform().setPosition({50.f, 50.f});
            o.addComponent<Rigidbody2D>();
            o.addComponent<Collider2D>(Shape2D::circle(0.3f));
            return &o;
        };
        body = makeBody("walker", "Player", 6);
        crate = makeBody("zombie", "Enemy", 7);
    });
    GameObject* tree = run.h.scene().find("Trees/tree");
    ASSERT_NE(tree, nullptr);
    auto* tc = tree->getComponent<TreeController>();
    auto* anim = tree->getComponent<Animator>();
    Vec2 canopy = tree->transform().position() + Vec2{0.f, 1.5f};

    crate->transform().setPosition(canopy);
    run.frames(2);
    EXPECT_FALSE(anim->getBool("tree_in"));  // only the player counts

    body->transform().setPosition(canopy);
    run.frames(2);
    EXPECT_TRUE(anim->getBool("tree_in"));
    EXPECT_FALSE(anim->getBool("tree_out"));
    run.seconds(1);
    // Adding 0.5 before the cast rounds to the nearest step: an alpha of 0.5 would give 128 and
    // not 127.
    EXPECT_EQ(tc->dayLook->tint.a, std::uint8_t(run_values::kTreeSeeThroughAlpha * 255.f + 0.5f));

    body->transform().setPosition({50.f, 50.f});
    run.frames(2);
    EXPECT_FALSE(anim->getBool("tree_in"));
    EXPECT_TRUE(anim->getBool("tree_out"));
    run.seconds(1);
    EXPECT_EQ(tc->dayLook->tint.a, 255);

    EXPECT_TRUE(tc->dayLook->visible);
    EXPECT_FALSE(tc->nightLook->visible);
    run.gm->sceneTimer = 5.f;
    run.frames(1);
    EXPECT_TRUE(tc->dayLook->visible);  // the look changes with the darkness, not at once
    run.seconds(int(run_values::kSkyFadeSeconds));
    EXPECT_FALSE(tc->dayLook->visible);
    EXPECT_TRUE(tc->nightLook->visible);
}

TEST(DayAndNight, TheWoodBeyondTheFencesWearsTheNightLookAndFadesBelowTheBottomFence) {
    RunCore run;
    // The map spans -10 to 10 both ways, inside a wood that reaches 20 to each side and 16 up and
    // down, so trees with y under -10 are the rows below the bottom fence.
    const Rect map{-10.f, -10.f, 20.f, 20.f};
    run.start({}, [&](Scene& s) { buildWoodEdge(s, map, {-20.f, -16.f, 40.f, 32.f}, 3); });
    auto* wood = run.h.scene().find("WoodEdge")->getComponent<WoodLook>();
    ASSERT_NE(wood, nullptr);
    ASSERT_GT(wood->trees.size(), 40u);
    const WoodLook::Tree* below = nullptr;  // a crown the player can stand behind
    for (const WoodLook::Tree& t : wood->trees) {
        EXPECT_FALSE(map.contains(t.at)) << "a wood tree on the map";
        if (t.fades && !below) below = &t;
        if (t.fades) {
            EXPECT_LT(t.at.y, map.y) << "only the rows below the map fade";
        }
    }
    ASSERT_NE(below, nullptr);
    const auto seeThrough = std::uint8_t(run_values::kTreeSeeThroughAlpha * 255.f + 0.5f);

    run.player->transform().setPosition(below->at + Vec2{0.f, 1.4f});
    run.seconds(1);
    EXPECT_EQ(below->day->tint.a, seeThrough);
    EXPECT_EQ(wood->trees.back().day->tint.a, 255);  // only the crown in front of the player
    // The middle of the map is clear of the fading crowns, whose trees all stand below y = -10.
    run.player->transform().setPosition({0.f, 0.f});
    run.seconds(1);
    EXPECT_EQ(below->day->tint.a, 255);

    EXPECT_TRUE(below->day->visible);
    EXPECT_FALSE(below->night->visible);
    run.gm->sceneTimer = 5.f;
    run.seconds(int(run_values::kSkyFadeSeconds));
    // The whole wood changes its look, including the trees whose fades flag is off.
    for (const WoodLook::Tree& t : wood->trees) {
        EXPECT_FALSE(t.day->visible);
        EXPECT_TRUE(t.night->visible);
    }
}

}  // namespace
}  // namespace lf
