#include "shell/select_role_menu.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_backups.hpp"
#include "progression/treasure_panel.hpp"
#include "services/audio_manager.hpp"
#include "services/saved_data.hpp"
#include "shell/scene_loader.hpp"

namespace lf {

namespace {

void cue() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
}
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
void flip(GameObject* o) {
    if (o) o->setActive(!o->activeSelf());
}

}  // namespace

void SelectRoleMenu::onCreate() {
    claimInstance();
}

void SelectRoleMenu::StartGame() {
    int reborn = SavedData(services()).getInt("RebornNum");
    cue();
    if (reborn <= 0) {
        show(rebornNumTips, true);
        return;
    }
    LoadScene(runScene);
}

void SelectRoleMenu::TipsStartGame() {
    cue();
    LoadScene(runScene);
}

void SelectRoleMenu::CloseRebornNumTips() {
    cue();
    show(rebornNumTips, false);
}

void SelectRoleMenu::BackHome() {
    cue();
    LoadScene(homeScene);
}

// clang-format off
void SelectRoleMenu::OpenShop() { cue(); show(shop, true); }
void SelectRoleMenu::CloseShop() { cue(); show(shop, false); }
void SelectRoleMenu::OpenFlair() { cue(); show(technology, true); }
void SelectRoleMenu::CloseFlair() { cue(); show(technology, false); }
void SelectRoleMenu::OpenCheater() { cue(); show(cheater, true); }
void SelectRoleMenu::CloseCheater() { cue(); show(cheater, false); }
void SelectRoleMenu::OpenDifficulty() { cue(); show(difficulty, true); }
void SelectRoleMenu::CloseDifficulty() { cue(); show(difficulty, false); }
void SelectRoleMenu::OpenSupportDeveloper() { cue(); show(supportDeveloper, true); }
void SelectRoleMenu::CloseSupportDeveloper() { cue(); show(supportDeveloper, false); }
void SelectRoleMenu::OpenCheaterBtn() { flip(cheaterBtn); cue(); }
void SelectRoleMenu::OpenTask() { flip(task); cue(); }
void SelectRoleMenu::OpenPrize() { flip(prize); cue(); }
void SelectRoleMenu::OpenAchievement() { flip(achievement); cue(); }
void SelectRoleMenu::OpenGift() { cue(); show(gift, true); }
// clang-format on

void SelectRoleMenu::OpenTreasure() {
    if (treasure && treasure->activeSelf()) {
        treasure->setActive(false);
    } else if (treasure) {
        treasure->setActive(true);
        if (TreasurePanel::instance) TreasurePanel::instance->ReadData();
    }
    cue();
}

void SelectRoleMenu::LoadScene(int index) {
    // Leaving the hub for a run: what was bought and chosen here gets a copy of its own.
    if (index == runScene)
        if (SaveBackups* backups = services().backups) backups->requestBackup();
    if (SceneLoader::instance)
        SceneLoader::instance->LoadWithFade(index);
    else if (services().loadScene)
        services().loadScene(index);
}

}  // namespace lf
