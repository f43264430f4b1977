// The main menu's options panel: effects and music volume, the comfort settings (their rows
// are a ComfortOptions), and wiping every saved value after a confirmation.
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"

namespace lf {

class ComfortOptions;
class GameObject;

namespace ui {
class Slider;
}

class Options1 : public Behaviour {
public:
    ui::Slider* E_audioSlider = nullptr;
    ui::Slider* B_audioSlider = nullptr;
    // 0: the message shown after the wipe; 1: the confirmation window.
    std::array<GameObject*, 2> promptWindow{};
    ComfortOptions* comfort = nullptr;  // the panel's comfort rows

    void onFirstFrame() override;
    void SetE_Audio();
    void SetB_Audio();
    void OpenConfirmWindow();
    void CloseConfirmWindow();
    void DeleteData();

private:
    void readSliders();
};

}  // namespace lf
