// A value between minValue and maxValue chosen by dragging a handle along a track
// (left to right). Changing the value (by a drag or from code) calls onValueChanged.
#pragma once

#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lf::ui {

class Slider : public Selectable {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    // Look, canvas units.
    float trackThickness = 14.f;
    float handleRadius = 22.f;
    Color trackColor{26, 20, 16, 210};
    Color fillColor{214, 168, 82, 255};
    Color handleColor{246, 232, 200, 255};

    float value() const { return value_; }
    // Clamps to the range (rounds with wholeNumbers); calls listeners if the value changed.
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    void pointerDown(const PointerArgs& a) override;
    void pointerMove(const PointerArgs& a) override;
    void draw(UiPainter& painter, const DrawArgs& args) override;
    // Left and Right move it a tenth of its range (one step for whole numbers).
    bool keyPress(Key k) override;

private:
    float fit(float v) const;
    void dragTo(const PointerArgs& a);
    float value_ = 0.f;
};

}  // namespace lf::ui
