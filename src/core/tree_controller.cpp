/*
 * Fades a tree's canopy and swaps its day and night looks. The sensor callbacks only set two
 * animator bools; the state machine from treeController turns them into fades, and onFrame reads
 * its state back through opacity to tint both looks. The night test is static, so it works from
 * the caller's cached sky and needs no tree.
 */
#include "core/tree_controller.hpp"

#include <algorithm>

#include "core/globalmanager.hpp"
#include "core/scene_time_manager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

void TreeController::onFirstFrame() {
    if (!checkBox) checkBox = gameObject().getComponent<Collider2D>();
    anim = gameObject().getComponent<Animator>();
}

void TreeController::onSensorEnter(Collider2D& other) {
    if (!anim || !other.gameObject().compareTag("Player")) return;
    // The two bools are written as a pair, so after the first entry just one is true. Before it
    // both are false and the tree stays solid.
    anim->setBool("tree_in", true);
    anim->setBool("tree_out", false);
}

void TreeController::onSensorExit(Collider2D& other) {
    if (!anim || !other.gameObject().compareTag("Player")) return;
    anim->setBool("tree_in", false);
    anim->setBool("tree_out", true);
}

// Blends by the fade's progress. With seeThroughAlpha 0.45, halfway through fadingOut gives 1 -
// 0.55 * 0.5 = 0.725.
float TreeController::opacity() const {
    if (!anim) return 1.f;
    float t = std::clamp(anim->normalizedTime(), 0.f, 1.f);
    float low = seeThroughAlpha;
    if (anim->isInState("fadingOut")) return 1.f - (1.f - low) * t;
    if (anim->isInState("seeThrough")) return low;
    if (anim->isInState("fadingIn")) return low + (1.f - low) * t;
    return 1.f;
}

bool TreeController::NightLooks(const GameObject*& skyObject, SceneTimeManager*& sky) {
    // The night look comes with the darkness, halfway through the sunset.
    // The wood also stands in scenes without the run manager (the scenery's tests): day.
    Globalmanager* gm = Globalmanager::instance;
    // The clock's answer stands only if no sky component is found; otherwise Darkness replaces it
    // below.
    bool night = gm && gm->sceneTimeClock == 1;
    if (gm && gm->sceneTimeManager) {
        if (gm->sceneTimeManager != skyObject) {
            skyObject = gm->sceneTimeManager;
            sky = skyObject->getComponent<SceneTimeManager>();
        }
        if (sky) night = sky->Darkness() >= 0.5f;
    }
    return night;
}

void TreeController::onFrame() {
    const bool night = NightLooks(skyObject_, sky_);
    // The added 0.5 rounds to nearest: 0.45 gives 115.25, stored as 115.
    std::uint8_t a = std::uint8_t(std::clamp(opacity(), 0.f, 1.f) * 255.f + 0.5f);
    if (dayLook) {
        // A tree without a night look keeps its day look through the night.
        dayLook->visible = !night || !nightLook;
        dayLook->tint.a = a;
    }
    if (nightLook) {
        nightLook->visible = night;
        nightLook->tint.a = a;
    }
}

std::shared_ptr<const AnimatorController> TreeController::treeController(float fadeSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"tree_in", AnimParameter::Kind::Bool, false},
                     {"tree_out", AnimParameter::Kind::Bool, false}};
    c->states = {
        {"solid", 1.f, true, 1.f, {}, -1},
        {"fadingOut", fadeSeconds, false, 1.f, {}, -1},
        {"seeThrough", 1.f, true, 1.f, {}, -1},
        {"fadingIn", fadeSeconds, false, 1.f, {}, -1},
    };
    using C = AnimCondition;
    // The two entries without conditions leave when their fade has played out; the others wait for
    // a bool, so a fade can turn back midway.
    c->transitions = {
        {"solid", "fadingOut", {{"tree_in", C::Kind::IfTrue}}, false, 1.f},
        {"fadingOut", "fadingIn", {{"tree_out", C::Kind::IfTrue}}, false, 1.f},
        {"fadingOut", "seeThrough", {}, true, 1.f},
        {"seeThrough", "fadingIn", {{"tree_out", C::Kind::IfTrue}}, false, 1.f},
        {"fadingIn", "fadingOut", {{"tree_in", C::Kind::IfTrue}}, false, 1.f},
        {"fadingIn", "solid", {}, true, 1.f},
    };
    c->defaultState = "solid";
    return c;
}

}  // namespace lf
