#include "content/app_state.hpp"

#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/services.hpp"
#include "shell/advert_rewards.hpp"

namespace lf {

namespace {

struct AppState {
    ads::OfflineRewardedVideo ads;
    std::unique_ptr<AdvertRewards> rewards;
};

}  // namespace

std::shared_ptr<void> makeAppState(Services& services) {
    auto app = std::make_shared<AppState>();
    services.ads = &app->ads;
    services.adStandIn = &app->ads;
    if (services.store)
        app->rewards = std::make_unique<AdvertRewards>(app->ads, *services.store, services.log);
    return app;
}

}  // namespace lf
