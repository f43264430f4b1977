// The settlement's two pages: its own (life time, kills, coins and the ways out) and the run
// in numbers. One shows at a time; the page buttons and the Left and Right keys (arrows, A
// and D, a gamepad's d-pad) turn between them, a key only once pressed after the settlement
// opened. The settlement always opens on its own page.
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

class SettlementPages : public Behaviour {
public:
    static constexpr int kPages = 2;

    std::array<GameObject*, kPages> pages{};  // the settlement's own, then the figures
    int page = 0;

    void onFirstFrame() override;
    // The Left and Right keys turn to the page on that side (nothing past either end).
    void onFrame() override;

    // Shows page n and hides the other, with the menu cue; any other n does nothing.
    void ShowPage(int n);

private:
    bool armed_[2] = {true, true};  // Left, Right: up at some moment since the opening
};

}  // namespace lf
