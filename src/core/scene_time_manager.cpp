/*
 * Runs day and night as an animator state machine. TimeSwitch only flips the bools; the
 * transitions built by skyController then move the state, and Darkness turns the state and its
 * progress into a number that onFrame writes to the overlay. The state names in Darkness and
 * skyController must match.
 */
#include "core/scene_time_manager.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/render/night_overlay.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

// Looks the component up while anim is unset, so the public methods also work before the first
// frame.
Animator* SceneTimeManager::animator() const {
    return anim ? anim : gameObject().getComponent<Animator>();
}

void SceneTimeManager::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
    if (!overlay) overlay = gameObject().getComponent<NightOverlay>();
}

void SceneTimeManager::onFrame() {
    // Halfway through a sunset Darkness is 0.5, which with nightDarkness 0.8 gives an alpha of
    // 0.4.
    if (overlay) overlay->alpha = Darkness() * nightDarkness;
}

void SceneTimeManager::TimeSwitch() {
    Animator* a = animator();
    if (!a) return;
    // Read once before either write, so the two bools end up opposite.
    bool up = a->getBool("sun_up");
    a->setBool("sun_up", !up);
    a->setBool("sun_down", up);
}

bool SceneTimeManager::SunUp() const {
    Animator* a = animator();
    return !a || a->getBool("sun_up");
}

float SceneTimeManager::Darkness() const {
    Animator* a = animator();
    if (!a) return 0.f;
    float t = std::clamp(a->normalizedTime(), 0.f, 1.f);
    if (a->isInState("night")) return 1.f;
    if (a->isInState("sunset")) return t;
    // A quarter of the way through, a sunrise gives 0.75 where a sunset gives 0.25.
    if (a->isInState("sunrise")) return 1.f - t;
    return 0.f;
}

std::shared_ptr<const AnimatorController> SceneTimeManager::skyController(float fadeSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"sun_up", AnimParameter::Kind::Bool, true},
                     {"sun_down", AnimParameter::Kind::Bool, false}};
    c->states = {
        {"day", 1.f, true, 1.f, {}, -1},
        {"sunset", fadeSeconds, false, 1.f, {}, -1},
        {"night", 1.f, true, 1.f, {}, -1},
        {"sunrise", fadeSeconds, false, 1.f, {}, -1},
    };
    using C = AnimCondition;
    c->transitions = {
        {"day", "sunset", {{"sun_up", C::Kind::IfFalse}}, false, 1.f},
        {"sunset", "sunrise", {{"sun_up", C::Kind::IfTrue}}, false, 1.f},
        {"sunset", "night", {}, true, 1.f},
        {"night", "sunrise", {{"sun_up", C::Kind::IfTrue}}, false, 1.f},
        {"sunrise", "sunset", {{"sun_up", C::Kind::IfFalse}}, false, 1.f},
        {"sunrise", "day", {}, true, 1.f},
    };
    // Must agree with sun_up starting true: starting in night would set off a sunrise at once.
    c->defaultState = "day";
    return c;
}

}  // namespace lf
