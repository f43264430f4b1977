/*
 * Sets up the enemies' part of a run: collision rules, per-kind numbers, pools, spawn points and
 * mist. The build functions share one pattern: create a named object under the given parent, add
 * its component, then fill in the templates and timings it works with. Templates are passed as
 * pointers into tables that outlive the scene's objects. The returned references and pointers do
 * not own anything; they are valid as long as the objects they belong to.
 */
#include "content/enemy_wiring.hpp"

#include <string>

#include "content/bride_template.hpp"
#include "content/enemy_templates.hpp"
#include "content/values/enemy_values.hpp"
#include "content/values/layers.hpp"
#include "core/enemy_kinds.hpp"
#include "core/globalmanager.hpp"
#include "enemies/boss_point.hpp"
#include "enemies/enemy_attack_pool.hpp"
#include "enemies/enemy_manager_pool.hpp"
#include "enemies/enemy_point.hpp"
#include "enemies/smoke_ctrl.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

namespace ev = enemy_values;

void configureEnemyLayers(PhysicsWorld& physics) {
    // Every one of the 32 layers is written for both enemy layers, so no earlier setting survives:
    // the pair with kPlayer becomes true and the other 31 false. The witch's fire thus passes
    // through other enemies, and sensors ignore each other.
    for (int layer : {layers::kEnemySensor, layers::kEnemyShot})
        for (int other = 0; other < 32; ++other)
            physics.setLayerCollision(layer, other, other == layers::kPlayer);
}

namespace {

// The fields in `f` are member pointers, so `gm.*f.numMax` picks the cap of whichever kind is
// being written, and one function serves all kinds. A new parameter needs its member pointer, its
// scene value and a line here.
void writeKind(Globalmanager& gm, const EnemyKindFields& f) {
    const ev::KindParameters& k = f.scene;
    gm.*f.numMax = k.numMax;
    gm.*f.generatingNode = k.generatingNode;
    gm.*f.baseHealth = k.baseHealth;
    gm.*f.baseAttack = k.baseAttack;
    gm.*f.baseSpeed = k.baseSpeed;
    gm.*f.baseExp = k.baseExp;
    gm.*f.growHealth = k.growHealth;
    gm.*f.growAttack = k.growAttack;
    gm.*f.growDefend = k.growDefend;
    gm.*f.growSpeed = k.growSpeed;
    gm.*f.growExp = k.growExp;
}

}  // namespace

void setEnemyParameters(Globalmanager& gm) {
    for (const EnemyKindFields& kind : kEnemyKinds) writeKind(gm, kind);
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
    // With a map from x = 0 of width 100 and an inset of 5, x0 is 5, x1 is 95 and cx is 50. The
    // middles need no inset along their own edge.
    const float in = ev::kEnemyPointInset;
    const float x0 = map.x + in, x1 = map.x + map.w - in;
    const float y0 = map.y + in, y1 = map.y + map.h - in;
    const float cx = map.x + map.w * 0.5f, cy = map.y + map.h * 0.5f;
    // Corners and edge middles: wherever the player stands, some points are off screen
    // and none is far from every edge.
    const Vec2 spots[] = {{x0, y0}, {cx, y0}, {x1, y0}, {x1, cy},
                          {x1, y1}, {cx, y1}, {x0, y1}, {x0, cy}};
    GameObject& group = scene.createObject("EnemyPoints", parent);
    // The second bound keeps a count above eight from reading past the list. A smaller count takes
    // the first spots in order, so 4 would fill the bottom edge and the right middle but leave the
    // top empty.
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
    // The two marks are siblings of the smoke, not its children, so they stay put while it drifts
    // between them.
    GameObject& left = scene.createObject("SmokeLeft", parent);
    left.transform().setPosition({leftX, y});
    GameObject& right = scene.createObject("SmokeRight", parent);
    right.transform().setPosition({rightX, y});
    GameObject& o = scene.instantiate(enemyTemplates().smoke, {startX, y}, parent);
    // The smoke template's builder puts SmokeCtrl on the root object, which is why the lookup is
    // made there.
    auto* smoke = o.getComponent<SmokeCtrl>();
    smoke->leftPoint = &left;
    smoke->rightPoint = &right;
    smoke->face = face;
    return *smoke;
}

}  // namespace lf
