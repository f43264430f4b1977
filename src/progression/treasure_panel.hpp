// The treasure panel of the progression hub: lists the owned treasures, shows the one tapped
// and equips or unequips it (store key Treasure), confirming in a message panel.
// Single live instance.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class GameObject;
class Transform;
struct Template;
struct TreasureList;
namespace ui {
class Label;
}

class TreasurePanel : public Behaviour, public SceneInstance<TreasurePanel, SecondCopy::Replace> {
public:
    const TreasureList* treasureList = nullptr;
    // The list's container and the template of one entry (carrying a TreasureItem).
    Transform* _canvas = nullptr;
    const Template* treasureObj = nullptr;
    ui::Label* treasureNameText = nullptr;
    ui::Label* treasureContentText = nullptr;
    int treasureNum = 0;
    GameObject* tips = nullptr;
    ui::Label* tipsInfo = nullptr;
    // A treasure has been tapped since the panel was made.
    bool isSelect = false;

    void onCreate() override;
    void onFirstFrame() override;

    // Rebuilds the list: one entry per catalogue record (entries of treasures not owned
    // remove themselves).
    void ReadData();
    void EnterTreasure();
    void CancelTreasure();
    // Shows the message panel when hidden, hides it when shown (its close button).
    void Tips();
    // An action's confirmation: the message panel is shown, also when it already was, so a
    // second equip never hides the message it just set.
    void ShowTips();
};

}  // namespace lf
