/*
 * Defines how each enemy, the witch's fire, the floating number and the smoke are put together, as
 * functions that fill an empty root object. An enemy builder calls addEnemyBody for physics,
 * animator and behaviour, then addLook for the sprites, and adds its own sensor, light or tuning
 * around those calls. enemyTemplates() pairs every builder with a name in one table that lives as
 * long as the program, so pointers into it stay good. The enemy builders reach back into that
 * table for the damage number, so they have to run after it has been built.
 */
#include "content/enemy_templates.hpp"

#include <memory>
#include <string>

#include "art/ui/palette.hpp"
#include "content/prefab_kit.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/layers.hpp"
#include "core/damage_num.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_witch_attack.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemies/fire_look.hpp"
#include "enemies/hurt_shader.hpp"
#include "enemies/smoke_ctrl.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_renderer.hpp"

namespace lf {

namespace ev = enemy_values;

namespace {

// ---- Animation state machines ---------------------------------------------------------

// Walk (looping) until `death`; the death clip switches the body off as it starts and runs
// the kind's death ending as it ends. `hurt` is read by the look (HurtShader).
std::shared_ptr<const AnimatorController> walkerController(float walkLength,
                                                           std::vector<AnimEvent> walkEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"hurt", AnimParameter::Kind::Bool, false},
                     {"death", AnimParameter::Kind::Bool, false}};
    AnimState walk{"walk", walkLength, true, 1.f, std::move(walkEvents), 0};
    // Both events are tied to the clip's ends: the collider goes off at 0, and "Death" fires at
    // exactly the clip's length. addLook gives the same kDeathLength to the look, so the shrinking
    // and the ending stay in step when the constant changes.
    AnimState death{"death",
                    ev::kDeathLength,
                    false,
                    1.f,
                    {{0.f, "DisableCollider"}, {ev::kDeathLength, "Death"}},
                    1};
    c->states = {walk, death};
    // This is the only transition, and it leads into death. Nothing leads back to walk, so
    // clearing the `death` parameter is not by itself a way out of the death state.
    c->transitions = {{"", "death", {{"death", AnimCondition::Kind::IfTrue}}, false, 1.f}};
    c->defaultState = "walk";
    return c;
}

// Zombie, stone and witch share this one controller. It is const, so nothing one enemy does can
// change the clips of another; what differs between enemies has to live in their own components.
const std::shared_ptr<const AnimatorController>& plainWalker() {
    static const auto c = walkerController(1.f, {});
    return c;
}

const std::shared_ptr<const AnimatorController>& ghostController() {
    // One float cycle with one hide in it.
    static const auto c = walkerController(ev::kGhostCycle, {{ev::kGhostHideAt, "EnemyHide"}});
    return c;
}

// ---- Looks ----------------------------------------------------------------------------

using Frame = HurtShader::Frame;
using prefab::addSprite;
using prefab::strip;

// Filled by position in the builders, so the field order is part of the contract: swapping two
// neighbours of like type, such as bob and squash, still compiles and silently changes every look.
struct LookRecipe {
    // A sprite name without its frame number: "enemy.zombie.hop" gives "enemy.zombie.hop0" as the
    // first sprite.
    const char* strip;
    int frames;
    float frameTime;
    int hops;
    bool floats;
    float bob;
    float squash;
    std::uint8_t alpha;
    float shadowWidth;  // scale of the shared shadow sprite
};

