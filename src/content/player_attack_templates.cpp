#include "content/player_attack_templates.hpp"

#include <memory>
#include <string>

#include "content/prefab_kit.hpp"
#include "content/role_skill_templates.hpp"
#include "content/values/layers.hpp"
#include "content/values/player_attack_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/player_attack_defend.hpp"
#include "player/player_attack_pool.hpp"
#include "services/comfort_control.hpp"
#include "skills/skill_look.hpp"

namespace lf {

namespace pv = player_attack_values;

namespace {

using K = AnimCondition::Kind;

// Opens and closes the box's area on its animation's events, so enemies are hurt only
// during a burst (and every enemy inside when it opens is reached once).
class AreaSwitch : public Behaviour {
public:
    Collider2D* area = nullptr;
    PointLight2D* light = nullptr;
    void onCreate() override {
        registerOperation("OpenArea", [this] { Set(true); });
        registerOperation("CloseArea", [this] { Set(false); });
    }

private:
    void Set(bool on) {
        if (area) area->setEnabled(on);
        if (light) light->intensity = on ? 0.8f * ComfortControl::current().flashStrength() : 0.f;
    }
};

// Resting until `attacking`; then the burst, which opens the area at once and at its end
// closes it and calls Boom (which clears `attacking`, back to rest).
const std::shared_ptr<const AnimatorController>& counterController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {animBool("attacking")};
        AnimState rest = animState("rest", 1.f, true);
        AnimState burst = animState("burst", pv::kCounterBurstLength, false);
        burst.events = {{0.f, "OpenArea"},
                        {pv::kCounterBurstLength, "CloseArea"},
                        {pv::kCounterBurstLength, "Boom"}};
        a->states = {rest, burst};
        a->transitions = {animTransition("rest", "burst", {{"attacking", K::IfTrue}}),
                          animTransition("burst", "rest", {{"attacking", K::IfFalse}})};
        a->defaultState = "rest";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

void buildCounterBox(GameObject& root) {
    Scene& s = root.scene();
    root.setLayer(layers::kPlayerAttack);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    auto& area = root.addComponent<Collider2D>(
        Shape2D::circle(pv::kCounterRadius, {0.f, pv::kCounterLift}), true);
    area.setEnabled(false);
    prefab::addAnimator(root, counterController());
    root.addComponent<PlayerAttackDefend>();
    auto& light = prefab::addLight(root, pv::kCounterLight);
    auto& sw = root.addComponent<AreaSwitch>();
    sw.area = &area;
    sw.light = &light;

    // The look: a golden shock ring with the eight trigrams that spreads from the player's
    // feet to the edge of the area and fades, on the ground under the actors. Hidden at rest.
    SkillLook& look =
        prefab::addSkillLook(root, "Burst", {0.f, pv::kCounterLift}, "player.counter.burst0", -1);
    look.baseScale = pv::kCounterRadius / pv::kRingSpriteRadius;
    SkillLook::StateLook burst;
    burst.state = "burst";
    burst.frames = prefab::strip<SkillLook::Frame>(s, "player.counter.burst", 3);
    burst.frameTime = pv::kCounterBurstLength / 3.f;
    burst.loopFrames = false;
    burst.spin = 90.f;
    burst.scaleFrom = 0.3f;
    burst.scaleTo = 1.f;
    burst.alphaFrom = 1.f;
    burst.alphaTo = 0.f;
    burst.flash = true;
    look.looks = {burst};
}

}  // namespace

const Template& counterAttackBoxTemplate() {
    static const Template t{"PlayerAttackDefend", buildCounterBox};
    return t;
}

PlayerAttackPool& buildPlayerAttackPool(Scene& s) {
    GameObject& keeper = s.createObject("PlayerAttackPool");
    s.createObject("PlayerAttackPool", &keeper);
    s.createObject("PlayerPetAttackPool", &keeper);
    auto& pools = keeper.addComponent<PlayerAttackPool>();
    pools.playerAttack = &role3ShotTemplate();
    pools.playerPetAttack = &role3PetShotTemplate();
    return pools;
}

}  // namespace lf
