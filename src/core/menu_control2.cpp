#include "core/menu_control2.hpp"

#include "core/death_menu_control.hpp"
#include "core/globalmanager.hpp"
#include "core/loop_panel.hpp"
#include "core/reborn_menu_control.hpp"
#include "core/run_snapshot.hpp"
#include "platform/input/input_state.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "player/player_controller.hpp"
#include "services/audio_cue.hpp"
#include "services/audio_manager.hpp"
#include "skills/upgrade_options.hpp"

namespace lf {

// A scene may have no sound (the bare scenes of tests): the music and volume calls are guarded.

void MenuControl2::onCreate() {
    claimInstance();
}

void MenuControl2::onFrame() {
    InputState* in = services().input;
    if (!in) return;
    // The app was switched away from: the pause menu opens as the pause button opens it, and
    // only the player closes it. Anything else that stops play (level-up, revive, bag,
    // prompt, settlement) is left as it is, and so is a player already falling. (A game being
    // closed is only kept, by the run keeper: nobody is left to hear the menu's cue.)
    if (in->appEvent(AppEvent::FocusLost) || in->appEvent(AppEvent::Background)) {
        if (!pauseShowing() && time().timeScale() > 0.f && inPlay()) PauseGame();
        return;
    }
    if (!in->keyPressed(Key::Pause)) return;
    // The key closes the topmost of the panels that stack over the pause menu first.
    if (showing(cheater))
        CloseCheater();
    else if (showing(myBag))
        CloseMyBag();
    else if (pauseShowing())
        ContinueGame();
    else if (time().timeScale() > 0.f && !isGameOver)
        PauseGame();
}

bool MenuControl2::showing(const GameObject* o) {
    return o && o->activeInHierarchy();
}

void MenuControl2::pause(bool paused) {
    time().setTimeScale(paused ? 0.f : 1.f);
}

void MenuControl2::PauseGame() {
    playCue(Cue::Menu);
    pause(true);
    show(pauseMenu, true);
}

void MenuControl2::ContinueGame() {
    playCue(Cue::Menu);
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
    playCue(Cue::Menu);
    if (!roleMenu) return;
    show(pauseMenu, false);
    show(roleMenu, true);
}

void MenuControl2::CloseRoleMenu() {
    playCue(Cue::Menu);
    show(roleMenu, false);
    show(pauseMenu, true);
}

void MenuControl2::OpenOption() {
    playCue(Cue::Menu);
    if (!audioMenu) return;
    show(audioMenu, true);
    show(pauseMenu, false);
}

void MenuControl2::CloseOption() {
    playCue(Cue::Menu);
    show(audioMenu, false);
    show(pauseMenu, true);
}

// The bag and the developer panel open over whatever is on screen (the pause menu holds the
// bag's button) and hand back the time scale they found: closing them under another pausing
// overlay must not start the game again. The bag opens only while the run is played: not
// while the player is dying, nor once the run has ended.
bool MenuControl2::inPlay() const {
    PlayerController* p = Globalmanager::player;
    return !isGameOver && (!p || p->currentHealth > 0.f);
}

void MenuControl2::OpenMyBag() {
    playCue(Cue::Menu);
    if (!myBag || showing(myBag) || !inPlay()) return;
    bagTimeScale_ = time().timeScale();
    pause(true);
    show(myBag, true);
}

void MenuControl2::CloseMyBag() {
    playCue(Cue::Menu);
    if (!showing(myBag)) return;
    time().setTimeScale(bagTimeScale_);
    show(myBag, false);
}

void MenuControl2::OpenCheater() {
    playCue(Cue::Menu);
    if (!cheater || showing(cheater)) return;
    cheaterTimeScale_ = time().timeScale();
    pause(true);
    show(cheater, true);
}

void MenuControl2::CloseCheater() {
    playCue(Cue::Menu);
    if (!showing(cheater)) return;
    time().setTimeScale(cheaterTimeScale_);
    show(cheater, false);
}

void MenuControl2::OpenCheaterBtn() {
    if (cheaterBtn) show(cheaterBtn, !cheaterBtn->activeSelf());
    playCue(Cue::Menu);
}

void MenuControl2::OpenAdvertisingMenu() {
    show(advertisingMenu, true);
}

void MenuControl2::CloseAdvertisingMenu() {
    playCue(Cue::Menu);
    pause(false);
    Globalmanager::required().isReborn = true;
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
    playCue(Cue::Menu);
    pause(true);
    show(pauseMenu, false);
    Globalmanager::required().GameData();
    show(deathMenu, true);
}

// Leaving or restarting ends the run for good: it is no longer kept to be continued.
void MenuControl2::BackMainMenu() {
    playCue(Cue::Menu);
    if (PrefStore* store = services().store) forgetKeptRun(*store);
    if (AudioManager::instance) AudioManager::instance->MainMusic();
    pause(false);
    if (services().loadScene) services().loadScene(mainMenuScene);
}

void MenuControl2::ReStartGame() {
    playCue(Cue::Menu);
    if (PrefStore* store = services().store) forgetKeptRun(*store);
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
