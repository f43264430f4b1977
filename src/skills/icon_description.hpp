// One icon of the skill bar: shows its skill's level, and while the skill's cool-down
// counts, the dark sweep of the part still to wait and the seconds left.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

namespace ui {
class Image;
class Label;
}  // namespace ui

class IconDescription : public Behaviour {
public:
    int iconNum = 0;                            // the skill number of this icon
    ui::Label* iconLevelDescription = nullptr;  // "LV:" and the level
    ui::Label* skillTimeTmp = nullptr;          // the seconds left, whole
    ui::Image* skillTimeImage = nullptr;        // the part of the cool-down left (fill)
    GameObject* timer = nullptr;                // the cool-down overlay, shown while it counts

    void onFrame() override;

    void IconLevelDescription();
    void SkillImageDisplay();
    void SkillNumDisplay();

private:
    int shownLevel_ = -1;
    int shownSeconds_ = 0;
    bool secondsShown_ = false;
};

}  // namespace lf
