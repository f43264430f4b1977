#include "platform/ui/ui_element.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf::ui {

RectTransform* UiElement::rectTransform() const {
    // A rect transform is usually added before or right after the widget; look again
    // until one is found.
    if (!rect_) rect_ = gameObject().getComponent<RectTransform>();
    return rect_;
}

}  // namespace lf::ui
