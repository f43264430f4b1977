// Rewarded adverts in a scene of their own: the day's allowance over days (first start,
// twenty in a day, a new day, a clock set back, a day stored years ahead), the stand-in paying one
// ingot per video watched to the end (never for one closed early or cut off with its scene), and
// the reward owned by the app, so a later scene's panel is paid once.
#include "shell/video_adv.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "content/advert_panel.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ad_stand_in.hpp"
#include "shell/advert_rewards.hpp"

namespace lf {
namespace {

struct AdvertScene {
    test::SceneHarness h;
    std::unique_ptr<AdvertRewards> rewards;  // the app's: outlives every scene
    VideoAdv* panel = nullptr;
    AdStandIn* stage = nullptr;

    AdvertScene() {
        h.os.date = {2026, 12, 24, 9, 30, 0};
        rewards = std::make_unique<AdvertRewards>(h.ads, h.store, &h.log);
    }
    ~AdvertScene() {
        h.build([](Scene&) {});  // the scene goes before the app's owner, as in the game
        rewards.reset();
    }
    void open() {
        h.build([&](Scene& s) {
            GameObject& canvas = s.createObject("Hub");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            buildAdvertPanel(canvas, "看视频", {ui::Anchor::Center, {}, {520, 300}});
            buildAdStandIn(s);
        });
        h.step(2);
        panel = h.scene().find("Hub/看视频")->getComponent<VideoAdv>();
        stage = h.scene().find(advert_panel::kStandIn)->getComponent<AdStandIn>();
    }
    bool press() { return h.press("Hub/看视频/ShowAutoAd"); }
    // Presses the button and lets the stand-in play to its end.
    void watch() {
        press();
        h.stepSeconds(stage->length + 0.5f);
    }
    int ingots() { return h.store.getInt("GoldIngot", 0); }
    int left() { return h.store.getInt("AdvCount", 20); }
};

TEST(Adverts, TwentyADayOneIngotEachAndTheButtonIdleUntilTheNextDay) {
    AdvertScene a;
    a.open();
    EXPECT_EQ(a.panel->advCount, 20);
    EXPECT_EQ(a.h.store.getString("LastDate"), "2026-12-24");
    EXPECT_EQ(a.h.label("Hub/看视频/adv"), "20");
    for (int i = 0; i < 20; ++i) a.watch();
    EXPECT_EQ(a.ingots(), 20);
    EXPECT_EQ(a.left(), 0);
    a.h.step(1);
    EXPECT_EQ(a.h.label("Hub/看视频/adv"), "0");
    a.press();
    a.h.step(1);
    EXPECT_FALSE(a.stage->showing());

    // Later the same day: still none. The next day: twenty again, whatever was left.
    a.h.os.date.hour = 23;
    a.open();
    EXPECT_EQ(a.panel->advCount, 0);
    a.h.os.date = {2026, 12, 25, 0, 5, 0};
    a.open();
    EXPECT_EQ(a.panel->advCount, 20);
    EXPECT_EQ(a.h.store.getString("LastDate"), "2026-12-25");
    a.watch();
    EXPECT_EQ(a.ingots(), 21);
    // Any other day is a new one: the clock set back a day, then forward again.
    for (int day : {24, 25}) {
        SCOPED_TRACE(day);
        a.watch();
        a.h.os.date = {2026, 12, day, 12, 0, 0};
        a.open();
        EXPECT_EQ(a.panel->advCount, 20);
        EXPECT_EQ(a.h.store.getString("LastDate"), day == 24 ? "2026-12-24" : "2026-12-25");
    }
    // A day stored years ahead (a clock once set forward) holds nothing back.
    a.watch();
    a.h.store.setString("LastDate", "2031-05-01");
    a.open();
    EXPECT_EQ(a.panel->advCount, 20);
    EXPECT_EQ(a.h.store.getString("LastDate"), "2026-12-25");
}

TEST(Adverts, OnlyAVideoWatchedToTheEndPays) {
    AdvertScene a;
    a.open();
    a.press();
    a.h.step(1);
    ASSERT_TRUE(a.stage->showing());
    EXPECT_TRUE(a.h.scene().find(advert_panel::kStandInLabel)->activeInHierarchy());
    a.h.stepSeconds(1.f);
    ASSERT_TRUE(a.h.press(advert_panel::kStandInClose));
    EXPECT_FALSE(a.stage->showing());
    a.h.stepSeconds(a.stage->length);
    EXPECT_EQ(a.ingots(), 0);
    EXPECT_EQ(a.left(), 20);

    // Cut off by leaving the scene halfway: closed, not paid.
    a.press();
    a.h.stepSeconds(a.stage->length * 0.5f);
    a.open();
    a.h.stepSeconds(a.stage->length);
    EXPECT_EQ(a.ingots(), 0);
    EXPECT_FALSE(a.h.ads.playing());
}

TEST(Adverts, TheRewardIsPaidOnceWhicheverPanelAskedAndRefusedWithNoneLeft) {
    AdvertScene a;
    a.open();
    a.watch();
    a.open();  // a later visit: a new panel, the same app-wide subscription
    a.watch();
    EXPECT_EQ(a.ingots(), 2);
    EXPECT_EQ(a.left(), 18);
    // The allowance ran out meanwhile (another panel, a stored change): no ingot.
    a.press();
    a.h.store.setInt("AdvCount", 0);
    a.h.stepSeconds(a.stage->length + 0.5f);
    EXPECT_EQ(a.ingots(), 2);
    EXPECT_EQ(a.left(), 0);
}

}  // namespace
}  // namespace lf
