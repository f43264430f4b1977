// On a panel's root (the object with its full-window backdrop) or above it: the keys the
// panel's own code answers (the settlement turns its pages with Left and Right), which the
// focus ring then leaves alone while the panel is on top.
#pragma once

#include <initializer_list>

#include "platform/input/input_state.hpp"
#include "platform/scene/component.hpp"

namespace lf::ui {

class KeptKeys : public Component {
public:
    KeySet keys = 0;

    void keep(std::initializer_list<Key> ks) {
        for (Key k : ks) keys |= keyBit(k);
    }
    bool keeps(Key k) const { return (keys & keyBit(k)) != 0; }
};

}  // namespace lf::ui
