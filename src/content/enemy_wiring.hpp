// The enemies' side of the run scene: the pools and their parents, the spawn points around
// the map, the boss point, the drifting smoke, the enemy layers' collision rules and the run
// manager's per-kind parameters. The templates themselves are enemy_templates.hpp's.
#pragma once

#include <vector>

#include "platform/scene/math.hpp"

namespace lf {

class BossPoint;
class EnemyAttackPool;
class EnemyManagerPool;
class EnemyPoint;
class GameObject;
class Globalmanager;
class PhysicsWorld;
class Scene;
class SmokeCtrl;

// The enemy layers' collision rules: the enemies' sensor areas and shots meet the player's
// body only (see values/layers.hpp).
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
