// The hub's controller: every button of the hub that opens or closes a panel, the start of a
// run (with the warning when no revive charm is in stock) and the way back, both through the
// scene loader's fade.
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

    int runScene = scene_number::kRun;
    // The main menu: until it exists the factory opens the hub for it.
    int homeScene = scene_number::kMainMenu;

    void onCreate() override;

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

    // Moves to scene index through the scene loader (a second move while one runs is ignored).
    void LoadScene(int index);
};

}  // namespace lf
