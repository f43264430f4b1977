// The equipped treasure's picture in the progression hub (nothing but " 无 " without one).
// It also creates the Treasure key as "none" on a store that has never had it, so a first
// run does not start with treasure 0 equipped.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
struct TreasureList;
namespace ui {
class Label;
}

class TreasureDisplay : public Behaviour {
public:
    ui::Label* infoText = nullptr;
    GameObject* image = nullptr;  // carries the picture (a ui::Image)
    const TreasureList* treasureList = nullptr;

    void onFirstFrame() override;
    void onFrame() override;

    // The sprite shown now (empty with no treasure), for tests and tools.
    const std::string& shownPicture() const { return shown_; }

private:
    std::string shown_;
};

}  // namespace lf
