// The run's menu controller: opens and closes every overlay of the run (pause, level-up,
// attribute panel, options, bag, developer panel, revive offer, twenty-minute prompt,
// settlement). Overlays that stop play set the time scale to 0 and their closing sets it
// back to 1. Also the two ways out of the run: restart and back to the main menu.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;

class MenuControl2 : public Behaviour,
                     public SceneInstance<MenuControl2, SecondCopy::DestroyNewcomer> {
public:
    GameObject* pauseMenu = nullptr;
    GameObject* upgradeMenu = nullptr;
    GameObject* deathMenu = nullptr;
    GameObject* roleMenu = nullptr;
    GameObject* audioMenu = nullptr;
    GameObject* advertisingMenu = nullptr;
    GameObject* cheater = nullptr;
    GameObject* myBag = nullptr;
    GameObject* loopMode = nullptr;
    GameObject* cheaterBtn = nullptr;

    // Scene numbers of the ways out (the main menu, and the run itself for a restart).
    int mainMenuScene = 1;
    int runScene = 3;

    // The run has ended (GameOver ran); a second end stores nothing again.
    bool isGameOver = false;
    // The run was ended at the twenty-minute prompt rather than by death.
    bool endedByLoop = false;

    void onCreate() override;
    // The pause key (Escape, a gamepad's Start) opens the pause menu during play and closes it;
    // the app losing the focus or going to the background opens it too, and only the player
    // closes it.
    void onFrame() override;

    void PauseGame();
    void ContinueGame();
    void OpenPlayerUpgradeMenu();
    void ClosePlayerUpgradeMenu();
    void OpenRoleMenu();
    void CloseRoleMenu();
    void OpenOption();
    void CloseOption();
    void OpenMyBag();
    void CloseMyBag();
    void OpenCheater();
    void CloseCheater();
    void OpenCheaterBtn();
    void OpenAdvertisingMenu();
    void CloseAdvertisingMenu();
    void OpenLoopMode();
    void CloseLoopMode(int num);
    void GameOver();
    void BackMainMenu();
    void ReStartGame();

    // What the autopilot and tests look at and press.
    bool pauseShowing() const { return showing(pauseMenu); }
    bool levelUpShowing() const { return showing(upgradeMenu); }
    bool reviveOfferShowing() const { return showing(advertisingMenu); }
    bool loopPromptShowing() const { return showing(loopMode); }
    // The settlement is on screen and has counted the run (its coins are credited).
    bool settlementShowing() const;
    // Answers the level-up by taking the first card once it is dealt (which closes the
    // overlay); closes it outright when it has no offer builder.
    void closeLevelUp();
    // Answers the twenty-minute prompt as its buttons do: go on (true) or end the run.
    void answerLoopPrompt(bool keepGoing);
    // The revive overlay's two buttons.
    void acceptRevive();
    void declineRevive();
    // The coins the settlement credited (0 before it has run).
    int settlementCoins() const;

    // The run is being played: not lost (the player at 0 health is dying) and not ended.
    bool inPlay() const;
    bool bagShowing() const { return showing(myBag); }
    bool cheaterShowing() const { return showing(cheater); }

private:
    static bool showing(const GameObject* o);
    float bagTimeScale_ = 1.f;
    float cheaterTimeScale_ = 1.f;
    void pause(bool paused);
};

}  // namespace lf
