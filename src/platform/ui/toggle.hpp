// An on/off switch, alone or in an exclusive ToggleGroup. Changing isOn (by a tap or from
// code) calls onValueChanged with the new value; the silent setter does not.
#pragma once

#include "platform/scene/handle.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace lf::ui {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;

    // Drawn look: a check box with a tick at the left of the rect (settings), or, when
    // false, nothing of its own: the object shown while on (see setGraphic) marks it.
    bool drawCheckbox = true;
    Color boxColor{40, 30, 24, 230};
    Color checkColor{232, 190, 96, 255};

    bool isOn() const { return isOn_; }
    // In a group, turning one on first turns the others off (their listeners run first).
    // Turning off the only on toggle of a group that allows no switch-off does nothing;
    // tapping it keeps it on and reports onValueChanged(true) again.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void setGroup(ToggleGroup* group);
    ToggleGroup* group() const { return group_; }

    // An object shown while the toggle is on and hidden while off (a tick, a glow frame).
    void setGraphic(GameObject* g);
    GameObject* graphic() const { return graphic_.get(); }

    void pointerUp(const PointerArgs& a, bool cancelled) override;
    // Confirm flips it as a tap does.
    bool keyPress(Key k) override;
    bool passesDragToScroll() const override { return true; }
    void draw(UiPainter& painter, const DrawArgs& args) override;

protected:
    void onDetach() override;

private:
    friend class ToggleGroup;
    void apply(bool on, bool notify);
    void syncGraphic();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    ObjectRef graphic_;
};

}  // namespace lf::ui
