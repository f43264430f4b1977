// The run scene (scene 3): the map with its ground, trees, smoke, pickup points and spawn
// points, the player's start, the run manager with its HUD, buttons, joystick and overlays,
// the sky, the sound, the skills and the camera that follows the player.
#pragma once

namespace lf {

class Globalmanager;
class PhysicsWorld;
class Scene;

void buildRunScene(Scene& scene);

// The collision rules of the player's own layers (hit areas meet enemies only, pickups the
// player only); the enemies, the trees and the skills set theirs.
void configurePlayerLayers(PhysicsWorld& physics);

// Writes the run manager's starting values (content/values/run_values.hpp) into a fresh
// manager; the per-kind enemy values come from setEnemyParameters.
void setRunValues(Globalmanager& gm);

}  // namespace lf
