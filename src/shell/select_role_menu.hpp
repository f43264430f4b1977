// The hub's controller: every button of the hub that opens or closes a panel, the start of a
// run (with the warning when no revive charm is in stock) and the way back. A scene change
// covers the screen for half a second first.
#pragma once

#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"
#include "shell/scene_numbers.hpp"

namespace lf {

class GameObject;
namespace ui {
class Image;
}

class SelectRoleMenu : public Behaviour,
                       public SceneInstance<SelectRoleMenu, SecondCopy::DestroyNewcomer> {
public:
    GameObject* rebornNumTips = nullptr;
    GameObject* shop = nullptr;
    GameObject* technology = nullptr;
    GameObject* cheater = nullptr;
    GameObject* difficulty = nullptr;
    GameObject* supportDeveloper = nullptr;
    GameObject* task = nullptr;
    GameObject* prize = nullptr;
    GameObject* treasure = nullptr;
    GameObject* cheaterBtn = nullptr;
    // Opened from the hub until the main menu has them.
    GameObject* achievement = nullptr;
    GameObject* gift = nullptr;
    // The full-screen cover faded in before a scene change (optional).
    ui::Image* fadeCover = nullptr;

    int runScene = scene_number::kRun;
    // The main menu: until it exists the factory opens the hub for it.
    int homeScene = scene_number::kMainMenu;
    static constexpr float kFadeSeconds = 0.5f;

    void onCreate() override;
    void onFrame() override;

    void StartGame();
    void TipsStartGame();
    void CloseRebornNumTips();
    void BackHome();
    void OpenShop();
    void CloseShop();
    void OpenFlair();
    void CloseFlair();
    void OpenCheater();
    void CloseCheater();
    void OpenDifficulty();
    void CloseDifficulty();
    void OpenSupportDeveloper();
    void CloseSupportDeveloper();
    void OpenCheaterBtn();
    void OpenTask();
    void OpenPrize();
    void OpenTreasure();
    void OpenAchievement();
    void OpenGift();

    // Covers the screen, then asks for scene index (once; later requests are ignored).
    void LoadScene(int index);
    int loadingScene() const { return loading_; }

private:
    int loading_ = -1;
    float fade_ = 0.f;
    bool asked_ = false;
};

}  // namespace lf
