// The run's bag: one entry per good bought in the shop with its stored count, a detail panel
// for the selected good with its use button, and the run's remaining uses. Using a good
// spends one stored piece and one of the run's uses; the once-per-run goods are refused a
// second time, and nothing is used while the player is dying or after the run has ended.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class Transform;
class MyBagItem;
struct PackageTable;
struct Template;

namespace ui {
class Image;
class Label;
}  // namespace ui

class MyBagCtrl : public Behaviour, public SceneInstance<MyBagCtrl, SecondCopy::DestroyNewcomer> {
public:
    const PackageTable* goodList = nullptr;
    GameObject* itemPanel = nullptr;
    const Template* uiItem = nullptr;
    Transform* myBag = nullptr;
    ui::Image* itemImage = nullptr;
    ui::Label* itemName = nullptr;
    ui::Label* itemInfo = nullptr;
    ui::Label* useNumText = nullptr;
    int itemId = 0;
    bool useBtn = false;
    bool isUseGodSpeed = false;
    bool isUseViolentPotion = false;
    bool isUseSolidPotion = false;
    bool isUseLifePotion = false;

    // Where the entries sit in myBag: columns of this pitch from its top-left (canvas units).
    int columns = 3;
    float pitchX = 200.f, pitchY = 230.f;

    void onCreate() override;
    void onFirstFrame() override { ReadTable(); }
    void onFrame() override;

    void ReadTable();
    // Shows the entry's good in the detail panel (MyBagItem::SelectItem).
    void Select(const MyBagItem& item);
    // The detail panel's use button. Returns whether the good was used.
    bool UseMyBag();

private:
    // Spends one stored piece of the good under key and one of the run's uses.
    void spend(const char* key, int count);
    void refuse();
};

}  // namespace lf
