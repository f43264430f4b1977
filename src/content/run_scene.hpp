// The run scene (scene 3): the map with its ground, trees, smoke, pickup points and spawn
// points, the player's start, the run manager with its HUD, buttons, joystick and overlays,
// the sky, the sound, the skills and the camera that follows the player.
#pragma once

namespace lf {

class PhysicsWorld;
class Scene;

void buildRunScene(Scene& scene);

// The collision rules of the player's own layers (hit areas meet enemies only, pickups the
// player only); the enemies, the trees and the skills set theirs.
void configurePlayerLayers(PhysicsWorld& physics);

namespace run_scene {
constexpr int kTreeCount = 26;      // about one tree per 60 square units
constexpr int kSmokeBanks = 3;      // drifting mist across the map
constexpr int kGoodsPoints = 6;     // pickup points, opened one at a time by the run manager
constexpr float kGoodsInset = 5.f;  // how far from the map's edge they stand
constexpr float kCameraSmoothing = 0.12f;
}  // namespace run_scene

}  // namespace lf
