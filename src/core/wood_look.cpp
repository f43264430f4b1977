/*
 * Switches all the trees between day and night looks, then moves the opacity of the fading ones
 * towards a goal set by the player's place. Every tree needs both its renderers, as they are used
 * without a check.
 */
#include "core/wood_look.hpp"

#include <algorithm>

#include "core/globalmanager.hpp"
#include "core/tree_controller.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "player/player_controller.hpp"

namespace lf {

void WoodLook::onFirstFrame() {
    fading_.clear();
    for (std::size_t i = 0; i < trees.size(); ++i)
        if (trees[i].fades) fading_.push_back(i);
}

void WoodLook::onFrame() {
    const int night = TreeController::NightLooks(skyObject_, sky_) ? 1 : 0;
    // Renderers are touched only when the answer changes.
    if (night != shown_) {
        shown_ = night;
        for (Tree& t : trees) {
            t.day->visible = night == 0;
            t.night->visible = night == 1;
        }
    }
    // The player's body, as the map's trees' areas see it.
    PlayerController* p = Globalmanager::player;
    if (!p) return;
    Vec2 body = p->transform().position();
    float radius = 0.f;
    if (p->coll) body += p->coll->shape().offset, radius = p->coll->shape().radius;
    // With 0.45 and 0.3 seconds, a 0.03 second frame moves opacity by 0.055, so a full fade takes
    // ten. A zero fadeSeconds gets there in one.
    const float step =
        fadeSeconds > 0.f ? time().deltaTime() * (1.f - seeThroughAlpha) / fadeSeconds : 1.f;
    for (std::size_t i : fading_) {
        Tree& t = trees[i];
        const float x = t.at.x + crown.x, y = t.at.y + crown.y;
        // The body's circle is tested as a square against the crown's area; merely touching edges
        // do not count.
        const bool behind = body.x + radius > x && body.x - radius < x + crown.w &&
                            body.y + radius > y && body.y - radius < y + crown.h;
        const float goal = behind ? seeThroughAlpha : 1.f;
        // The min and max below land exactly on the goal, so this equality does come true.
        if (t.opacity == goal) continue;
        t.opacity =
            t.opacity < goal ? std::min(goal, t.opacity + step) : std::max(goal, t.opacity - step);
        const auto a = std::uint8_t(t.opacity * 255.f + 0.5f);
        t.day->tint.a = a;
        t.night->tint.a = a;
    }
}

}  // namespace lf
