// Base of every widget component: something on a canvas that draws and/or takes pointer
// presses. A widget lays out by the RectTransform of its object; without one it fills
// its parent's rect.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"

namespace lf {
class InputState;
}

namespace lf::ui {

class RectTransform;
class UiPainter;

// What a widget needs to draw itself this frame.
struct DrawArgs {
    Rect rect;              // window pixels
    float scale = 1.f;      // canvas units to pixels, the object's scale included
    float rotation = 0;     // degrees clockwise on screen, about pivot
    Vec2 pivot;             // window pixels
    Color tint{};           // multiplier: pressed / disabled state of an enclosing selectable
    float textScale = 1.f;  // the interface's text size (UiSystem::textScale), 1 or more
};

// One pointer event as a widget sees it.
struct PointerArgs {
    int id = 0;
    Vec2 screen;        // window pixels
    Vec2 canvas;        // canvas units
    Rect rect;          // the widget's rect, window pixels
    float scale = 1.f;  // canvas units to pixels
    InputState* input = nullptr;
};

class UiElement : public Component {
public:
    // The RectTransform on the same object, or null.
    RectTransform* rectTransform() const;

    // Drawing and pointer handling, called by the interface's passes.
    virtual void draw(UiPainter& painter, const DrawArgs& args) {}
    // A press over this widget is taken by it (or the nearest handler above it) and does not
    // reach what lies below, nor the joystick.
    virtual bool blocksPointer() const { return false; }
    // Handles presses itself (buttons, toggles, sliders...). Presses on a widget that only
    // blocks go to the nearest handling ancestor, such as a button's label or icon.
    virtual bool handlesPointer() const { return false; }
    virtual void pointerDown(const PointerArgs&) {}
    virtual void pointerMove(const PointerArgs&) {}
    // cancelled: the press was taken away (object hidden, drag passed to a scroll view).
    virtual void pointerUp(const PointerArgs&, bool cancelled) {}
    // Whether the widget hands a drag that starts on it to an enclosing scroll view.
    virtual bool passesDragToScroll() const { return false; }

private:
    mutable RectTransform* rect_ = nullptr;
};

}  // namespace lf::ui
