// One good in the bag: keeps its stored count on show every frame and removes itself when
// none is left; pressing it shows the good in the bag's detail panel.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Image;
class Label;
}  // namespace ui

struct Services;

// How many pieces of good id the player holds (0 for an id that is no good's, or a stored
// count the game cannot use).
int heldCount(const Services& services, int id);

class MyBagItem : public Behaviour {
public:
    int uid = 0;
    std::string itemName;
    int num = 0;
    std::string info;
    ui::Image* image = nullptr;
    ui::Label* text_name = nullptr;
    ui::Label* text_num = nullptr;
    std::string picture;  // the sprite on `image`, for the detail panel

    void onFrame() override { ItemNum(); }
    void ItemNum();
    void SelectItem();
};

}  // namespace lf
