#include "platform/ui/ui.hpp"

#include "platform/scene/scene.hpp"

namespace lf::ui {

void update(Scene&, InputState&, Vec2) {}
void drawAll(Scene&, RenderBackend&) {}
bool pressButton(Scene&, std::string_view) { return false; }
std::optional<std::string> labelText(Scene&, std::string_view) { return std::nullopt; }

}  // namespace lf::ui
