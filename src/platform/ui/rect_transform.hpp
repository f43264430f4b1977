// Where a widget sits on its canvas: anchors in the parent's rect, a pivot, an offset and a
// size, in canvas units (the 1920x1080 reference canvas; x right, y DOWN, origin top-left).
//
// anchorMin/anchorMax are fractions of the parent rect ((0,0) its top-left, (1,1) its
// bottom-right). When both are equal the widget is sizeDelta large and its pivot sits
// anchoredPosition away from that anchor point; when they differ on an axis the widget
// stretches between them and sizeDelta is added to that span (negative insets it).
// The object's Transform supplies the hierarchy, and also localScale (about the pivot, for
// pop-in effects) and the z rotation (Images turn about their pivot, e.g. a compass needle).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"

namespace lf {
class FloatingJoystick;
}

namespace lf::ui {

class Button;
class ScrollView;
class Selectable;
class UiElement;

// The interface parts of an object as the layout pass found them, kept on its RectTransform
// and found again only when the object's components change (they are only ever added), so
// laying out the same interface each frame does not search every component anew.
struct LayoutParts {
    std::size_t components = ~std::size_t{0};  // the count they were found at
    Button* button = nullptr;
    Selectable* selectable = nullptr;
    ScrollView* scroll = nullptr;
    FloatingJoystick* stick = nullptr;  // only when no widget is on the object
    std::vector<UiElement*> elements;   // graphics first, then the rest, each in order
};

enum class Anchor {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    StretchTop,     // full width along the top edge
    StretchBottom,  // full width along the bottom edge
    StretchLeft,    // full height along the left edge
    StretchRight,   // full height along the right edge
    StretchAll,     // fills the parent
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.f, 100.f};

    // Sets anchorMin, anchorMax and pivot to the preset (the pivot on the same point or edge).
    RectTransform& setAnchor(Anchor a);
    // Preset, offset and size in one call: place(Anchor::TopRight, {-40, 40}, {300, 80}).
    RectTransform& place(Anchor a, Vec2 position, Vec2 size);
    // Fills the parent, inset by the given margins (canvas units).
    RectTransform& fill(float left = 0.f, float top = 0.f, float right = 0.f, float bottom = 0.f);

    // The rect inside a parent rect of the given size, relative to the parent's top-left,
    // before this object's scale.
    Rect rectIn(Vec2 parentSize) const;

    // Rect on the canvas (canvas units) and in window pixels, as of the last ui::update or
    // ui::drawAll; before the first one, laid out on the reference canvas on demand.
    Rect canvasRect() const;
    Rect screenRect() const;
    // Canvas-units-to-pixels factor of the last layout.
    float screenScale() const { return screenScale_; }

    // Written by the layout pass.
    void setLaidOut(Rect canvasRect, float screenScale, std::uint64_t pass) {
        laidOut_ = canvasRect;
        screenScale_ = screenScale;
        pass_ = pass;
    }
    std::uint64_t layoutPass() const { return pass_; }
    LayoutParts& layoutParts() { return parts_; }

private:
    LayoutParts parts_;
    Rect laidOut_{};
    float screenScale_ = 1.f;
    std::uint64_t pass_ = 0;
};

}  // namespace lf::ui
