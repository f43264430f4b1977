// One entry of the treasure panel's list: a treasure's picture and name. It stays listed
// only while its treasure is owned, and tapping it selects the treasure on the panel.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Image;
class Label;
}  // namespace ui

class TreasureItem : public Behaviour {
public:
    int id = 0;
    std::string treasureName;
    std::string treasureContent;
    ui::Image* image = nullptr;
    ui::Label* treasureNameText = nullptr;

    void onFirstFrame() override;
    void onFrame() override;
    // Run by tapping the entry.
    void SelectItem();

    // The store key that says whether treasure id is owned ("Treasure00" .. "Treasure04").
    static std::string OwnedKey(int id);

private:
    bool Owned() const;
};

}  // namespace lf