// The visual children of an enemy: a ground shadow, the sprite with its look, a hit spark.
HurtShader& addLook(GameObject& root, const LookRecipe& r) {
    // The body's sprite comes first: it is the one the enemy takes as its renderer.
    SpriteRenderer& sr = addSprite(root, "Sprite", {}, std::string(r.strip) + "0", 0);
    GameObject* spriteObj = &sr.gameObject();
    // Order -1 puts the shadow behind the body at 0, while the spark at 1 lies in front. The
    // shadow hangs from the root, so it stays on the ground when buildGhost lifts the sprite; the
    // spark hangs from the sprite and rises with it.
    SpriteRenderer& shadow = addSprite(root, "Shadow", {0.f, 0.02f}, "effect.shadow", -1);
    shadow.size = shadow.size * r.shadowWidth;
    sr.tint = art::palette::kUntinted.withAlpha(r.alpha);
    auto& look = spriteObj->addComponent<HurtShader>();
    look.walkFrames = strip<Frame>(root.scene(), r.strip, r.frames);
    look.frameTime = r.frameTime;
    look.hopsPerCycle = r.hops;
    look.floats = r.floats;
    look.bob = r.bob;
    look.squash = r.squash;
    // Copied after the recipe's alpha has been applied, so a ghost's base tint is already
    // translucent. Taken any earlier, it would miss that alpha.
    look.baseTint = sr.tint;
    look.flashes = ev::kHurtFlashes;
    look.deathLength = ev::kDeathLength;
    look.deathShrink = ev::kDeathShrink;
    look.shadow = &shadow;
    SpriteRenderer& spark =
        addSprite(*spriteObj, "Spark", {0.f, ev::kSparkLift}, "effect.spark.0", 1);
    spark.visible = false;
    look.spark = &spark;
    return look;
}

// The common part of every enemy: tag, layer, body, collider, animator, then the kind.
template <class Kind>
Kind& addEnemyBody(GameObject& root, float radius, float mass,
                   const std::shared_ptr<const AnimatorController>& controller) {
    root.setTag("Enemy");
    root.setLayer(layers::kEnemy);
    auto& rb = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    // A mass of 0 means "keep the body's default"; the stone is the one kind that passes its own.
    if (mass > 0.f) rb.setMass(mass);
    root.addComponent<Collider2D>(Shape2D::circle(radius, {0.f, ev::kBodyLift}));
    prefab::addAnimator(root, controller);
    auto& kind = root.addComponent<Kind>();
    kind.hurtLength = ev::kHurtLength;
    // Points into the shared table instead of copying the template. Calling enemyTemplates() is
    // fine here because the table is complete by the time an enemy is built; running a builder
    // during the table's own initialisation would re-enter that static.
    kind.damageNum = &enemyTemplates().damageNum;
    return kind;
}

// A sensor area on its own layer, reporting the player's body to the enemy it belongs to.
void addSensorArea(GameObject& root, const char* name, float radius) {
    // Centred at kBodyLift like the body's collider, so the warning or attack distance is measured
    // from the same point as the body.
    prefab::addArea(root, name, radius, ev::kBodyLift, layers::kEnemySensor);
}

void buildZombie(GameObject& root) {
    addEnemyBody<EnemyZombie>(root, ev::kZombieRadius, 0.f, plainWalker());
    addLook(root, {"enemy.zombie.hop", 4, ev::kZombieHopFrame, 1, false, ev::kZombieBob,
                   ev::kZombieSquash, 255, ev::kZombieShadow});
}

void buildStone(GameObject& root) {
    addEnemyBody<EnemyStone>(root, ev::kStoneRadius, ev::kStoneMass, plainWalker());
    addLook(root, {"enemy.stone.walk", 4, ev::kStoneStepFrame, 2, false, ev::kStoneBob,
                   ev::kStoneSquash, 255, ev::kStoneShadow});
}

void buildGhost(GameObject& root) {
    auto& ghost = addEnemyBody<EnemyGhost>(root, ev::kGhostRadius, 0.f, ghostController());
    ghost.hideTime = ev::kGhostHideTime;
    ghost.addSpeed = ev::kGhostStartAddSpeed;
    addSensorArea(root, "WarningArea", ev::kGhostWarningRadius);
    HurtShader& look =
        addLook(root, {"enemy.ghost.float", 4, ev::kGhostFloatFrame, 1, true, ev::kGhostBob,
                       ev::kGhostSquash, ev::kGhostAlpha, ev::kGhostShadow});
    // A ghost's light tread: its shadow is faint.
    if (look.shadow) look.shadow->tint.a = ev::kGhostShadowAlpha;
    // Hovering above the ground.
    look.transform().setLocalPosition({0.f, ev::kGhostHover});
}

