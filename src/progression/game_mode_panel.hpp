// The stage and mode panel of the hub: steps the stage level (GameLevel) between 0 and the
// highest unlocked (GameLevelMax), wrapping round, and picks the game mode (GameMode 0 standard,
// 1 fast, 2 eternal night).
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
namespace ui {
class Label;
}

class GameModePanel : public Behaviour {
public:
    ui::Label* levelContent = nullptr;
    ui::Label* levelNumText = nullptr;
    ui::Label* modeName = nullptr;
    ui::Label* modeContent = nullptr;
    int levelNum = 0;
    // Read again every time the panel is shown and at every step, so a stage unlocked while
    // the hub is open (a run's end, the developer panel) can be chosen at once.
    int levelNumMax = 0;
    // Marks shown on the chosen mode's button (optional).
    std::array<GameObject*, 3> modeMarks{};

    // Button paths below the panel, connected at the first frame.
    static constexpr const char* kStandard = "背景板/选择难度/标准模式";
    static constexpr const char* kFast = "背景板/选择难度/快速模式";
    static constexpr const char* kNight = "背景板/选择难度/永夜模式";
    static constexpr const char* kLeft = "背景板/选择阶段/左按钮";
    static constexpr const char* kRight = "背景板/选择阶段/右按钮";

    void onFirstFrame() override;
    void onFrame() override;

    void GameLevelRise();
    void GameLevelFall();
    void GameMode01();
    void GameMode02();
    void GameMode03();

    // The description of a stage level 0..10 (empty outside).
    static const char* StageText(int level);

protected:
    void onActiveChanged(bool active) override;

private:
    void readStore();
    void setMode(int mode);
    void showMode(int mode);
};

}  // namespace lf
