// How the keyboard focus ring looks: a rounded frame just outside the focused widget, its
// glow breathing slowly. The game sets its own look once at start (art/ui/ui_kit); until
// then a plain light frame.
#pragma once

#include "platform/scene/math.hpp"

namespace lf::ui {

struct FocusLook {
    Color color{255, 255, 255, 255};  // the frame
    Color glow{255, 255, 255, 90};    // a wider, fainter frame behind it
    float width = 4.f;                // the frame's width, canvas units
    float glowWidth = 10.f;
    float gap = 6.f;            // between the widget's edge and the frame, canvas units
    float radius = 12.f;        // the corners when the widget has none of its own
    float pulseSeconds = 1.6f;  // one breath of the glow (0: steady)
};

// The look every scene's focus ring draws with.
const FocusLook& focusLook();
void setFocusLook(const FocusLook& look);

}  // namespace lf::ui
