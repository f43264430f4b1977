#include "content/enemy_templates.hpp"

#include <memory>
#include <string>

#include "art/sprite_bank.hpp"
#include "content/bride_template.hpp"
#include "content/enemy_values.hpp"
#include "core/globalmanager.hpp"
#include "enemies/boss_point.hpp"
#include "enemies/damage_num.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_ghost.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_point.hpp"
#include "enemies/enemy_stone.hpp"
#include "enemies/enemy_witch.hpp"
#include "enemies/enemy_witch_attack.hpp"
#include "enemies/enemy_zombie.hpp"
#include "enemies/fire_look.hpp"
#include "enemies/hurt_shader.hpp"
#include "enemies/smoke_ctrl.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/point_light2d.hpp"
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
    AnimState death{"death",
                    ev::kDeathLength,
                    false,
                    1.f,
                    {{0.f, "DisableCollider"}, {ev::kDeathLength, "Death"}},
                    1};
    c->states = {walk, death};
    c->transitions = {{"", "death", {{"death", AnimCondition::Kind::IfTrue}}, false, 1.f}};
    c->defaultState = "walk";
    return c;
}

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

HurtShader::Frame frameOf(const art::SpriteRef& s) {
    return {s.texture, s.source, s.pivot, s.size};
}

std::vector<HurtShader::Frame> strip(const art::SpriteBank& bank, const std::string& prefix,
                                     int n) {
    std::vector<HurtShader::Frame> out;
    for (int i = 0; i < n; ++i)
        if (const art::SpriteRef* s = bank.find(prefix + std::to_string(i)))
            out.push_back(frameOf(*s));
    return out;
}

SpriteRenderer& addSprite(Scene& scene, GameObject& parent, const char* name, Vec2 at,
                          std::string_view sprite, int order, GameObject** made = nullptr) {
    GameObject& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& sr = o.addComponent<SpriteRenderer>();
    art::SpriteBank::of(scene.services()).apply(sr, sprite);
    sr.sortingOrder = order;
    if (made) *made = &o;
    return sr;
}

struct LookRecipe {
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
    Scene& scene = root.scene();
    const art::SpriteBank& bank = art::SpriteBank::of(scene.services());
    // The body's sprite comes first: it is the one the enemy takes as its renderer.
    GameObject* spriteObj = nullptr;
    SpriteRenderer& sr =
        addSprite(scene, root, "Sprite", {}, std::string(r.strip) + "0", 0, &spriteObj);
    SpriteRenderer& shadow = addSprite(scene, root, "Shadow", {0.f, 0.02f}, "effect.shadow", -1);
    shadow.size = shadow.size * r.shadowWidth;
    sr.tint = Color{255, 255, 255, r.alpha};
    auto& look = spriteObj->addComponent<HurtShader>();
    look.walkFrames = strip(bank, r.strip, r.frames);
    look.frameTime = r.frameTime;
    look.hopsPerCycle = r.hops;
    look.floats = r.floats;
    look.bob = r.bob;
    look.squash = r.squash;
    look.baseTint = sr.tint;
    look.hurtTint = ev::kHurtTint;
    look.flashes = ev::kHurtFlashes;
    look.deathLength = ev::kDeathLength;
    look.deathShrink = ev::kDeathShrink;
    look.shadow = &shadow;
    SpriteRenderer& spark =
        addSprite(scene, *spriteObj, "Spark", {0.f, 0.55f}, "effect.spark.0", 1);
    spark.visible = false;
    look.spark = &spark;
    return look;
}

// The common part of every enemy: tag, layer, body, collider, animator, then the kind.
template <class Kind>
Kind& addEnemyBody(GameObject& root, float radius, float mass,
                   const std::shared_ptr<const AnimatorController>& controller) {
    root.setTag("Enemy");
    root.setLayer(ev::kEnemyLayer);
    auto& rb = root.addComponent<Rigidbody2D>(BodyType::Dynamic);
    if (mass > 0.f) rb.setMass(mass);
    root.addComponent<Collider2D>(Shape2D::circle(radius, {0.f, ev::kBodyLift}));
    auto& anim = root.addComponent<Animator>();
    anim.setController(controller);
    auto& kind = root.addComponent<Kind>();
    kind.hurtLength = ev::kHurtLength;
    kind.damageNum = &enemyTemplates().damageNum;
    return kind;
}

