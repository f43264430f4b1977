// The run scene (scene 3): the map with its ground, trees, smoke, pickup points and spawn
// points, the player's start, the run manager with its HUD, buttons, joystick and overlays,
// the sky, the sound, the skills, the camera that follows the player and the keeper that
// keeps the run in the store.
#pragma once

namespace lf {

class Globalmanager;
class PhysicsWorld;
class Scene;

void buildRunScene(Scene& scene);
// The same run scene, continuing the run kept in the store (a new run when none is usable).
void buildContinuedRunScene(Scene& scene);

// The collision rules of the player's own layers (hit areas meet enemies only, pickups the
// player only); the enemies, the trees and the skills set theirs.
void configurePlayerLayers(PhysicsWorld& physics);

// Writes the run manager's starting values (content/values/run_values.hpp) into a fresh
// manager, auto-attack as the player last chose it (a comfort setting); the per-kind enemy
// values come from setEnemyParameters.
void setRunValues(Globalmanager& gm);

}  // namespace lf
