// The hub's wallet: creates the copper and ingot keys on a first visit and shows both
// balances every frame.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Label;
}

class MoneyControl : public Behaviour {
public:
    ui::Label* copperCoinText = nullptr;
    ui::Label* goldIngotText = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
};

}  // namespace lf
