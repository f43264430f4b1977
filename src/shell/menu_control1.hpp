// The main menu's controller: each button shows or hides one panel with the menu cue; start
// goes to the hub through the fading loader; quitting writes the saved data out first. The
// anti-tamper notice (`cheat`) is opened only when the watch reports a tampered balance.
#pragma once

#include <functional>

#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;

class MenuControl1 : public Behaviour,
                     public SceneInstance<MenuControl1, SecondCopy::DestroyNewcomer> {
public:
    GameObject* option = nullptr;
    GameObject* achievement = nullptr;
    GameObject* about = nullptr;
    GameObject* gift = nullptr;
    GameObject* monsterHandbook = nullptr;
    GameObject* cheat = nullptr;
    // Asked at the first frame: true opens the notice.
    std::function<bool()> balanceTampered;

    void onCreate() override;
    void onFirstFrame() override;

    void StartGame();
    void ExitGame();
    void OpenOption();
    void CloseOption();
    void OpenAchievement();
    void OpenAbout();
    void CloseAbout();
    void OpenGift();
    void CloseGift();
    void OpenHandbook();
    void CloseHandbook();
    void OpenCheat();
};

}  // namespace lf
