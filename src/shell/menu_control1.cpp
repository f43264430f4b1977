/*
 * Runs the main menu's buttons, which for the panels means playing the cue and setting one
 * object's visibility. Opening a panel leaves the others as they are. Changes of scene are left to
 * SceneLoader, and the balance question is a callback, so this class needs no knowledge of how the
 * balance is checked.
 */
#include "shell/menu_control1.hpp"

#include "platform/os/os.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "services/audio_cue.hpp"
#include "shell/scene_loader.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

void MenuControl1::onCreate() {
    claimInstance();
}

void MenuControl1::onFirstFrame() {
    // Calling an empty std::function throws, so it is tested first; with none set the notice stays
    // closed.
    if (balanceTampered && balanceTampered()) OpenCheat();
}

void MenuControl1::StartGame() {
    playCue(Cue::Menu);
    SceneLoader::Go(services(), scene_number::kHub);
}

void MenuControl1::ExitGame() {
    if (PrefStore* store = services().store) store->flush();
    if (Os* os = services().os) os->quit();
}

void MenuControl1::OpenOption() {
    playCue(Cue::Menu);
    show(option, true);
}

void MenuControl1::CloseOption() {
    playCue(Cue::Menu);
    show(option, false);
}

void MenuControl1::OpenAchievement() {
    // This panel has no close method here, so the same button toggles it by its current
    // visibility.
    if (achievement) show(achievement, !achievement->activeInHierarchy());
    playCue(Cue::Menu);
}

void MenuControl1::OpenAbout() {
    playCue(Cue::Menu);
    show(about, true);
}

void MenuControl1::CloseAbout() {
    playCue(Cue::Menu);
    show(about, false);
}

void MenuControl1::OpenGift() {
    playCue(Cue::Menu);
    show(gift, true);
}

void MenuControl1::CloseGift() {
    playCue(Cue::Menu);
    show(gift, false);
}

void MenuControl1::OpenHandbook() {
    playCue(Cue::Menu);
    show(monsterHandbook, true);
}

void MenuControl1::CloseHandbook() {
    playCue(Cue::Menu);
    show(monsterHandbook, false);
}

void MenuControl1::OpenCheat() {
    playCue(Cue::Menu);
    show(cheat, true);
}

}  // namespace lf
