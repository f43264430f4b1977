// Moves between scenes behind the fade: covers the screen, asks for the scene, and lets the
// new scene be uncovered once it is built. The fade itself lives with the loop (Services),
// so it outlives the scene that started the load; a load asked for while one is under way
// (a double tap, start and then back) is ignored.
#pragma once

#include "platform/scene/scene_instance.hpp"
#include "platform/time/timed_sequence.hpp"

namespace lf {

class ScreenFade;
struct Services;

class SceneLoader : public Behaviour,
                    public SceneInstance<SceneLoader, SecondCopy::DestroyNewcomer> {
public:
    // The fade (from Services at creation; null where the loop keeps none: a load then waits
    // the same half second uncovered).
    ScreenFade* anim = nullptr;
    // Seconds of each half of the fade.
    float fadeSeconds = 0.5f;

    void onCreate() override;

    void LoadScene1();
    void LoadScene2();
    void LoadScene3();
    // The load with fade: FadeIn, fadeSeconds of game time, then the scene is asked for; the
    // fade's OnLoadedScene uncovers the new one. Start it with startSequence. Returns an
    // empty sequence when a load is already under way.
    TimedSequence LoadScene(int index);
    // Called by the loop once the new scene is built: FadeIn off, FadeOut on.
    static void OnLoadedScene(ScreenFade& fade);

    // Starts LoadScene(index) on this loader (what the menus' start buttons do).
    void LoadWithFade(int index);
    // Scene index behind the fade from whatever scene asks: through the scene's loader, or,
    // in a scene built alone (tests, tools) that has none, asked of the loop straight away.
    static void Go(Services& services, int index);

    // A load is under way (from this scene, or through the fade from one before it).
    bool loading() const;

private:
    bool loading_ = false;
};

}  // namespace lf
