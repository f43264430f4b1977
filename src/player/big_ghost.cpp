/*
 * Runs the shared ghost step each frame, then ages the ghost and destroys it once deathTimer
 * reaches deathTiming.
 */
#include "player/big_ghost.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

void BigGhost::onFrame() {
    SummonGhost::onFrame();
    DestroyBigGhost();
}

void BigGhost::DestroyBigGhost() {
    deathTimer += time().deltaTime();
    if (deathTimer >= deathTiming) gameObject().destroy();
}

}  // namespace lf