void buildWitch(GameObject& root) {
    auto& witch = addEnemyBody<EnemyWitch>(root, ev::kWitchRadius, 0.f, plainWalker());
    witch.attackSpeed = ev::kWitchAttackSpeed;
    addSensorArea(root, "AttackArea", ev::kWitchAttackRadius);
    HurtShader& look = addLook(root, {"enemy.witch.walk", 4, ev::kWitchWalkFrame, 2, false,
                                      ev::kWitchBob, ev::kWitchSquash, 255, ev::kWitchShadow});
    look.castFrames = strip<Frame>(root.scene(), "enemy.witch.cast", 2);
    look.castLength = ev::kWitchCastPose;
    // The fire in her hand glows at night.
    prefab::addLight(root, ev::kWitchLight);
}

void buildWitchFire(GameObject& root) {
    root.setLayer(layers::kEnemyShot);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    // The collider and the sprite below use the same lift, so the flame that is seen and the
    // circle that hits stay together.
    root.addComponent<Collider2D>(Shape2D::circle(ev::kWitchFireRadius, {0.f, ev::kWitchFireLift}),
                                  true);
    auto& fire = root.addComponent<EnemyWitch_attack>();
    fire.moveSpeed = ev::kWitchFireSpeed;
    prefab::addLight(root, ev::kWitchFireLight);
    SpriteRenderer& sprite =
        addSprite(root, "Sprite", {0.f, ev::kWitchFireLift}, "enemy.fire.0", 1);
    auto& look = sprite.gameObject().addComponent<FireLook>();
    // The prefix ends in a dot because these sprites are named "enemy.fire.0" and so on; just the
    // number is appended.
    look.frames = strip<Frame>(root.scene(), "enemy.fire.", 3);
    look.scale = ev::kWitchFireLook;
}

void buildDamageNum(GameObject& root) {
    auto& num = root.addComponent<DamageNum>();
    num.lifeTimer = ev::kDamageNumLife;
    num.upSpeed = ev::kDamageNumUpSpeed;
    GameObject& text = root.scene().createObject("Text", &root);
    text.transform().setLocalPosition({0.f, ev::kDamageNumLift});
    auto& t = text.addComponent<TextRenderer>();
    t.pixelHeight = ev::kDamageNumHeight;
    // Above every sprite order used in this file, the highest being the smoke's 5, so numbers stay
    // readable through mist.
    t.sortingOrder = 10;
    num.damageText = &t;
}

// The result is not ready to drift by itself: its two turning points and its direction belong to
// the scene, and buildSmoke sets them after instantiating.
void buildSmokeObject(GameObject& root) {
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    auto& smoke = root.addComponent<SmokeCtrl>();
    smoke.speed = ev::kSmokeSpeed;
    // Overlapping puffs make one drifting bank of mist above the actors.
    for (std::size_t i = 0; i < std::size(ev::kSmokePuffs); ++i) {
        // The index names both the child and its picture: entry 2 becomes "Puff2" showing
        // "effect.smoke.2". A new entry in kSmokePuffs therefore needs a sprite with the matching
        // number.
        const std::string n = std::to_string(i);
        SpriteRenderer& sr =
            addSprite(root, ("Puff" + n).c_str(), ev::kSmokePuffs[i].at, "effect.smoke." + n, 5);
        sr.tint.a = ev::kSmokePuffs[i].alpha;
    }
}

}  // namespace

const EnemyTemplates& enemyTemplates() {
    // The entries follow the field order of EnemyTemplates. They all have the same type, so a
    // swapped pair would compile and spawn the wrong thing.
    static const EnemyTemplates t{
        {"Zombie", buildZombie},     {"Stone", buildStone},         {"Ghost", buildGhost},
        {"Witch", buildWitch},       {"WitchFire", buildWitchFire}, {"DamageNum", buildDamageNum},
        {"Smoke", buildSmokeObject},
    };
    return t;
}

}  // namespace lf
