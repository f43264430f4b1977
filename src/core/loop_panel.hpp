// The twenty-minute prompt: continue the run without a time limit, or end it here.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Button;
}

class LoopPanel : public Behaviour {
public:
    ui::Button* btn1 = nullptr;  // continue
    ui::Button* btn2 = nullptr;  // end

    // Binds the buttons as soon as they are known, so a tap on the prompt's first frame counts.
    void onCreate() override;
    void onFirstFrame() override;
    void Btn1();
    void Btn2();

private:
    bool bound_ = false;
};

}  // namespace lf
