// The run's on-screen controls as the player likes to hold them: the joystick's size and
// opacity, and for the left hand the joystick's area and the attack and skill buttons
// mirrored across the middle of the screen. Builders place the controls right-handed and
// list them here; the layout follows the scene's comfort settings from its first frame and
// again whenever they change.
#pragma once

#include <vector>

#include "platform/scene/math.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class FloatingJoystick;
struct ComfortSettings;

namespace ui {
class RectTransform;
}

class HandedLayout : public Behaviour, public SceneInstance<HandedLayout, SecondCopy::Replace> {
public:
    FloatingJoystick* joystick = nullptr;
    // Placed right-handed (the joystick's area among them); mirrored for the left hand.
    std::vector<ui::RectTransform*> mirrored;

    void onCreate() override;
    void onFirstFrame() override;
    void Apply(const ComfortSettings& settings);

private:
    struct Placement {
        ui::RectTransform* rect;
        Vec2 anchorMin, anchorMax, pivot, position;
    };
    void remember();
    std::vector<Placement> righthanded_;
    float radius_ = 0.f;
    bool remembered_ = false;
};

}  // namespace lf
