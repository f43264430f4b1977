/*
 * Hides a panel through an operation registered under a name, callable without a typed reference.
 */
#include "core/fade_control.hpp"

#include "platform/scene/game_object.hpp"

namespace lf {

FadeControl::FadeControl() {
    registerOperation("CloseObject", [this] { CloseObject(); });
}

void FadeControl::CloseObject() {
    if (fadeObject) fadeObject->setActive(false);
}

}  // namespace lf