// A sensor area on its own layer, reporting the player's body to the enemy it belongs to.
void addSensorArea(GameObject& root, const char* name, float radius) {
    GameObject& area = root.scene().createObject(name, &root);
    area.setLayer(ev::kEnemySensorLayer);
    area.addComponent<Collider2D>(Shape2D::circle(radius, {0.f, ev::kBodyLift}), true);
}

void buildZombie(GameObject& root) {
    addEnemyBody<EnemyZombie>(root, ev::kZombieRadius, 0.f, plainWalker());
    addLook(root, {"enemy.zombie.hop", 4, ev::kZombieHopFrame, 1, false, ev::kZombieBob,
                   ev::kZombieSquash, 255, 1.f});
}

void buildStone(GameObject& root) {
    addEnemyBody<EnemyStone>(root, ev::kStoneRadius, ev::kStoneMass, plainWalker());
    addLook(root, {"enemy.stone.walk", 4, ev::kStoneStepFrame, 2, false, ev::kStoneBob,
                   ev::kStoneSquash, 255, 1.45f});
}

void buildGhost(GameObject& root) {
    auto& ghost = addEnemyBody<EnemyGhost>(root, ev::kGhostRadius, 0.f, ghostController());
    ghost.hideTime = ev::kGhostHideTime;
    ghost.addSpeed = ev::kGhostStartAddSpeed;
    addSensorArea(root, "WarningArea", ev::kGhostWarningRadius);
    HurtShader& look = addLook(root, {"enemy.ghost.float", 4, ev::kGhostFloatFrame, 1, true,
                                      ev::kGhostBob, ev::kGhostSquash, ev::kGhostAlpha, 0.8f});
    // A ghost's light tread: its shadow is faint.
    if (look.shadow) look.shadow->tint.a = 110;
    // Hovering above the ground.
    look.transform().setLocalPosition({0.f, 0.12f});
}

void buildWitch(GameObject& root) {
    auto& witch = addEnemyBody<EnemyWitch>(root, ev::kWitchRadius, 0.f, plainWalker());
    witch.attackSpeed = ev::kWitchAttackSpeed;
    addSensorArea(root, "AttackArea", ev::kWitchAttackRadius);
    HurtShader& look = addLook(root, {"enemy.witch.walk", 4, ev::kWitchWalkFrame, 2, false,
                                      ev::kWitchBob, ev::kWitchSquash, 255, 1.f});
    look.castFrames = strip(art::SpriteBank::of(root.scene().services()), "enemy.witch.cast", 2);
    look.castLength = ev::kWitchCastPose;
    // The fire in her hand glows at night.
    auto& light = root.addComponent<PointLight2D>();
    light.radius = 1.1f;
    light.color = Color{255, 140, 200, 255};
    light.intensity = 0.55f;
}

void buildWitchFire(GameObject& root) {
    root.setLayer(ev::kEnemyShotLayer);
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    root.addComponent<Collider2D>(
        Shape2D::circle(ev::kWitchFireRadius, {0.f, ev::kBodyLift + 0.3f}), true);
    auto& fire = root.addComponent<EnemyWitch_attack>();
    fire.moveSpeed = ev::kWitchFireSpeed;
    auto& light = root.addComponent<PointLight2D>();
    light.radius = 1.4f;
    light.color = Color{255, 120, 210, 255};
    light.intensity = 0.8f;
    Scene& scene = root.scene();
    GameObject* spriteObj = nullptr;
    addSprite(scene, root, "Sprite", {0.f, ev::kBodyLift + 0.3f}, "enemy.fire.0", 1, &spriteObj);
    auto& look = spriteObj->addComponent<FireLook>();
    look.frames = strip(art::SpriteBank::of(scene.services()), "enemy.fire.", 3);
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
    t.sortingOrder = 10;
    num.damageText = &t;
}

