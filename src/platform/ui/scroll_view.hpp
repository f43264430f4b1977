// A vertically scrolled list: the viewport (the scroll view's own rect, or the viewport
// object when set) clips its children; the content object moves up and down as the player
// drags, and is as tall as its children need. Presses on buttons inside still click;
// a drag past a few units scrolls instead.
#pragma once

#include "platform/scene/handle.hpp"
#include "platform/ui/ui_element.hpp"

namespace lf::ui {

class ScrollView : public UiElement {
public:
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second of coasting
    float dragThreshold = 14.f;       // canvas units before a press on a button becomes a scroll

    void setContent(GameObject* content);
    GameObject* content() const { return content_.get(); }
    void setViewport(GameObject* viewport);
    GameObject* viewport() const { return viewport_.get(); }

    // Distance scrolled from the top, in canvas units (0: top). Clamped at layout.
    float scrollOffset() const { return offset_; }
    void setScrollOffset(float units);
    // 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);
    float contentHeight() const { return contentHeight_; }
    float viewportHeight() const { return viewportHeight_; }
    float maxOffset() const;

    bool blocksPointer() const override { return true; }
    bool handlesPointer() const override { return true; }
    void pointerDown(const PointerArgs& a) override;
    void pointerMove(const PointerArgs& a) override;
    void pointerUp(const PointerArgs& a, bool cancelled) override;

    // Layout pass: the measured heights (canvas units); clamps the offset.
    void setMeasured(float viewportHeight, float contentHeight);
    // Coasting after a release, by unscaled frame time.
    void coast(float dt);
    // Starts a drag from a press that began on a widget inside.
    void beginDrag(int id, Vec2 canvas);
    bool isDragging() const { return dragId_ >= 0; }

private:
    // Moves the rows; the scene hears of it so the interface lays out again.
    void moveTo(float offset);
    ObjectRef content_;
    ObjectRef viewport_;
    float offset_ = 0.f;
    float velocity_ = 0.f;
    float contentHeight_ = 0.f;
    float viewportHeight_ = 0.f;
    int dragId_ = -1;
    float lastY_ = 0.f;
    float dragVelocity_ = 0.f;
};

}  // namespace lf::ui
