// Drawing: the node list of the last layout, clipped by scroll views, then the open list.
#include "platform/input/floating_joystick.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

void UiSystem::draw(RenderBackend& backend) {
    painter_.setBackend(backend);
    layoutIfStale(backend.outputSize());
    int clip = -1;
    for (const Node& n : nodes_) {
        if (n.clip != clip) {
            clip = n.clip;
            painter_.setRegionClip(clip >= 0 ? &clips_[std::size_t(clip)] : nullptr);
        }
        DrawArgs a{n.screen, n.scale, n.rotation, n.pivot, n.tint, textScale_};
        if (n.element)
            n.element->draw(painter_, a);
        else if (n.joystick)
            n.joystick->draw(painter_, n.screen, n.scale);
    }
    if (clip >= 0) painter_.setRegionClip(nullptr);
    drawFocus();
    if (Dropdown* d = openedDropdown()) d->drawList(painter_);
}

}  // namespace lf::ui
