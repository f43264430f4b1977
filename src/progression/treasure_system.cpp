#include "progression/treasure_system.hpp"

#include "platform/scene/game_object.hpp"

namespace lf {

TreasureSystem* TreasureSystem::instance = nullptr;

void TreasureSystem::onCreate() {
    if (instance && instance != this) {
        gameObject().destroy();
        return;
    }
    instance = this;
}

TreasureSystem::~TreasureSystem() {
    if (instance == this) instance = nullptr;
}

}  // namespace lf
