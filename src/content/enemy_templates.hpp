// The enemies as scene content: one template per kind, the witch's fire, the floating
// number and the drifting smoke, and the builders the run scene's assembler calls to place
// the pools, the spawn points around the map and the boss point, and to give the run
// manager its per-kind parameters. The values come from content/enemy_values.hpp.
#pragma once

#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

class BossPoint;
class EnemyAttackPool;
class EnemyManagerPool;
class EnemyPoint;
class Globalmanager;
class PhysicsWorld;
class SmokeCtrl;

struct EnemyTemplates {
    Template zombie;
    Template stone;
    Template ghost;
    Template witch;
    Template witchFire;
    Template damageNum;  // also the player's and the pickups' floating number
    Template smoke;
};

// Built once; the templates refer to each other (every enemy to damageNum).
const EnemyTemplates& enemyTemplates();

// The enemy layers' collision rules: the enemies' sensor areas and shots meet the player's
// body only (see enemy_values.hpp for the layer numbers).
void configureEnemyLayers(PhysicsWorld& physics);

// Writes the run manager's per-kind scene values (caps, start seconds, base and growth
// values, armour bonus, bride wave size) and the starting spawn speed.
void setEnemyParameters(Globalmanager& gm);

// The enemy pools with their parent objects ("ZombiePool" ... under "EnemyManagerPool"),
// and the shot pools ("WitchAttackPool", "BrideAttackPool" under "EnemyAttackPool").
// Call inside the scene's build so the templates are set before the pools start.
EnemyManagerPool& buildEnemyPools(Scene& scene, GameObject* parent = nullptr);
EnemyAttackPool& buildEnemyAttackPools(Scene& scene, GameObject* parent = nullptr);

// kEnemyPointCount spawn points spread along the edge of the map (x, y its lower-left
// corner), inset so that spawns land on it.
std::vector<EnemyPoint*> buildEnemyPoints(Scene& scene, Rect map, GameObject* parent = nullptr);
// The bride's spawn point, with the bride as its boss template.
BossPoint& buildBossPoint(Scene& scene, Vec2 at, GameObject* parent = nullptr);

// A drifting mist between two x positions at height y, starting at startX moving `face`.
SmokeCtrl& buildSmoke(Scene& scene, float leftX, float rightX, float y, float startX, int face,
                      GameObject* parent = nullptr);

}  // namespace lf
