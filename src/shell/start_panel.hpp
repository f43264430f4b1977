// The start scene's loading bar: fills over two seconds of game time, reads its percentage,
// and shows the start button once full; the button (StartGmae) opens the main menu at once.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

namespace ui {
class Image;
class Label;
}  // namespace ui

class StartPanel : public Behaviour {
public:
    ui::Image* progress_image = nullptr;
    ui::Label* progressText = nullptr;
    GameObject* startBtn = nullptr;
    float progress = 0.f;
    float progressMax = 1.f;  // the fill's full scale
    float fillRate = 0.5f;    // of 1 per scaled second

    StartPanel();
    void onFrame() override;
    void StartGmae();
};

}  // namespace lf
