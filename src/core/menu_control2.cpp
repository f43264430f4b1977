#include "core/menu_control2.hpp"

#include "core/death_menu_control.hpp"
#include "core/globalmanager.hpp"
#include "core/loop_panel.hpp"
#include "core/reborn_menu_control.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "shell/audio_manager.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {

namespace {

void show(GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

void MenuControl2::onCreate() {
    claimInstance();
}

void MenuControl2::onFrame() {
    InputState* in = services().input;
    if (!in || !in->keyPressed(Key::Pause)) return;
    if (pauseShowing())
        ContinueGame();
    else if (time().timeScale() > 0.f && !isGameOver)
        PauseGame();
}

bool MenuControl2::showing(const GameObject* o) {
    return o && o->activeInHierarchy();
}

void MenuControl2::cue() {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
}

void MenuControl2::pause(bool paused) {
    time().setTimeScale(paused ? 0.f : 1.f);
}

void MenuControl2::PauseGame() {
    cue();
    pause(true);
    show(pauseMenu, true);
}

void MenuControl2::ContinueGame() {
    cue();
    pause(false);
    show(pauseMenu, false);
}

void MenuControl2::OpenPlayerUpgradeMenu() {
    pause(true);
    show(upgradeMenu, true);
}

void MenuControl2::ClosePlayerUpgradeMenu() {
    pause(false);
    show(upgradeMenu, false);
}

// The attribute panel and the options are reached from the pause menu; without the panel
// the pause menu stays, so the player is never left paused with nothing on screen.
void MenuControl2::OpenRoleMenu() {
    cue();
    if (!roleMenu) return;
    show(pauseMenu, false);
    show(roleMenu, true);
}

void MenuControl2::CloseRoleMenu() {
    cue();
    show(roleMenu, false);
    show(pauseMenu, true);
}

void MenuControl2::OpenOption() {
    cue();
    if (!audioMenu) return;
    show(audioMenu, true);
    show(pauseMenu, false);
}

void MenuControl2::CloseOption() {
    cue();
    show(audioMenu, false);
    show(pauseMenu, true);
}

void MenuControl2::OpenMyBag() {
    cue();
    pause(true);
    show(myBag, true);
}

void MenuControl2::CloseMyBag() {
    cue();
    pause(false);
    show(myBag, false);
}

void MenuControl2::OpenCheater() {
    cue();
    pause(true);
    show(cheater, true);
}

void MenuControl2::CloseCheater() {
    cue();
    pause(false);
    show(cheater, false);
}

void MenuControl2::OpenCheaterBtn() {
    if (cheaterBtn) show(cheaterBtn, !cheaterBtn->activeSelf());
    cue();
}

void MenuControl2::OpenAdvertisingMenu() {
    show(advertisingMenu, true);
}

void MenuControl2::CloseAdvertisingMenu() {
    cue();
    pause(false);
    if (Globalmanager::instance) Globalmanager::instance->isReborn = true;
    show(advertisingMenu, false);
}

void MenuControl2::OpenLoopMode() {
    pause(true);
    show(loopMode, true);
}

void MenuControl2::CloseLoopMode(int num) {
    if (num == 1) {
        pause(false);
        show(loopMode, false);
    } else if (num == 2) {
        show(loopMode, false);
        if (!isGameOver) endedByLoop = true;
        GameOver();
    }
}

void MenuControl2::GameOver() {
    // The results are stored once: a death arriving after the run already ended adds nothing.
    if (isGameOver) return;
    isGameOver = true;
    if (AudioManager::instance) AudioManager::instance->MainMusic();
    cue();
    pause(true);
    show(pauseMenu, false);
    if (Globalmanager::instance) Globalmanager::instance->GameData();
    show(deathMenu, true);
}

void MenuControl2::BackMainMenu() {
    cue();
    if (AudioManager::instance) AudioManager::instance->MainMusic();
    pause(false);
    if (services().loadScene) services().loadScene(mainMenuScene);
}

void MenuControl2::ReStartGame() {
    cue();
    if (AudioManager::instance) AudioManager::instance->DayMusic();
    pause(false);
    if (services().loadScene) services().loadScene(runScene);
}

// ---- Entry points for the autopilot and tests ---------------------------------------------

void MenuControl2::closeLevelUp() {
    if (!levelUpShowing()) return;
    // A level-up is answered by taking a card (the first); until one is dealt, wait.
    if (UpgradeOptions* offer = UpgradeOptions::instance; offer && offer->isActiveAndEnabled()) {
        offer->PickCard(0);
        return;
    }
    ClosePlayerUpgradeMenu();
}

void MenuControl2::answerLoopPrompt(bool keepGoing) {
    if (!loopPromptShowing()) return;
    LoopPanel* panel = loopMode->getComponentInChildren<LoopPanel>();
    if (panel)
        keepGoing ? panel->Btn1() : panel->Btn2();
    else
        CloseLoopMode(keepGoing ? 1 : 2);
}

void MenuControl2::acceptRevive() {
    if (!reviveOfferShowing()) return;
    if (auto* r = advertisingMenu->getComponentInChildren<RebornMenuControl>()) r->UseReborn();
}

void MenuControl2::declineRevive() {
    if (reviveOfferShowing()) CloseAdvertisingMenu();
}

bool MenuControl2::settlementShowing() const {
    if (!showing(deathMenu)) return false;
    auto* d = deathMenu->getComponentInChildren<DeathMenuControl>(true);
    return !d || d->isSettled;
}

int MenuControl2::settlementCoins() const {
    if (!deathMenu) return 0;
    auto* d = deathMenu->getComponentInChildren<DeathMenuControl>(true);
    return d && d->isSettled ? d->credited : 0;
}

}  // namespace lf
