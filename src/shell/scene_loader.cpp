/*
 * Changes scenes under a screen fade. The named operations, and Go where a loader exists, end in
 * LoadWithFade, which runs the timed sequence LoadScene: raise the fade, wait, then ask services()
 * for the scene. Two flags keep loads from overlapping: loading_ covers this loader, and the
 * fade's own flag is also seen by the next scene's loader.
 */
#include "shell/scene_loader.hpp"

#include "platform/app/screen_fade.hpp"
#include "platform/services.hpp"

namespace lf {

void SceneLoader::onCreate() {
    if (!claimInstance()) return;
    anim = services().fade;
    registerOperation("LoadScene1", [this] { LoadScene1(); });
    registerOperation("LoadScene2", [this] { LoadScene2(); });
    registerOperation("LoadScene3", [this] { LoadScene3(); });
}

void SceneLoader::LoadScene1() {
    LoadWithFade(1);
}

void SceneLoader::LoadScene2() {
    LoadWithFade(2);
}

void SceneLoader::LoadScene3() {
    LoadWithFade(3);
}

void SceneLoader::LoadWithFade(int index) {
    TimedSequence seq = LoadScene(index);
    if (!seq.done()) startSequence(std::move(seq));
}

void SceneLoader::Go(Services& services, int index) {
    if (instance)
        instance->LoadWithFade(index);
    else if (services.loadScene)
        services.loadScene(index);
}

bool SceneLoader::loading() const {
    return loading_ || (anim && anim->loading);
}

TimedSequence SceneLoader::LoadScene(int index) {
    if (loading()) co_return;
    // Set before the wait, so a second press during the fade finds loading() true and is refused.
    loading_ = true;
    ScreenFade* fade = anim;
    if (fade) {
        fade->loading = true;
        fade->seconds = fadeSeconds;
        fade->setFadeIn(true);
        fade->setFadeOut(false);
    }
    co_await WaitSeconds{fadeSeconds};
    // This scene (and this sequence) end with the change; the fade carries on, and is told by
    // the loop when the next scene stands.
    if (fade) fade->onSceneLoaded = &SceneLoader::OnLoadedScene;
    if (services().loadScene) services().loadScene(index);
}

// Static, working on fade alone, because the loader that registered it has gone with its scene by
// the time it is called.
void SceneLoader::OnLoadedScene(ScreenFade& fade) {
    fade.setFadeIn(false);
    fade.setFadeOut(true);
}

}  // namespace lf
