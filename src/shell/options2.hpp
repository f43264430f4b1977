// The run's options panel: effects and music volume, the diagnostic read-outs (stored for
// the next runs too) and auto-attack (remembered, as the comfort settings are).
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

namespace ui {
class Label;
class Slider;
}  // namespace ui

class Options2 : public Behaviour {
public:
    ui::Slider* E_audioSlider = nullptr;
    ui::Slider* B_audioSlider = nullptr;
    GameObject* fps = nullptr;       // the run manager's fpsNumDisplay
    GameObject* enemyNum = nullptr;  // the run manager's enemyNumDisplay
    ui::Label* testText = nullptr;
    ui::Label* isAutoText = nullptr;

    void onFirstFrame() override;
    void SetE_Audio();
    void SetB_Audio();
    void TestSwitch();
    void OpenAutoAttack();
};

}  // namespace lf
