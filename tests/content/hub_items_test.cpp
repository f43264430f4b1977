// The hub's adverts and developer panel in the hub itself: the support panel opens from its
// button and a stand-in watched to the end pays an ingot; holding the version text reveals
// the developer panel's button, whose panel grants what it says.
#include "content/hub_items.hpp"

#include <gtest/gtest.h>

#include "content/hub_scene.hpp"
#include "harness/scene_harness.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"
#include "shell/ad_stand_in.hpp"
#include "shell/advert_rewards.hpp"

namespace lf {
namespace {

TEST(HubItems, TheSupportPanelPaysForAWatchedStandInAndTheVersionRevealsTheDeveloperPanel) {
    test::SceneHarness h;
    AdvertRewards rewards(h.ads, h.store, &h.log);
    h.build(buildHubScene);
    h.step(2);
    ASSERT_TRUE(h.press(hub_items::kSupportButton));
    h.step(2);
    ASSERT_TRUE(h.press(std::string(hub_items::kSupport) + "/面板/看视频/ShowAutoAd"));
    h.stepSeconds(6.f);
    EXPECT_EQ(h.store.getInt("GoldIngot"), 1);

    Rect r = ui::find<ui::RectTransform>(h.scene(), hub_items::kVersion)->screenRect();
    Vec2 at{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    ASSERT_TRUE(h.press(std::string(hub_items::kSupport) + "/面板/关闭"));
    h.input.pushPointer({PointerEvent::Kind::Down, 0, at});
    h.stepSeconds(3.2f, 0.05f);
    h.input.pushPointer({PointerEvent::Kind::Up, 0, at});
    h.step(1);
    ASSERT_TRUE(h.press(hub_items::kCheaterButton));
    ASSERT_TRUE(h.press(std::string(hub_items::kCheater) + "/面板/AddGoldIngot"));
    EXPECT_EQ(h.store.getInt("GoldIngot"), 100001);
    h.build([](Scene&) {});
}

}  // namespace
}  // namespace lf
