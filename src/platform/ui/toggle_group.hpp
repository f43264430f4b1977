// Makes its toggles exclusive: at most one is on (exactly one when allowSwitchOff is false).
#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace lf::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    const std::vector<Toggle*>& toggles() const { return toggles_; }
    bool anyTogglesOn() const;
    Toggle* firstOn() const;
    // Turns every toggle off (with listeners unless notify is false), even when switch-off
    // is not allowed.
    void setAllTogglesOff(bool notify = true);

protected:
    void onDetach() override;

private:
    friend class Toggle;
    void add(Toggle& t);
    void remove(Toggle& t);
    // t is turning on: turns every other on toggle off first.
    void turnOthersOff(Toggle& t, bool notify);
    std::vector<Toggle*> toggles_;
};

}  // namespace lf::ui
