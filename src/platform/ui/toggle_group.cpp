/*
 * Keeps the list of member toggles and switches them off on request, so that one turning on can
 * displace the rest. It holds raw pointers, which members add and remove themselves.
 */
#include "platform/ui/toggle_group.hpp"

#include <algorithm>

#include "platform/ui/toggle.hpp"

namespace lf::ui {

bool ToggleGroup::anyTogglesOn() const {
    return firstOn() != nullptr;
}

Toggle* ToggleGroup::firstOn() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
    // Index loop: a listener may add toggles to the group.
    for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (toggles_[i]->isOn()) toggles_[i]->apply(false, notify);
}

void ToggleGroup::add(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::remove(Toggle& t) {
    std::erase(toggles_, &t);
}

void ToggleGroup::turnOthersOff(Toggle& on, bool notify) {
    for (std::size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i];
        // Calls apply directly, because setIsOn would refuse: the toggle turning on is not on yet.
        if (t != &on && t->isOn()) t->apply(false, notify);
    }
}

void ToggleGroup::onDetach() {
    // Clears the back pointers so that no toggle calls into a detached group.
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

}  // namespace lf::ui
