/*
 * Answers the hub's buttons: panels are opened, closed or toggled with the menu cue, and every
 * move to another scene goes through LoadScene. StartGame either moves on or shows a warning,
 * depending on the stored RebornNum; from that warning TipsStartGame starts the run without a
 * second check, and CloseRebornNumTips returns to the hub. LoadScene asks for a backup when the
 * target is runScene, then hands the index to SceneLoader::Go.
 */
#include "shell/select_role_menu.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/store/save_backups.hpp"
#include "progression/treasure_panel.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"
#include "shell/scene_loader.hpp"

namespace lf {

namespace {

void flip(GameObject* o) {
    if (o) o->setActive(!o->activeSelf());
}

}  // namespace

void SelectRoleMenu::onCreate() {
    claimInstance();
}

void SelectRoleMenu::StartGame() {
    // Read from the saved data at each press, not remembered from when the hub opened, so a change
    // made in the meantime counts. A stock of 0 leads to the warning, 1 straight to the run.
    int reborn = SavedData(services()).getInt("RebornNum");
    playCue(Cue::Menu);
    if (reborn <= 0) {
        show(rebornNumTips, true);
        return;
    }
    LoadScene(runScene);
}

void SelectRoleMenu::TipsStartGame() {
    playCue(Cue::Menu);
    LoadScene(runScene);
}

void SelectRoleMenu::CloseRebornNumTips() {
    playCue(Cue::Menu);
    show(rebornNumTips, false);
}

void SelectRoleMenu::BackHome() {
    playCue(Cue::Menu);
    LoadScene(homeScene);
}

// clang-format off
void SelectRoleMenu::OpenShop() { playCue(Cue::Menu); show(shop, true); }
void SelectRoleMenu::CloseShop() { playCue(Cue::Menu); show(shop, false); }
void SelectRoleMenu::OpenFlair() { playCue(Cue::Menu); show(technology, true); }
void SelectRoleMenu::CloseFlair() { playCue(Cue::Menu); show(technology, false); }
void SelectRoleMenu::OpenCheater() { playCue(Cue::Menu); show(cheater, true); }
void SelectRoleMenu::CloseCheater() { playCue(Cue::Menu); show(cheater, false); }
void SelectRoleMenu::OpenDifficulty() { playCue(Cue::Menu); show(difficulty, true); }
void SelectRoleMenu::CloseDifficulty() { playCue(Cue::Menu); show(difficulty, false); }
void SelectRoleMenu::OpenSupportDeveloper() { playCue(Cue::Menu); show(supportDeveloper, true); }
void SelectRoleMenu::CloseSupportDeveloper() { playCue(Cue::Menu); show(supportDeveloper, false); }
// This button and the three after it toggle: the same press that opens the panel closes it again,
// so they have no Close partner.
void SelectRoleMenu::OpenCheaterBtn() { flip(cheaterBtn); playCue(Cue::Menu); }
void SelectRoleMenu::OpenTask() { flip(task); playCue(Cue::Menu); }
void SelectRoleMenu::OpenPrize() { flip(prize); playCue(Cue::Menu); }
void SelectRoleMenu::OpenAchievement() { flip(achievement); playCue(Cue::Menu); }
void SelectRoleMenu::OpenGift() { playCue(Cue::Menu); show(gift, true); }
// clang-format on

void SelectRoleMenu::OpenTreasure() {
    if (treasure && treasure->activeSelf()) {
        treasure->setActive(false);
    } else if (treasure) {
        treasure->setActive(true);
        // Read on every opening, after the panel is switched on; closing reads nothing.
        TreasurePanel::required().ReadData();
    }
    playCue(Cue::Menu);
}

void SelectRoleMenu::LoadScene(int index) {
    // Leaving the hub for a run: what was bought and chosen here gets a copy of its own.
    if (index == runScene)
        if (SaveBackups* backups = services().backups) backups->requestBackup();
    // The move goes ahead whether or not there is a backup service. The backup is requested first,
    // while the hub is still the current scene.
    SceneLoader::Go(services(), index);
}

}  // namespace lf
