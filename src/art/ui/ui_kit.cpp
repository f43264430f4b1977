/*
 * Builds widgets as small object trees: a named child object with a placed rect transform, then
 * the components that give it a face, text or behaviour. The makers start from makeGroup and
 * return the component a caller is most likely to adjust, so the object itself is reached through
 * that component. Sizes such as fonts and corner radii are mostly worked out once from the height
 * in Place, so resizing a widget later does not update them.
 */
#include "art/ui/ui_kit.hpp"

#include <algorithm>

#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"

namespace lf::ui {

using namespace art::palette;

// The new object joins the parent's own scene and hangs under it. The rect transform is added
// here, so callers add only their own components and must not add a second one.
GameObject& makeGroup(GameObject& parent, std::string name, Place p) {
    GameObject& o = parent.scene().createObject(std::move(name), &parent);
    o.addComponent<RectTransform>().place(p.anchor, p.position, p.size);
    return o;
}

Image& makePanel(GameObject& parent, std::string name, Place p) {
    auto& img = makeGroup(parent, std::move(name), p).addComponent<Image>();
    img.color = kUiPanel;
    img.cornerRadius = 22.f;
    img.borderWidth = 3.f;
    img.borderColor = kUiBorder;
    img.bevel = true;
    return img;
}

// Text sits in the vertical middle of its box, so align only chooses the horizontal side. Wrapping
// and outline are left for the caller to set on the returned label.
Label& makeLabel(GameObject& parent, std::string name, std::string text, Place p, float fontSize,
                 TextAlign align) {
    auto& l = makeGroup(parent, std::move(name), p).addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.align = align;
    l.verticalAlign = VerticalAlign::Middle;
    l.color = kUiPaper;
    return l;
}

namespace {

// Shared by buttons and tabs. The label stretches over the whole of o with 8 units kept free at
// each side, so it follows the widget's rect; bestFit is on because a caption's length is not
// checked against that width.
Label& caption(GameObject& o, std::string text, float fontSize, Color c) {
    GameObject& t = o.scene().createObject("Text", &o);
    t.addComponent<RectTransform>().fill(8.f, 0.f, 8.f, 0.f);
    auto& l = t.addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = fontSize;
    l.align = TextAlign::Center;
    l.verticalAlign = VerticalAlign::Middle;
    l.color = c;
    l.bestFit = true;
    return l;
}

}  // namespace

Button& makeButton(GameObject& parent, std::string name, std::string text, Place p,
                   ButtonLook look) {
    GameObject& o = makeGroup(parent, std::move(name), p);
    auto& img = o.addComponent<Image>();
    // Half the shorter side turns a square into a circle: 120 by 120 gives a radius of 60. An
    // oblong one becomes a pill.
    img.cornerRadius = look == ButtonLook::Round ? std::min(p.size.x, p.size.y) * 0.5f : 16.f;
    img.bevel = true;
    img.borderWidth = look == ButtonLook::Round ? 4.f : 3.f;
    // An 84 high button gets 84 * 0.42 = 35.28. Heights below about 57 stay at 24 and those above
    // about 95 stay at 40.
    float font = std::clamp(p.size.y * 0.42f, 24.f, 40.f);
    Color text_ = kUiPaper;
    switch (look) {
        case ButtonLook::Gold:
            img.color = kUiGold;
            img.borderColor = {112, 78, 36, 255};
            text_ = kUiInk;
            break;
        case ButtonLook::Dark:
            img.color = kUiPanelLight;
            img.borderColor = kUiBorder;
            break;
        case ButtonLook::Cinnabar:
            img.color = kUiCinnabar;
            img.borderColor = {92, 26, 18, 255};
            break;
        case ButtonLook::Round:
            img.color = {34, 27, 22, 210};
            img.borderColor = kUiGold;
            // Round buttons take a smaller share of their height, as the circle narrows above and
            // below the middle: 120 high gives 36, where the common rule would give 40.
            font = std::clamp(p.size.y * 0.3f, 24.f, 44.f);
            break;
    }
    auto& b = o.addComponent<Button>();
    // The gold face is the screen's main action: the keyboard's focus starts there.
    b.focusFirst = look == ButtonLook::Gold;
    Label& l = caption(o, std::move(text), font, text_);
    // Ink text on gold gets a pale shadow just below it, while the paper text of the other looks
    // gets an outline to stand off its darker face.
    if (look == ButtonLook::Gold)
        l.shadowOffset = {0.f, 1.5f}, l.shadowColor = {255, 236, 180, 120};
    else
        l.outline = 1.5f;
    return b;
}

// Clears the starting focus that makeButton gives a gold button, so the keyboard never begins on
// the way out. Call it after makeButton; it returns the same button, so a listener can be chained
// on.
Button& asCancel(Button& b) {
    b.cancels = true;
    b.focusFirst = false;
    return b;
}

// The toggle draws the box itself, so there is no Image here. The caption is a separate child that
// starts 64 units from the left to leave the box its room, whatever the height of the widget.
Toggle& makeCheckbox(GameObject& parent, std::string name, std::string text, Place p) {
    GameObject& o = makeGroup(parent, std::move(name), p);
    auto& t = o.addComponent<Toggle>();
    t.drawCheckbox = true;
    GameObject& lo = o.scene().createObject("Label", &o);
    lo.addComponent<RectTransform>().fill(64.f, 0.f, 0.f, 0.f);
    auto& l = lo.addComponent<Label>();
    l.text = std::move(text);
    l.fontSize = std::clamp(p.size.y * 0.55f, 22.f, 36.f);
    l.verticalAlign = VerticalAlign::Middle;
    l.color = kUiPaper;
    return t;
}

// The dark face stays as it is; the on state is a separate child handed to the toggle as its
// graphic. A null group is allowed and leaves the tab outside any group, so nothing here then ties
// it to its neighbours.
Toggle& makeTab(GameObject& parent, std::string name, std::string text, Place p,
                ToggleGroup* group) {
    GameObject& o = makeGroup(parent, std::move(name), p);
    auto& face = o.addComponent<Image>();
    face.color = kUiPanelLight;
    face.cornerRadius = 14.f;
    face.borderWidth = 2.f;
    face.borderColor = {110, 86, 52, 255};
    face.bevel = true;
    auto& t = o.addComponent<Toggle>();
    t.drawCheckbox = false;
    GameObject& on = o.scene().createObject("选中", &o);
    on.addComponent<RectTransform>().fill();
    auto& glow = on.addComponent<Image>();
    glow.color = kUiGold.withAlpha(70);
    glow.cornerRadius = 14.f;
    glow.borderWidth = 4.f;
    glow.borderColor = kUiGoldLight;
    // The glow covers the whole tab, so it must not take the presses meant for the toggle beneath
    // it.
    glow.raycastTarget = false;
    t.setGraphic(&on);
    caption(o, std::move(text), std::clamp(p.size.y * 0.4f, 24.f, 38.f), kUiPaper).outline = 1.5f;
    if (group) t.setGroup(group);
    return t;
}

// The value starts at min, since a default could lie outside a range such as 5 to 10. It is set
// without notice because this is setup and not a change by the player.
Slider& makeSlider(GameObject& parent, std::string name, Place p, float min, float max) {
    auto& s = makeGroup(parent, std::move(name), p).addComponent<Slider>();
    s.minValue = min;
    s.maxValue = max;
    s.setValueWithoutNotify(min);
    return s;
}

Dropdown& makeDropdown(GameObject& parent, std::string name, std::vector<std::string> options,
                       Place p) {
    auto& d = makeGroup(parent, std::move(name), p).addComponent<Dropdown>();
    d.options = std::move(options);
    // Rows are as tall as the closed field but never under 56, so a 40 high field still opens rows
    // that are easy to press.
    d.itemHeight = std::max(56.f, p.size.y);
    d.fontSize = std::clamp(p.size.y * 0.44f, 22.f, 36.f);
    return d;
}

InputField& makeInputField(GameObject& parent, std::string name, std::string placeholder, Place p) {
    auto& f = makeGroup(parent, std::move(name), p).addComponent<InputField>();
    f.placeholder = std::move(placeholder);
    f.fontSize = std::clamp(p.size.y * 0.46f, 22.f, 36.f);
    return f;
}

// Returns the fill and not the track, so colour or fill changes by the caller leave the track
// alone; the track is the fill's parent. Neither part takes presses, so a bar laid over something
// pressable does not block it.
Image& makeBar(GameObject& parent, std::string name, Place p, Color fill) {
    GameObject& o = makeGroup(parent, std::move(name), p);
    auto& back = o.addComponent<Image>();
    back.color = {16, 12, 10, 200};
    back.cornerRadius = p.size.y * 0.5f;
    back.borderWidth = 2.f;
    back.borderColor = {120, 92, 54, 230};
    back.raycastTarget = false;
    GameObject& f = o.scene().createObject("Fill", &o);
    f.addComponent<RectTransform>().fill(4.f, 4.f, 4.f, 4.f);
    auto& img = f.addComponent<Image>();
    img.color = fill;
    // The fill is inset by 4 units, so its radius is 4 less to keep both curves parallel: a 40
    // high bar has 20 outside and 16 inside. The max stops bars under 8 high from getting a
    // negative radius.
    img.cornerRadius = std::max(0.f, p.size.y * 0.5f - 4.f);
    img.bevel = true;
    img.raycastTarget = false;
    return img;
}

// The objects nest as view, viewport, content. Rows belong under the content, not under the
// returned view's own object.
ScrollView& makeScrollList(GameObject& parent, std::string name, Place p) {
    GameObject& o = makeGroup(parent, std::move(name), p);
    auto& view = o.addComponent<ScrollView>();
    GameObject& viewport = o.scene().createObject("Viewport", &o);
    viewport.addComponent<RectTransform>().fill();
    // Transparent, but it takes presses so that drags between rows still scroll.
    viewport.addComponent<Image>().color = {0, 0, 0, 0};
    GameObject& content = o.scene().createObject("Content", &viewport);
    // Content hangs from the viewport's top edge with a height of zero. Nothing here sizes it to
    // its rows, so code that adds rows has to keep that in mind.
    content.addComponent<RectTransform>().place(Anchor::StretchTop, {0.f, 0.f}, {0.f, 0.f});
    view.setViewport(&viewport);
    view.setContent(&content);
    return view;
}

// Returned by value, so a caller can alter its copy freely. The ring sits 7 units off the widget,
// and its radius of 14 matches the corners of a tab.
FocusLook gameFocusLook() {
    FocusLook look;
    look.color = kUiGoldLight;
    look.glow = kUiGold.withAlpha(120);
    look.width = 4.f;
    look.glowWidth = 12.f;
    look.gap = 7.f;
    look.radius = 14.f;
    look.pulseSeconds = 1.6f;
    return look;
}

}  // namespace lf::ui
