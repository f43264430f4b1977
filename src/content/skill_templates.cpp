/*
 * Defines the objects the seven skills are made of and the control that gets them. Each build
 * function assembles one skill on an empty root: body and colliders, an animator, the skill's
 * control component, then looks and lights. The animator is the common clock: its states choose
 * the SkillLook entry by name and its events mark the moments when areas open or the object ends,
 * so state names must match between controller and look. buildSkillUseControl sets the collision
 * layers and then hands out pointers to the shared templates.
 */
#include "content/skill_templates.hpp"

#include <memory>
#include <string>

#include "art/ui/palette.hpp"
#include "content/prefab_kit.hpp"
#include "content/values/layers.hpp"
#include "content/values/skill_values.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"
#include "skills/bell_control.hpp"
#include "skills/fire_control.hpp"
#include "skills/flash_light.hpp"
#include "skills/jade_control.hpp"
#include "skills/lightning_control.hpp"
#include "skills/puppet_control.hpp"
#include "skills/shields_control.hpp"
#include "skills/skill_look.hpp"
#include "skills/skill_use_control.hpp"
#include "skills/sword_control.hpp"

namespace lf {

namespace sv = skill_values;

namespace {

using K = AnimCondition::Kind;
using Frame = SkillLook::Frame;
using prefab::addAnimator;
using prefab::addArea;
using prefab::addLight;
using prefab::addSkillLook;
using prefab::addSprite;
using prefab::strip;

// Skill objects draw in front of the actors (order 0) but under the floating numbers (10).
constexpr int kBehindActors = -1;
constexpr int kOverActors = 2;
// Radii the sprites are painted at (units at scale 1), to size them to their areas.
constexpr float kMirrorSpriteRadius = 0.92f;
// Dividing an area's radius by the painted one gives the scale at which picture and area coincide:
// a wave reach of 2.6 over 1.3 gives scale 2.
constexpr float kWaveSpriteRadius = 1.3f;

// ---- Animation state machines ---------------------------------------------------------

AnimState state(std::string name, float length, bool loop, std::vector<AnimEvent> events = {}) {
    return AnimState{std::move(name), length, loop, 1.f, std::move(events), -1};
}

// A plain looping clip (the sword, the mirror): gives the look its clock.
std::shared_ptr<const AnimatorController> loopController(float length) {
    // Makes a new controller at each call, as its length varies; the controllers below are built
    // once and shared by every object of their skill.
    auto c = std::make_shared<AnimatorController>();
    c->states = {state("idle", length, true)};
    return c;
}

// Flight, then on `boom` a short burst that settles into the burning loop.
const std::shared_ptr<const AnimatorController>& fireController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {{"boom", AnimParameter::Kind::Bool, false}};
        a->states = {state("fly", 0.4f, true), state("burst", sv::kFireBurstLength, false),
                     state("burn", 0.45f, true)};
        // Only the first step waits for a parameter. The step from burst to burn has no condition,
        // so `boom` is all this machine needs, and no transition leads back to flight.
        a->transitions = {{"fly", "burst", {{"boom", K::IfTrue}}, false, 1.f},
                          {"burst", "burn", {}, true, 1.f}};
        a->defaultState = "fly";
        // The cast matters: it gives the static exactly the type the function returns a reference
        // to. With a pointer to a non-const controller, the reference would bind to a converted
        // temporary that dies on return. The controllers below do the same.
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// Orbit until `JadeOut`; the fade ends the pendant (Destroy).
const std::shared_ptr<const AnimatorController>& jadeController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {{"JadeOut", AnimParameter::Kind::Trigger, false}};
        a->states = {state("orbit", 1.f, true),
                     state("fade", sv::kJadeFadeLength, false, {{sv::kJadeFadeLength, "Destroy"}})};
        // There is no way out of the fade. Its one event sits at the very end of the clip, so the
        // pendant is gone only after the fade has been seen in full.
        a->transitions = {{"orbit", "fade", {{"JadeOut", K::Trigger}}, false, 1.f}};
        a->defaultState = "orbit";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// One sound wave per loop: the area opens as the wave leaves the bell and closes as it dies.
const std::shared_ptr<const AnimatorController>& bellController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        // The closing time has to lie within the length of the loop, or the area would not close
        // before the next wave opens it.
        a->states = {state("ring", sv::kBellWaveLength, true,
                           {{0.f, "WaveOpen"}, {sv::kBellWaveOpen, "WaveClose"}})};
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// Walking; on `attacking` one strike that opens the hitting area as it lands and calls
// AttackEnd at its end.
const std::shared_ptr<const AnimatorController>& puppetController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {{"attacking", AnimParameter::Kind::Bool, false}};
        a->states = {state("walk", 0.5f, true), state("strike", sv::kPuppetStrikeLength, false,
                                                      {{sv::kPuppetStrikeHit, "OpenHit"},
                                                       {sv::kPuppetStrikeLength, "AttackEnd"}})};
        // The way back depends on `attacking` alone and not on the end of the clip: the puppet
        // stays in the strike until the flag is cleared.
        a->transitions = {{"walk", "strike", {{"attacking", K::IfTrue}}, false, 1.f},
                          {"strike", "walk", {{"attacking", K::IfFalse}}, false, 1.f}};
        a->defaultState = "walk";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// Waiting over the player; on `attack` the strike: it lands (Attack, then the struck area
// opens) and ends the bolt (DestroyLightning).
const std::shared_ptr<const AnimatorController>& lightningController() {
    static const auto c = [] {
        auto a = std::make_shared<AnimatorController>();
        a->parameters = {{"attack", AnimParameter::Kind::Bool, false}};
        // Two events share the time kLightningLand, so their order in this list is what puts
        // Attack before OpenStrikeArea. Keep it when editing.
        a->states = {state("wait", 1.2f, true),
                     state("strike", sv::kLightningStrikeLength, false,
                           {{sv::kLightningLand, "Attack"},
                            {sv::kLightningLand, "OpenStrikeArea"},
                            {sv::kLightningStrikeLength, "DestroyLightning"}})};
        a->transitions = {{"wait", "strike", {{"attack", K::IfTrue}}, false, 1.f}};
        a->defaultState = "wait";
        return std::shared_ptr<const AnimatorController>(a);
    }();
    return c;
}

// ---- Looks ----------------------------------------------------------------------------

SkillLook::StateLook lookOf(std::string state, std::vector<SkillLook::Frame> frames = {},
                            float frameTime = 0.1f) {
    // Sets only what the looks have in common; the builders fill in swing, bob, fade or scale on
    // the returned copy. The state name has to be spelled as in the animator's controller.
    SkillLook::StateLook l;
    l.state = std::move(state);
    l.frames = std::move(frames);
    l.frameTime = frameTime;
    return l;
}

// A skill object's body: kinematic (it moves by velocity or position, nothing pushes it).
void addBody(GameObject& root) {
    // This sets the layer of the root only. Child objects with colliders are given theirs
    // separately, which lets the puppet's follow area use a different one.
    root.setLayer(layers::kSkill);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
}

// ---- The templates --------------------------------------------------------------------

void buildSword(GameObject& root) {
    Scene& s = root.scene();
    addBody(root);
    // The hit box and the blade are raised by the same kSwordLift, so what is seen and what hits
    // stay together.
    root.addComponent<Collider2D>(Shape2D::box(sv::kSwordHitBox, {0.f, sv::kSwordLift}), true);
    addAnimator(root, loopController(0.6f));
    auto& sword = root.addComponent<SwordControl>();
    // Two markers at the same distance on either side. As children of the root they travel with
    // the sword, and the control keeps pointers to them.
    GameObject& right = s.createObject("RightPoint", &root);
    right.transform().setLocalPosition({sv::kSwordReach, 0.f});
    GameObject& left = s.createObject("LeftPoint", &root);
    left.transform().setLocalPosition({-sv::kSwordReach, 0.f});
    sword.rightPoint = &right;
    sword.leftPoint = &left;
    SkillLook& look =
        addSkillLook(root, "Blade", {0.f, sv::kSwordLift}, "skill.sword.blade0", kOverActors);
    look.looks = {lookOf("", strip<Frame>(s, "skill.sword.blade", 2), 0.08f)};
    addLight(root, sv::kSwordLight);
}

// Unlike the other skills, the mirror gets no body, no collider and no skill layer here, just an
// animator, its control, a look, a counter and a light.
void buildShield(GameObject& root) {
    Scene& s = root.scene();
    addAnimator(root, loopController(2.f));
    auto& shield = root.addComponent<ShieldsControl>();
    SkillLook& look = addSkillLook(root, "Mirror", {0.f, sv::kShieldLift}, "skill.shield.mirror",
                                   kOverActors, sv::kShieldRadius / kMirrorSpriteRadius);
    // An alpha of 205 out of 255 is about 80 percent, so the player stays visible through the
    // mirror.
    look.baseTint.a = 205;
    SkillLook::StateLook turn = lookOf("");
    turn.spin = sv::kShieldSpin;
    turn.bob = 0.03f;
    turn.bobPeriod = 2.f;
    look.looks = {turn};
    GameObject& num = s.createObject("ShieldNum", &root);
    num.transform().setLocalPosition(sv::kShieldTextAt);
    auto& text = num.addComponent<TextRenderer>();
    text.pixelHeight = sv::kShieldTextHeight;
    text.color = art::palette::kShieldCount;
    text.sortingOrder = 9;
    // The counter shows the full number from the start, before the control first writes to it.
    text.text = std::to_string(sv::kShieldNum);
    shield.shieldNumText = &text;
    addLight(root, sv::kShieldLight);
}

// The talisman has three colliders: its body on the root, and the burning and seeking areas on
// children. The burning area starts disabled, so in flight only the body and the seeking area are
// active.
void buildFire(GameObject& root) {
    Scene& s = root.scene();
    addBody(root);
    auto& fire = root.addComponent<FireControl>();
    fire.box1 =
        &root.addComponent<Collider2D>(Shape2D::circle(sv::kFireBodyRadius, {0.f, sv::kFireLift}));
    fire.box2 = &addArea(root, "BurnArea", sv::kFireBurnRadius, sv::kFireLift, layers::kSkill);
    fire.box2->setEnabled(false);
    fire.box3 = &addArea(root, "SeekArea", sv::kFireSeekRadius, sv::kFireLift, layers::kSkill);
    fire.anim = &addAnimator(root, fireController());
    // The body is looked up on the root, so addBody must have run before this.
    fire.rb = root.getComponent<Rigidbody2D>();
    fire.isMove = true;

    // Order 0: the burning ground sorts with the actors that stand in it.
    SkillLook& look = addSkillLook(root, "Flame", {0.f, sv::kFireLift}, "skill.fire.talisman0", 0);
    SkillLook::StateLook fly = lookOf("fly", strip<Frame>(s, "skill.fire.talisman", 2), 0.12f);
    fly.swing = 14.f;
    fly.swingPeriod = 0.4f;
    // Three frames share the length of the state and do not loop, so the strip plays exactly once:
    // a burst of 0.3 would show each frame for 0.1.
    SkillLook::StateLook burst =
        lookOf("burst", strip<Frame>(s, "skill.fire.burst", 3), sv::kFireBurstLength / 3.f);
    burst.loopFrames = false;
    burst.scaleFrom = 0.55f;
    burst.scaleTo = 1.1f;
    // Three frames of 0.15 make 0.45, the length of the burn state, so picture and clip start over
    // together. Change one and the other has to follow.
    SkillLook::StateLook burn = lookOf("burn", strip<Frame>(s, "skill.fire.flame", 3), 0.15f);
    look.looks = {fly, burst, burn};
    addLight(root, sv::kFireLight);
}

void buildJade(GameObject& root) {
    addBody(root);
    root.addComponent<Collider2D>(Shape2D::circle(sv::kJadeHitRadius, {0.f, sv::kJadeLift}), true);
    addAnimator(root, jadeController());
    root.addComponent<JadeControl>();
    SkillLook& look =
        addSkillLook(root, "Pendant", {0.f, sv::kJadeLift}, "skill.jade.pendant", kOverActors);
    SkillLook::StateLook orbit = lookOf("orbit");
    orbit.swing = 10.f;
    orbit.swingPeriod = 0.8f;
    orbit.bob = 0.04f;
    orbit.bobPeriod = 0.9f;
    // Opacity reaches zero as the state ends, which is when the Destroy event comes, so the
    // pendant does not vanish while still visible.
    SkillLook::StateLook fade = lookOf("fade");
    fade.alphaFrom = 1.f;
    fade.alphaTo = 0.f;
    fade.scaleFrom = 1.f;
    fade.scaleTo = 0.4f;
    fade.spin = 360.f;
    look.looks = {orbit, fade};
    addLight(root, sv::kJadeLight);
}

void buildBell(GameObject& root) {
    addBody(root);
    root.addComponent<Collider2D>(Shape2D::circle(sv::kBellRadius, {0.f, 0.28f}), true);
    addAnimator(root, bellController());
    root.addComponent<BellControl>();
    // The wave: a ring that spreads from the bell to the edge of its reach and dies away.
    SkillLook& wave = addSkillLook(root, "Wave", {0.f, 0.28f}, "skill.bell.wave", kBehindActors,
                                   sv::kBellRadius / kWaveSpriteRadius);
    // The ring grows from 15 percent of its full scale to the edge of the bell's collider. With a
    // reach of 2.6 it goes from radius 0.39 to 2.6. The wave and the bell both use the state
    // `ring` and so keep the same time.
    SkillLook::StateLook spread = lookOf("ring");
    spread.scaleFrom = 0.15f;
    spread.scaleTo = 1.f;
    spread.alphaFrom = 1.f;
    spread.alphaTo = 0.f;
    wave.looks = {spread};
    SkillLook& bell =
        addSkillLook(root, "Bell", {0.f, sv::kBellLift}, "skill.bell.bell", kOverActors);
    SkillLook::StateLook swing = lookOf("ring");
    swing.swing = 18.f;
    // One full swing per wave: the bell is back where it began when the clip loops, without a
    // jump.
    swing.swingPeriod = sv::kBellWaveLength;
    bell.looks = {swing};
}

// The puppet has a body of its own and three areas around it: one to search, one to follow and one
// to hit. The follow area lies on kPuppetRest because it has to meet the player, while layer
// kSkill meets enemies only.
void buildPuppet(GameObject& root) {
    Scene& s = root.scene();
    addBody(root);
    root.addComponent<Collider2D>(
        Shape2D::circle(sv::kPuppetBodyRadius, {0.f, sv::kPuppetBodyLift}));
    addAnimator(root, puppetController());
    auto& puppet = root.addComponent<PuppetControl>();
    puppet.checkBox =
        &addArea(root, "CheckBox", sv::kPuppetSearchRadius, sv::kPuppetBodyLift, layers::kSkill);
    puppet.followArea = &addArea(root, "FollowArea", sv::kPuppetFollowRadius, sv::kPuppetBodyLift,
                                 layers::kPuppetRest);
    puppet.hitArea =
        &addArea(root, "HitArea", sv::kPuppetHitRadius, sv::kPuppetBodyLift, layers::kSkill);
    // Off until the strike's OpenHit event; otherwise the puppet would hit while merely walking.
    puppet.hitArea->setEnabled(false);
    puppet.isMove = true;

    addSprite(root, "Shadow", {0.f, 0.02f}, "effect.shadow", -1, 0.8f);

    SkillLook& look = addSkillLook(root, "Figure", {}, "skill.puppet.walk0", 0);
    SkillLook::StateLook walk = lookOf("walk", strip<Frame>(s, "skill.puppet.walk", 2), 0.2f);
    // The bob's period of 0.4 equals two frames of 0.2, so the body rises and sinks in step with
    // the walk.
    walk.bob = 0.025f;
    walk.bobPeriod = 0.4f;
    // The first frame lasts exactly until kPuppetStrikeHit, so the second appears at the moment
    // the hitting area opens. Without looping, the strip does not go back to the first frame for
    // the rest of the strike.
    SkillLook::StateLook strike =
        lookOf("strike", strip<Frame>(s, "skill.puppet.strike", 2), sv::kPuppetStrikeHit);
    strike.loopFrames = false;
    look.looks = {walk, strike};
}

void buildLightning(GameObject& root) {
    Scene& s = root.scene();
    addBody(root);
    auto& bolt = root.addComponent<LightningControl>();
    // Here the control takes the object and not its collider, so the child is made by hand and
    // needs its layer set as well.
    GameObject& check = s.createObject("CheckBox", &root);
    check.setLayer(layers::kSkill);
    check.addComponent<Collider2D>(Shape2D::circle(sv::kLightningSearchRadius, {0.f, 0.28f}), true);
    bolt.checkBox = &check;
    bolt.strikeArea =
        &addArea(root, "StrikeArea", sv::kLightningStrikeRadius, 0.28f, layers::kSkill);
    // Stays off while the token waits over the player; the strike's events open it.
    bolt.strikeArea->setEnabled(false);
    Animator& anim = addAnimator(root, lightningController());

    SkillLook& token = addSkillLook(root, "Token", {0.f, sv::kLightningHover},
                                    "skill.lightning.token", kOverActors, 0.8f);
    SkillLook::StateLook hover = lookOf("wait");
    hover.bob = 0.08f;
    hover.bobPeriod = 1.2f;
    hover.swing = 8.f;
    hover.swingPeriod = 2.4f;
    token.looks = {hover};
    SkillLook& strike = addSkillLook(root, "Bolt", {}, "skill.lightning.bolt0", kOverActors);
    // The token has an entry for `wait` only and the bolt one for `strike` only, so each belongs
    // to one half of the machine. Three frames of 0.06 make a cycle of 0.18.
    SkillLook::StateLook flash =
        lookOf("strike", strip<Frame>(s, "skill.lightning.bolt", 3), 0.06f);
    flash.alphaFrom = 1.f;
    flash.alphaTo = 0.15f;
    flash.flash = true;
    strike.looks = {flash};
    // The glow is tied to the animator through the state name `strike`, so renaming that state
    // means changing it here too. Its intensity repeats the value the light was built with.
    auto& glow = root.addComponent<FlashLight>();
    glow.light = &addLight(root, sv::kLightningLight);
    glow.intensity = sv::kLightningLight.intensity;
    glow.anim = &anim;
    glow.flashState = "strike";
}

}  // namespace

// The entries are matched to the fields of SkillTemplates by position, and as they are alike a
// swapped pair would still compile and give a skill the wrong object. The static lives until the
// program ends, so pointers to its fields stay valid across scenes.
const SkillTemplates& skillTemplates() {
    static const SkillTemplates t{
        {"CopperSword", buildSword},     {"BaguaMirror", buildShield},
        {"FireTalisman", buildFire},     {"JadePendant", buildJade},
        {"SoulBell", buildBell},         {"WoodenPuppet", buildPuppet},
        {"ThunderBolt", buildLightning},
    };
    return t;
}

// Writes all 32 layers for both skill layers, the refusals too, so earlier settings for them do
// not survive. Skills ignore each other and the player: for kPlayer the first call passes false
// and the second true.
void configureSkillLayers(PhysicsWorld& physics) {
    for (int other = 0; other < 32; ++other) {
        physics.setLayerCollision(layers::kSkill, other, other == layers::kEnemy);
        physics.setLayerCollision(layers::kPuppetRest, other, other == layers::kPlayer);
    }
}

// The layer rules go in before the control exists, so they already hold for the first skill it
// creates. The control receives pointers to the shared templates and does not own them.
SkillUseControl& buildSkillUseControl(Scene& scene, GameObject* parent) {
    configureSkillLayers(scene.physics());
    GameObject& o = scene.createObject("SkillUseControl", parent);
    auto& s = o.addComponent<SkillUseControl>();
    const SkillTemplates& t = skillTemplates();
    s.copperSword = &t.sword;
    s.shield = &t.shield;
    s.fire = &t.fire;
    s.jade = &t.jade;
    s.bell = &t.bell;
    s.puppet = &t.puppet;
    s.lightning = &t.lightning;
    return s;
}

}  // namespace lf
