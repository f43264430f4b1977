// The hub's shop: six consumables for copper, treasures 1 and 2 for ingots, and copper for
// an ingot. Each good can be inspected (name and description); a refused or confirmed
// purchase shows its message in the tip panel, which only its close button hides.
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"
#include "services/saved_keys.hpp"

namespace lf {

class GameObject;
namespace ui {
class Label;
}

class Shopping : public Behaviour {
public:
    ui::Label *rebornText = nullptr, *breadText = nullptr, *godSpeedText = nullptr,
              *violentPotionText = nullptr, *solidPotionText = nullptr, *lifePotionText = nullptr;
    ui::Label* goodsName = nullptr;
    ui::Label* goodsInfo = nullptr;
    ui::Label* tipsContent = nullptr;
    GameObject* tips = nullptr;

    void onFrame() override;

    // Shows good num's name and description (0..8; anything else changes nothing).
    void GoodsInfo(int num);
    void BuyCopperCoin();
    void BuyReborn();
    void BuyGodSpeed();
    void BuyBread();
    void BuyViolentPotion();
    void BuySolidPotion();
    void BuyLifePotion();
    void BuyTreasure01();
    void BuyTreasure02();
    // The tip panel's close button: hides the tip when shown (shows it when hidden).
    void TipsSwitch();
    // A purchase's message: set and shown, whatever the tip showed before.
    void ShowTips(const char* message);

    struct Good {
        const char* name;
        const char* info;
        const char* picture;  // sprite name
    };
    static const std::array<Good, 9>& Goods();

private:
    void BuyConsumable(IntKey key, int price);
    void BuyTreasure(IntKey key, const char* ownedMessage);
};

}  // namespace lf
