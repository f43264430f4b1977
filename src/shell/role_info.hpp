// The hub's picture and description of the selected role: creates Role as role 1 on a first
// visit, then every frame shows the portrait and text of the stored role.
#pragma once

#include <array>
#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

namespace ui {
class Image;
class Label;
}  // namespace ui

class RoleInfo : public Behaviour {
public:
    ui::Image* roleImage = nullptr;
    // The sprite shown for each role (by Role 0..3).
    std::array<std::string, 4> roleImageArray;
    ui::Label* roleInfo = nullptr;

    void onFirstFrame() override;
    void onFrame() override;

    // The description of role 0..3 (the numbers are the ones the role starts with).
    static const char* Text(int role);
    int shownRole() const { return shown_; }

private:
    int shown_ = -1;
};

}  // namespace lf
