#include "content/hub_b_panels.hpp"
#include "content/hub_panels.hpp"

namespace lf::hub_b {

// One frame for every panel of the hub: the shared overlay (opaque panel, title, gold rule,
// close button).
GameObject& makeOverlay(GameObject& canvas, const char* name, const char* title, Vec2 size) {
    return makeHubOverlay(canvas, name, title, size);
}

}  // namespace lf::hub_b
