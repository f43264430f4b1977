// The manager object at the top of every scene: the loader with its fade, the comfort
// settings, the frame rate, the sound, and in the menus the saved-data migration, built first so
// that it runs before any panel reads a key it rewrites.
#pragma once

namespace lf {

class GameObject;
class Scene;

struct SceneManagers {
    bool migrate = false;  // add UpdateCtrl (the start scene and the main menu)
};

// Builds the object "DataManager" with DataManager, UpdateCtrl (when asked), ComfortControl
// (the player's comfort settings, read before anything uses them), FrameRateManager,
// SceneLoader and AudioManager.
GameObject& buildSceneManagers(Scene& s, SceneManagers what = {});

}  // namespace lf
