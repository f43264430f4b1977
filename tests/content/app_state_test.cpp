// What the app keeps outside its scenes: the store every scene writes through keeps the copper
// balance signed (the developer panel, the settlement), and the advert reward is paid by the
// app's one owner whichever scene asked for the video.
#include "content/app_state.hpp"

#include <gtest/gtest.h>

#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/os/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/memory_pref_store.hpp"
#include "shell/anti_cheat_system.hpp"
#include "shell/cheater.hpp"

namespace lf {
namespace {

struct Stage : ads::StandInStage {
    void present(ads::OfflineRewardedVideo&, const std::string&) override {}
};

TEST(AppState, ScenesWriteThroughTheSignedStoreAndTheAppPaysTheAdvertReward) {
    MemoryPrefStore file;
    Log log{false};
    Services sv;
    sv.store = &file;
    sv.log = &log;
    std::shared_ptr<void> app = makeAppState(sv);
    ASSERT_NE(sv.store, &file);
    ASSERT_NE(sv.ads, nullptr);
    {
        Scene s(sv);
        Cheater* c = nullptr;
        s.build([&] { c = &s.createObject("cheater").addComponent<Cheater>(); });
        c->AddCoin();
    }
    EXPECT_EQ(file.getInt("CopperCoin"), 10000);
    EXPECT_FALSE(AntiCheatSystem::BalanceTampered(file));
    EXPECT_TRUE(file.hasKey("CopperCoinCheck"));

    Stage stage;
    sv.adStandIn->attachStage(stage);
    sv.ads->initialize("app", "key");
    sv.ads->addAutoLoadPlacements({"P"});
    sv.ads->showAutoAd("P");
    sv.adStandIn->standInFinished(true);
    EXPECT_EQ(file.getInt("GoldIngot"), 1);
    EXPECT_EQ(file.getInt("AdvCount", 20), 19);
    sv.adStandIn->detachStage(stage);
}

}  // namespace
}  // namespace lf
