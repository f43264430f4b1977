// What the game keeps for the life of the app, outside every scene: the advert provider (the
// offline one: no network is reached from this build) with the reward's single owner. Made
// once the services exist (AppConfig::appSetup), before the first scene.
#pragma once

#include <memory>

namespace lf {

struct Services;

// Fills services.ads and services.adStandIn; the returned state must outlive the scenes.
std::shared_ptr<void> makeAppState(Services& services);

}  // namespace lf
