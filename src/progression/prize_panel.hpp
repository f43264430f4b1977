// The prize draw of the hub: one draw for 15000 copper or 1 gold ingot pays a random prize,
// among them the three treasures the shop does not sell. The result pop-up is shown by every
// draw and hidden only by its close button.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
struct PrizeList;
namespace ui {
class Label;
}

class PrizePanel : public Behaviour {
public:
    const PrizeList* prizeList = nullptr;
    GameObject* prizeContent = nullptr;
    ui::Label* prizeText = nullptr;

    // num 0: ingot draw, 1: copper draw.
    void GetPrize(int num);
    // Shows the result pop-up; ClosePrizeContent (its close button) hides it.
    void OpenPrizeContent();
    void ClosePrizeContent();

    // Pays the prize of a roll (already paid for in the same write); returns its text.
    std::string Pay(int roll, int spentCopper, int spentIngots);
};

}  // namespace lf
