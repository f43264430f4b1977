/*
 * Each frame turns the run manager's phase into two opposite animator bools, then reads the
 * animator's state back as an openness from 0 to 1 that scales the light. Without an animator the
 * phase switches the light at once, with no fade. addTo puts light, animator and component on one
 * object, and the first frame looks the animator up there.
 */
#include "core/player_light.hpp"

#include <algorithm>

#include "core/globalmanager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

// The light is also tested without the run manager: it then stays at day.

void PlayerLight::onFirstFrame() {
    anim = gameObject().getComponent<Animator>();
    if (!light) light = gameObject().getComponent<PointLight2D>();
}

void PlayerLight::onFrame() {
    Globalmanager* gm = Globalmanager::instance;
    int clock = gm ? gm->sceneTimeClock : 0;
    if (anim) {
        // Any other phase leaves both bools as they were.
        if (clock == 0) {
            anim->setBool("playerLight_open", false);
            anim->setBool("playerLight_close", true);
        } else if (clock == 1) {
            anim->setBool("playerLight_open", true);
            anim->setBool("playerLight_close", false);
        }
    }
    if (light) {
        float k = openness();
        light->intensity = openIntensity * k;
        light->enabled = k > 0.f;
    }
}

float PlayerLight::openness() const {
    if (!anim) {
        Globalmanager* gm = Globalmanager::instance;
        return gm && gm->sceneTimeClock == 1 ? 1.f : 0.f;
    }
    // Held to 1 so that a closing state read past its end cannot give a negative strength; a
    // quarter through closing, 1 - 0.25 gives 0.75.
    float t = std::clamp(anim->normalizedTime(), 0.f, 1.f);
    if (anim->isInState("open")) return 1.f;
    if (anim->isInState("opening")) return t;
    if (anim->isInState("closing")) return 1.f - t;
    return 0.f;
}

std::shared_ptr<const AnimatorController> PlayerLight::lightController(float fadeSeconds) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"playerLight_open", AnimParameter::Kind::Bool, false},
                     {"playerLight_close", AnimParameter::Kind::Bool, false}};
    c->states = {
        {"closed", 1.f, true, 1.f, {}, -1},
        {"opening", fadeSeconds, false, 1.f, {}, -1},
        {"open", 1.f, true, 1.f, {}, -1},
        {"closing", fadeSeconds, false, 1.f, {}, -1},
    };
    using C = AnimCondition;
    // Either fade can turn into the other when its bool is set; the two rows without a condition
    // end a fade once it has played through.
    c->transitions = {
        {"closed", "opening", {{"playerLight_open", C::Kind::IfTrue}}, false, 1.f},
        {"opening", "closing", {{"playerLight_close", C::Kind::IfTrue}}, false, 1.f},
        {"opening", "open", {}, true, 1.f},
        {"open", "closing", {{"playerLight_close", C::Kind::IfTrue}}, false, 1.f},
        {"closing", "opening", {{"playerLight_open", C::Kind::IfTrue}}, false, 1.f},
        {"closing", "closed", {}, true, 1.f},
    };
    c->defaultState = "closed";
    return c;
}

PlayerLight& PlayerLight::addTo(GameObject& o, float radius, float fadeSeconds) {
    PointLight2D* found = o.getComponent<PointLight2D>();
    PointLight2D& l = found ? *found : o.addComponent<PointLight2D>();
    // A light already on the object keeps its own radius, but it too starts dark.
    if (!found) l.radius = radius;
    l.intensity = 0.f;
    l.enabled = false;
    o.addComponent<Animator>().setController(lightController(fadeSeconds));
    auto& pl = o.addComponent<PlayerLight>();
    pl.light = &l;
    pl.openIntensity = 1.f;
    return pl;
}

}  // namespace lf
