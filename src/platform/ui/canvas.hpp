// The root of a tree of widgets. Screen canvases are laid out on the 1920x1080 reference
// canvas scaled uniformly to the window (scale = min(w/1920, h/1080)); the canvas itself
// covers the whole window, so corner-anchored widgets hug the real window corners and
// centre-anchored ones stay centred on any aspect ratio.
#pragma once

#include <cstdint>

#include "platform/scene/component.hpp"
#include "platform/scene/math.hpp"

namespace lf::ui {

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920.f, 1080.f};

    // Canvases draw in ascending sortingOrder, then in creation order; later ones are on top
    // and take pointer presses first.
    int sortingOrder = 0;

    // A canvas in the world (a health bar over an enemy): sized by its object's
    // RectTransform (sizeDelta and pivot, canvas units), its pivot at the object's world
    // position, one canvas unit being |lossyScale.x| world units (e.g. 0.02), seen through
    // the scene's first active Camera2D. Not drawn when the scene has no camera.
    bool worldSpace = false;

    // Canvas units to window pixels for a window of this size.
    static float scaleFor(Vec2 windowSize);
    // The canvas size in canvas units for a window of this size (at least the reference
    // size on one axis, more on the other when the aspect ratio differs).
    static Vec2 sizeFor(Vec2 windowSize);

    // As of the last layout (the reference canvas before the first).
    float scale() const { return scale_; }
    Vec2 size() const { return size_; }
    std::uint64_t creationIndex() const { return creation_; }

    void setWindowSize(Vec2 windowSize);

protected:
    void onAttach() override;
    void onDetach() override;

private:
    float scale_ = 1.f;
    Vec2 size_ = kReferenceSize;
    std::uint64_t creation_ = 0;
};

}  // namespace lf::ui
