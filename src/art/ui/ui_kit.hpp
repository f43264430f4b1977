// Ready-made widgets in the game's look (ink-wash mood: dark translucent panels, warm paper
// text, gold accents), each created as a child object of parent with its rect transform
// placed by preset, offset and size (canvas units). Menus and the HUD build from these so
// that every screen matches; every part stays an ordinary component to adjust afterwards.
// The look is the game's (colours from art/ui/palette.hpp); the widgets are the engine's.
#pragma once

#include <string>
#include <vector>

#include "art/ui/palette.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/math.hpp"
#include "platform/ui/focus_look.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf {
class GameObject;
}

namespace lf::ui {

class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class ScrollView;
class Slider;
class Toggle;
class ToggleGroup;

enum class ButtonLook {
    Gold,      // the main action: gold face, ink text
    Dark,      // secondary: dark face, gold rim, paper text
    Cinnabar,  // warnings and confirmations of loss
    Round,     // a round HUD button (attack, skill), label centred
};

struct Place {
    Anchor anchor = Anchor::Center;
    Vec2 position{};
    Vec2 size{100.f, 100.f};
};

// An empty object with a rect transform (a group, a layout frame).
GameObject& makeGroup(GameObject& parent, std::string name, Place p);
// A dark translucent rounded panel with a gold rim.
Image& makePanel(GameObject& parent, std::string name, Place p);
Label& makeLabel(GameObject& parent, std::string name, std::string text, Place p,
                 float fontSize = 32.f, TextAlign align = TextAlign::Left);
// A button with its caption as a child label named "Text".
Button& makeButton(GameObject& parent, std::string name, std::string text, Place p,
                   ButtonLook look = ButtonLook::Gold);
// Marks b as its panel's way out, its close or back button (Esc and a pad's B press it while
// the panel is on top); returns b.
Button& asCancel(Button& b);
// A check box with its caption to the right (child label "Label").
Toggle& makeCheckbox(GameObject& parent, std::string name, std::string text, Place p);
// A tab: a dark face with the caption centred; while on, a gold frame (child "选中") shows.
Toggle& makeTab(GameObject& parent, std::string name, std::string text, Place p,
                ToggleGroup* group = nullptr);
Slider& makeSlider(GameObject& parent, std::string name, Place p, float min = 0.f, float max = 1.f);
Dropdown& makeDropdown(GameObject& parent, std::string name, std::vector<std::string> options,
                       Place p);
InputField& makeInputField(GameObject& parent, std::string name, std::string placeholder, Place p);
// A bar: a dark rounded track with a coloured fill image (child "Fill", horizontal fill).
Image& makeBar(GameObject& parent, std::string name, Place p, Color fill);
// A vertical list: the scroll view object, its "Viewport" and the "Content" inside, whose
// children are the rows (place them from the content's top).
ScrollView& makeScrollList(GameObject& parent, std::string name, Place p);

// The keyboard's focus ring in the game's look: a pale-gold frame just outside the widget
// over a slowly breathing gold glow, bright on both the gold and the dark faces. The app
// sets it once at start (ui::setFocusLook).
FocusLook gameFocusLook();

}  // namespace lf::ui