void buildSmokeObject(GameObject& root) {
    root.addComponent<Rigidbody2D>(BodyType::Kinematic);
    auto& smoke = root.addComponent<SmokeCtrl>();
    smoke.speed = ev::kSmokeSpeed;
    Scene& scene = root.scene();
    // Three overlapping puffs make one drifting bank of mist above the actors.
    SpriteRenderer& a = addSprite(scene, root, "Puff0", {-0.7f, 0.1f}, "effect.smoke.0", 5);
    SpriteRenderer& b = addSprite(scene, root, "Puff1", {0.3f, 0.35f}, "effect.smoke.1", 5);
    SpriteRenderer& c = addSprite(scene, root, "Puff2", {0.9f, -0.05f}, "effect.smoke.2", 5);
    a.tint.a = 150;
    b.tint.a = 125;
    c.tint.a = 140;
}

}  // namespace

const EnemyTemplates& enemyTemplates() {
    static const EnemyTemplates t{
        {"Zombie", buildZombie},     {"Stone", buildStone},         {"Ghost", buildGhost},
        {"Witch", buildWitch},       {"WitchFire", buildWitchFire}, {"DamageNum", buildDamageNum},
        {"Smoke", buildSmokeObject},
    };
    return t;
}

void configureEnemyLayers(PhysicsWorld& physics) {
    for (int layer : {ev::kEnemySensorLayer, ev::kEnemyShotLayer})
        for (int other = 0; other < 32; ++other)
            physics.setLayerCollision(layer, other, other == ev::kPlayerLayer);
}

void setEnemyParameters(Globalmanager& gm) {
    using K = ev::KindParameters;
    auto apply = [](const K& k, float& numMax, float& node, float& bh, float& ba, float& bs,
                    float& be, float& gh, float& ga, float& gd, float& gs, float& ge) {
        numMax = k.numMax;
        node = k.generatingNode;
        bh = k.baseHealth;
        ba = k.baseAttack;
        bs = k.baseSpeed;
        be = k.baseExp;
        gh = k.growHealth;
        ga = k.growAttack;
        gd = k.growDefend;
        gs = k.growSpeed;
        ge = k.growExp;
    };
    apply(ev::kZombie, gm.zombieNumMax, gm.zombieGeneratingNode, gm.zombieBaseHealth,
          gm.zombieBaseAttack, gm.zombieBaseSpeed, gm.zombieBaseExp, gm.zombieGrowHealth,
          gm.zombieGrowAttack, gm.zombieGrowDefend, gm.zombieGrowSpeed, gm.zombieGrowExp);
    apply(ev::kWitch, gm.witchNumMax, gm.witchGeneratingNode, gm.witchBaseHealth,
          gm.witchBaseAttack, gm.witchBaseSpeed, gm.witchBaseExp, gm.witchGrowHealth,
          gm.witchGrowAttack, gm.witchGrowDefend, gm.witchGrowSpeed, gm.witchGrowExp);
    apply(ev::kGhost, gm.ghostNumMax, gm.ghostGeneratingNode, gm.ghostBaseHealth,
          gm.ghostBaseAttack, gm.ghostBaseSpeed, gm.ghostBaseExp, gm.ghostGrowHealth,
          gm.ghostGrowAttack, gm.ghostGrowDefend, gm.ghostGrowSpeed, gm.ghostGrowExp);
    apply(ev::kStone, gm.stoneNumMax, gm.stoneGeneratingNode, gm.stoneBaseHealth,
          gm.stoneBaseAttack, gm.stoneBaseSpeed, gm.stoneBaseExp, gm.stoneGrowHealth,
          gm.stoneGrowAttack, gm.stoneGrowDefend, gm.stoneGrowSpeed, gm.stoneGrowExp);
    const K& b = ev::kBride;
    gm.brideNum = b.numMax;
    gm.brideGeneratingNode = b.generatingNode;
    gm.brideBaseHealth = b.baseHealth;
    gm.brideBaseAttack = b.baseAttack;
    gm.brideBaseSpeed = b.baseSpeed;
    gm.brideBaseExp = b.baseExp;
    gm.brideGrowHealth = b.growHealth;
    gm.brideGrowAttack = b.growAttack;
    gm.brideGrowDefend = b.growDefend;
    gm.brideGrowSpeed = b.growSpeed;
    gm.brideGrowExp = b.growExp;
    gm.enemyGenerateSpeed = ev::kEnemyGenerateSpeed;
}

