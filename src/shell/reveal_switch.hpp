// A control a player does not hit by accident: holding a widget down for a few seconds
// (real time, so it works over a paused game) fires once per hold. The developer panel's
// hidden button is revealed and hidden again this way.
#pragma once

#include <functional>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Selectable;
}

class RevealSwitch : public Behaviour {
public:
    ui::Selectable* target = nullptr;
    float holdSeconds = 3.f;
    std::function<void()> onReveal;

    void onFrame() override;

private:
    float held_ = 0.f;
    bool fired_ = false;
};

}  // namespace lf
