/*
 * Builds the templates of two roles' attack objects: role 3's shot and pet shot, the two ghosts,
 * and the lightning burst. The public functions each keep one static Template whose build function
 * assembles an object from colliders, lights, a behaviour and SkillLook pictures. Shots and burst
 * are timed by shared animator controllers: a clip's state name links it to the look that draws
 * it, and an event at the clip's end calls the behaviour's operation. The ghosts have no animator.
 * State names, event names and clip lengths therefore have to agree between controller and look.
 */
#include "content/role_skill_templates.hpp"

#include <memory>
#include <string>

#include "art/sprite_bank.hpp"
#include "art/ui/palette.hpp"
#include "content/prefab_kit.hpp"
#include "content/values/layers.hpp"
#include "content/values/role_skill_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "player/big_ghost.hpp"
#include "player/player03_attack.hpp"
#include "player/player03_pet_attack.hpp"
#include "player/player_role04.hpp"
#include "player/small_ghost.hpp"
#include "skills/flash_light.hpp"
#include "skills/skill_look.hpp"

namespace lf {

namespace rv = role_skill_values;
namespace pal = art::palette;

namespace {

// Appends the index to the prefix: "player.shot." with n = 2 asks for player.shot.0 and
// player.shot.1.
std::vector<SkillLook::Frame> frames(const art::SpriteBank& bank, const std::string& prefix,
                                     int n) {
    return prefab::strip<SkillLook::Frame>(bank, prefix, n);
}

// One clip that ends in DestroyObj.
const std::shared_ptr<const AnimatorController>& burstController() {
    // Made on the first call and then shared by all bursts, which is why it is handed out as
    // const.
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        AnimState burst = animState("burst", rv::kBurstLength, false);
        burst.events = {{rv::kBurstLength, "DestroyObj"}};
        a->states = {burst};
        a->defaultState = "burst";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// The burst's area is a sensor that is live from the start and has no switch; the object's life is
// bounded by the clip, whose last event is DestroyObj.
void buildBurst(GameObject& root) {
    Scene& s = root.scene();
    root.setLayer(layers::kPlayerAttack);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    root.addComponent<Collider2D>(Shape2D::circle(rv::kBurstRadius, {0.f, 0.3f}), true);
    auto& anim = root.addComponent<Animator>();
    anim.setController(burstController());
    root.addComponent<Player04_skill>();
    auto& light = root.addComponent<PointLight2D>();
    light.radius = rv::kBurstRadius + 1.f;
    light.color = pal::kBurstLight;
    light.intensity = 1.f;
    auto& glow = root.addComponent<FlashLight>();
    glow.light = &light;
    // Copied from the light, so the light's own intensity has to be set before this line.
    glow.intensity = light.intensity;

    // The look: a ring of bolts that spreads to the edge of the area and fades.
    GameObject& ring = s.createObject("Bolts", &root);
    // The same lift of 0.3 as the collider's centre, so the picture and the area that hits stay
    // concentric.
    ring.transform().setLocalPosition({0.f, 0.3f});
    auto& sr = ring.addComponent<SpriteRenderer>();
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    bank.apply(sr, "player.burst.0");
    sr.sortingOrder = 3;
    auto& look = ring.addComponent<SkillLook>();
    look.anim = &anim;
    look.sprite = &sr;
    look.baseTint = sr.tint;
    // Read after the position is set above; taken earlier it would miss the lift.
    look.basePosition = ring.transform().localPosition();
    // Worked example: an area radius of 2.4 would give a scale of 2. The state's scales run from
    // 0.5 to 1 of this, so the ring meets the edge only at the clip's end.
    look.baseScale = rv::kBurstRadius / 1.2f;  // the painted ring reaches 1.2 units
    SkillLook::StateLook st;
    st.state = "burst";
    st.frames = frames(bank, "player.burst.", 3);
    // Three frames share the clip evenly, so the last one runs out as DestroyObj fires.
    st.frameTime = rv::kBurstLength / 3.f;
    st.loopFrames = false;
    st.scaleFrom = 0.5f;
    st.scaleTo = 1.f;
    st.alphaFrom = 1.f;
    st.alphaTo = 0.2f;
    st.flash = true;
    look.looks = {st};
}

// Flying (looping) until `attacking`; the explosion clip runs Boom at its end.
const std::shared_ptr<const AnimatorController>& shotController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {animBool("attacking")};
        AnimState fly = animState("fly", 1.f, true);
        AnimState explode = animState("explode", rv::kShotBoomLength, false);
        explode.events = {{rv::kShotBoomLength, "Boom"}};
        a->states = {fly, explode};
        using K = AnimCondition::Kind;
        // The way back to "fly" waits until `attacking` is cleared, so a pooled shot can fly again
        // instead of staying in its finished explosion.
        a->transitions = {animTransition("fly", "explode", {{"attacking", K::IfTrue}}),
                          animTransition("explode", "fly", {{"attacking", K::IfFalse}})};
        a->defaultState = "fly";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// Gives o a renderer and a look with exactly one state, which callers then adjust through
// looks[0]. Position and tint are copied into the look here: move the object before calling, and
// afterwards change baseTint rather than the renderer's tint. An empty strip leaves the renderer
// without a texture. `anim` may be null, as it is for the ghosts.
SkillLook& addLook(GameObject& o, Animator* anim, const char* state,
                   std::vector<SkillLook::Frame> strip, float frameTime, int order) {
    auto& sr = o.addComponent<SpriteRenderer>();
    if (!strip.empty()) {
        sr.texture = strip[0].texture;
        sr.source = strip[0].source;
        sr.pivot = strip[0].pivot;
        sr.size = strip[0].size;
    }
    sr.sortingOrder = order;
    auto& look = o.addComponent<SkillLook>();
    look.anim = anim;
    look.sprite = &sr;
    look.baseTint = sr.tint;
    look.basePosition = o.transform().localPosition();
    SkillLook::StateLook st;
    st.state = state;
    // The strip is moved away here, so the first frame had to be copied to the renderer
    // beforehand.
    st.frames = std::move(strip);
    st.frameTime = frameTime;
    look.looks = {st};
    return look;
}

// A shot: its solid body, search area, explosion area (grown by the explosion's look, so
// it is nothing until the explosion starts), glow, and the two looks. `pet` shots are
// smaller and paler.
template <class Shot>
void buildShot(GameObject& root, bool pet) {
    // Shot can be any behaviour with the fields set below: attackBox, moveSpeed, lifetime,
    // checkBox, boom and attackLight. The three colliders sit on three objects, so that the
    // explosion can be scaled without touching the body or the search area.
    Scene& s = root.scene();
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    root.setLayer(layers::kPlayerAttack);
    auto& rb = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    rb.setMass(0.02f);  // it explodes on what it touches; it does not shove it
    auto& body = root.addComponent<Collider2D>(Shape2D::circle(rv::kShotRadius));
    auto& anim = root.addComponent<Animator>();
    anim.setController(shotController());
    auto& shot = root.addComponent<Shot>();
    shot.attackBox = &body;
    shot.moveSpeed = rv::kShotSpeed;
    shot.lifetime = rv::kShotLifetime;

    GameObject& check = s.createObject("CheckBox", &root);
    check.setLayer(layers::kPlayerAttack);
    shot.checkBox = &check.addComponent<Collider2D>(Shape2D::circle(rv::kShotSearchRadius), true);

    GameObject& boom = s.createObject("Boom", &root);
    boom.setLayer(layers::kPlayerAttack);
    boom.addComponent<Collider2D>(Shape2D::circle(rv::kShotBoomRadius / 1.2f), true);
    SkillLook& burst = addLook(boom, &anim, "explode", frames(bank, "player.shot.boom.", 3),
                               rv::kShotBoomLength / 3.f, 4);
    // Plays once. The scale goes from 0.25 to 1, so the explosion's area reaches four times its
    // starting radius by the end of the clip.
    burst.looks[0].loopFrames = false;
    burst.looks[0].scaleFrom = 0.25f;
    burst.looks[0].scaleTo = 1.f;
    burst.looks[0].alphaFrom = 1.f;
    burst.looks[0].alphaTo = 0.3f;
    // Scaling the transform shrinks collider and picture together, as both sit on this object.
    boom.transform().setLocalScale({0.f, 0.f});
    shot.boom = &boom.transform();

    GameObject& light = s.createObject("AttackLight", &root);
    auto& glow = light.addComponent<PointLight2D>();
    glow.color = pet ? pal::kPetShotLight : pal::kShotLight;
    glow.intensity = pet ? 0.6f : 0.9f;
    glow.radius = 1.2f;
    shot.attackLight = &glow;

    GameObject& flame = s.createObject("Sprite", &root);
    flame.transform().setLocalPosition({0.f, 0.f});
    SkillLook& fly = addLook(flame, &anim, "fly", frames(bank, "player.shot.", 2), 0.09f, 4);
    // Only the picture shrinks for a pet shot; its colliders, speed and lifetime equal those of
    // the other shot.
    fly.baseScale = pet ? 0.75f : 1.f;
    if (pet) fly.baseTint = pal::kPetShotTint;
}

// A ghost: a kinematic body with its rest area beside the player, its look with a gentle
// bob, a jade glow and the point its shots leave from.
template <class Ghost>
Ghost& buildGhost(GameObject& root, const char* strip, float attackTiming, float lightRadius) {
    // Ghost needs the fields attackTiming and attackPosition. The kinematic body is not pushed by
    // forces; the rest area is a sensor on a layer of its own.
    Scene& s = root.scene();
    const art::SpriteBank& bank = art::SpriteBank::of(s.services());
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    GameObject& rest = s.createObject("RestArea", &root);
    rest.setLayer(layers::kPuppetRest);
    rest.addComponent<Collider2D>(Shape2D::circle(rv::kGhostRestRadius), true);
    auto& ghost = root.addComponent<Ghost>();
    ghost.attackTiming = attackTiming;
    GameObject& at = s.createObject("AttackPosition", &root);
    at.transform().setLocalPosition({0.3f, 0.5f});
    ghost.attackPosition = &at.transform();
    GameObject& look = s.createObject("Sprite", &root);
    look.transform().setLocalPosition({0.f, 0.25f});
    // Four frames of 0.16 make a pass of 0.64, while the bob below takes 1.3, so the two drift
    // slowly against each other.
    SkillLook& l = addLook(look, nullptr, "", frames(bank, strip, 4), 0.16f, 0);
    l.baseTint = pal::kGhostFigure;
    l.looks[0].bob = 0.08f;
    l.looks[0].bobPeriod = 1.3f;
    auto& glow = root.addComponent<PointLight2D>();
    glow.radius = lightRadius;
    glow.color = pal::kGhostLight;
    glow.intensity = 0.5f;
    return ghost;
}

}  // namespace

// The pool keeper stores the address of this template, so it must be a static that outlives the
// call.
const Template& role3ShotTemplate() {
    static const Template t{"Player03_attack",
                            [](GameObject& root) { buildShot<Player03_attack>(root, false); }};
    return t;
}

// The class and the `pet` flag are chosen together here; buildShot does not check that they match.
const Template& role3PetShotTemplate() {
    static const Template t{"Player03_petAttack",
                            [](GameObject& root) { buildShot<Player03_petAttack>(root, true); }};
    return t;
}

const Template& smallGhostTemplate() {
    static const Template t{"SmallGhost", [](GameObject& root) {
                                buildGhost<SmallGhost>(root, "player.ghost.small.",
                                                       rv::kSmallGhostAttackTiming, 1.2f);
                            }};
    return t;
}

// Differs from the small ghost in class, strip, attack timing and light radius (2 against 1.2).
// Rest area and shot point are fixed in buildGhost, so a change there moves both ghosts.
const Template& bigGhostTemplate() {
    static const Template t{"BigGhost", [](GameObject& root) {
                                buildGhost<BigGhost>(root, "player.ghost.big.",
                                                     rv::kBigGhostAttackTiming, 2.f);
                            }};
    return t;
}

const Template& lightningBurstTemplate() {
    static const Template t{"Player04_skill", buildBurst};
    return t;
}

}  // namespace lf
