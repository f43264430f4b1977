// The revive offer: shows the revive charms in stock; using one restores the player's
// health, spends a charm and one of the run's uses, and makes every enemy on the map die.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Label;
}

class RebornMenuControl : public Behaviour {
public:
    int rebornNum = 0;
    ui::Label* reborn = nullptr;

    void onFirstFrame() override;
    // Reads RebornNum into rebornNum and shows it (the first-frame step).
    void ReadStock();
    void UseReborn();

private:
    bool stockRead_ = false;
};

}  // namespace lf
