// What the game keeps for the life of the app, outside every scene: the store it writes
// through (keeping the copper balance's checksum, checked once here at start-up), the advert
// provider (the offline one: no network is reached from this build) with the reward's single
// owner, and the sprite banks' lifetime. Made once the services exist (AppConfig::appSetup),
// before the first scene.
#pragma once

#include <memory>

namespace lf {

struct Services;

// Puts its store in front of services.store and fills services.ads and services.adStandIn;
// the returned state must outlive the scenes.
std::shared_ptr<void> makeAppState(Services& services);

}  // namespace lf
