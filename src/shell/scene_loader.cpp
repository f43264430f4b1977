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
    start(1);
}

void SceneLoader::LoadScene2() {
    start(2);
}

void SceneLoader::LoadScene3() {
    start(3);
}

void SceneLoader::start(int index) {
    TimedSequence seq = LoadScene(index);
    if (!seq.done()) startSequence(std::move(seq));
}

bool SceneLoader::loading() const {
    return anim && anim->loading;
}

TimedSequence SceneLoader::LoadScene(int index) {
    if (!anim) {
        // No fade to hide it behind: the scene changes once this frame ends.
        if (services().loadScene) services().loadScene(index);
        co_return;
    }
    if (anim->loading) co_return;
    ScreenFade* fade = anim;
    fade->loading = true;
    fade->seconds = fadeSeconds;
    fade->setFadeIn(true);
    fade->setFadeOut(false);
    co_await WaitSeconds{fadeSeconds};
    // This scene (and this sequence) end with the change; the fade carries on, and is told by
    // the loop when the next scene stands.
    fade->onSceneLoaded = &SceneLoader::OnLoadedScene;
    if (services().loadScene) services().loadScene(index);
}

void SceneLoader::OnLoadedScene(ScreenFade& fade) {
    fade.setFadeIn(false);
    fade.setFadeOut(true);
}

}  // namespace lf
