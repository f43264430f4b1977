#include "shell/menu_control1.hpp"

#include "platform/os/os.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "services/audio_manager.hpp"
#include "shell/scene_loader.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

namespace {

void cue() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
}

void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

void MenuControl1::onCreate() {
    claimInstance();
}

void MenuControl1::onFirstFrame() {
    if (balanceTampered && balanceTampered()) OpenCheat();
}

void MenuControl1::StartGame() {
    cue();
    if (SceneLoader::instance) {
        SceneLoader::instance->LoadScene2();
    } else if (services().loadScene) {
        services().loadScene(scene_number::kHub);
    }
}

void MenuControl1::ExitGame() {
    if (PrefStore* store = services().store) store->flush();
    if (Os* os = services().os) os->quit();
}

void MenuControl1::OpenOption() {
    cue();
    show(option, true);
}

void MenuControl1::CloseOption() {
    cue();
    show(option, false);
}

void MenuControl1::OpenAchievement() {
    if (achievement) show(achievement, !achievement->activeInHierarchy());
    cue();
}

void MenuControl1::OpenAbout() {
    cue();
    show(about, true);
}

void MenuControl1::CloseAbout() {
    cue();
    show(about, false);
}

void MenuControl1::OpenGift() {
    cue();
    show(gift, true);
}

void MenuControl1::CloseGift() {
    cue();
    show(gift, false);
}

void MenuControl1::OpenHandbook() {
    cue();
    show(monsterHandbook, true);
}

void MenuControl1::CloseHandbook() {
    cue();
    show(monsterHandbook, false);
}

void MenuControl1::OpenCheat() {
    cue();
    show(cheat, true);
}

}  // namespace lf
