#include "content/app_state.hpp"

#include "art/sprite_bank.hpp"
#include "art/ui/ui_kit.hpp"
#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/services.hpp"
#include "shell/advert_rewards.hpp"
#include "shell/anti_cheat_system.hpp"

namespace lf {

namespace {

struct AppState {
    // Its banks' textures belong to the window's backend, which goes after the app's state.
    art::SpriteBankScope sprites;
    std::unique_ptr<WalletGuardStore> store;
    ads::OfflineRewardedVideo ads;
    std::unique_ptr<AdvertRewards> rewards;
};

}  // namespace

std::shared_ptr<void> makeAppState(Services& services) {
    auto app = std::make_shared<AppState>();
    ui::setFocusLook(ui::gameFocusLook());
    if (services.store) {
        // The balance is checked as the save was found, then every write keeps it signed.
        AntiCheatSystem::CheckAtStartUp(*services.store, services.log);
        app->store = std::make_unique<WalletGuardStore>(*services.store);
        services.store = app->store.get();
    }
    services.ads = &app->ads;
    services.adStandIn = &app->ads;
    if (services.store)
        app->rewards = std::make_unique<AdvertRewards>(app->ads, *services.store, services.log);
    return app;
}

}  // namespace lf