EnemyManagerPool& buildEnemyPools(Scene& scene, GameObject* parent) {
    GameObject& root = scene.createObject("EnemyManagerPool", parent);
    for (const char* name : {"ZombiePool", "WitchPool", "GhostPool", "StonePool"})
        scene.createObject(name, &root);
    auto& pools = root.addComponent<EnemyManagerPool>();
    const EnemyTemplates& t = enemyTemplates();
    pools.zombie = &t.zombie;
    pools.witch = &t.witch;
    pools.ghost = &t.ghost;
    pools.stone = &t.stone;
    return pools;
}

EnemyAttackPool& buildEnemyAttackPools(Scene& scene, GameObject* parent) {
    GameObject& root = scene.createObject("EnemyAttackPool", parent);
    for (const char* name : {"WitchAttackPool", "BrideAttackPool"}) scene.createObject(name, &root);
    auto& pools = root.addComponent<EnemyAttackPool>();
    pools.witchAttack = &enemyTemplates().witchFire;
    pools.brideAttack = &brideFireTemplate();
    return pools;
}

std::vector<EnemyPoint*> buildEnemyPoints(Scene& scene, Rect map, GameObject* parent) {
    std::vector<EnemyPoint*> out;
    const float in = ev::kEnemyPointInset;
    const float x0 = map.x + in, x1 = map.x + map.w - in;
    const float y0 = map.y + in, y1 = map.y + map.h - in;
    const float cx = map.x + map.w * 0.5f, cy = map.y + map.h * 0.5f;
    // Corners and edge middles: wherever the player stands, some points are off screen
    // and none is far from every edge.
    const Vec2 spots[] = {{x0, y0}, {cx, y0}, {x1, y0}, {x1, cy},
                          {x1, y1}, {cx, y1}, {x0, y1}, {x0, cy}};
    GameObject& group = scene.createObject("EnemyPoints", parent);
    for (int i = 0; i < ev::kEnemyPointCount && i < int(std::size(spots)); ++i) {
        GameObject& o = scene.createObject("EnemyPoint" + std::to_string(i), &group);
        o.transform().setPosition(spots[i]);
        auto& p = o.addComponent<EnemyPoint>();
        p.zombieTime = ev::kZombieTime;
        p.witchTime = ev::kWitchTime;
        p.ghostTime = ev::kGhostTime;
        p.stoneTime = ev::kStoneTime;
        out.push_back(&p);
    }
    return out;
}

BossPoint& buildBossPoint(Scene& scene, Vec2 at, GameObject* parent) {
    GameObject& o = scene.createObject("BossPoint", parent);
    o.transform().setPosition(at);
    auto& p = o.addComponent<BossPoint>();
    p.brideTime = ev::kBrideTime;
    p.boss.push_back(&brideTemplate());
    return p;
}

SmokeCtrl& buildSmoke(Scene& scene, float leftX, float rightX, float y, float startX, int face,
                      GameObject* parent) {
    GameObject& left = scene.createObject("SmokeLeft", parent);
    left.transform().setPosition({leftX, y});
    GameObject& right = scene.createObject("SmokeRight", parent);
    right.transform().setPosition({rightX, y});
    GameObject& o = scene.instantiate(enemyTemplates().smoke, {startX, y}, parent);
    auto* smoke = o.getComponent<SmokeCtrl>();
    smoke->leftPoint = &left;
    smoke->rightPoint = &right;
    smoke->face = face;
    return *smoke;
}

}  // namespace lf
