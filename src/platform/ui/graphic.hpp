// A widget that paints something (an image or a label) in a colour.
#pragma once

#include "platform/ui/ui_element.hpp"

namespace lf::ui {

class Graphic : public UiElement {
public:
    Color color{255, 255, 255, 255};
    // Whether presses over it are taken (see UiElement::blocksPointer).
    bool raycastTarget = true;

    bool blocksPointer() const override { return raycastTarget; }
};

}  // namespace lf::ui
