// The game's scenes by number: what `loadScene(n)`, `--scene N` and the scene factory mean by n.
// The engine only hands the number on; its meaning lives here.
#pragma once

namespace lf::scene_number {

constexpr int kStart = 0;         // start-up: title and loading
constexpr int kMainMenu = 1;      // main menu
constexpr int kHub = 2;           // the hub: roles, talents, shop
constexpr int kRun = 3;           // a run on the map
constexpr int kRunContinued = 4;  // the run scene, continuing the run kept in the store
constexpr int kLast = kRunContinued;
// None asked for: the factory opens the game's first scene.
constexpr int kFirst = -1;

}  // namespace lf::scene_number
