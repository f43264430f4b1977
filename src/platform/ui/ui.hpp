// The interface's entry points: route a frame's pointer events and typed text to the
// widgets, draw every canvas, and drive widgets by object path (tests, autopilot).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/input_state.hpp"
#include "platform/render/render_backend.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/math.hpp"

namespace lf {
class Scene;
}

namespace lf::ui {
// Routes this frame's pointer events (window pixels) and typed text to the widgets of every
// active Canvas of the scene, topmost first; events no widget takes go on to the floating
// joysticks. Call once per frame before Scene::frame.
void update(Scene& scene, InputState& input, Vec2 windowSize);
// Draws every active Canvas of the scene (in sortingOrder, then creation order), scaled from
// the 1920x1080 reference canvas to the backend's output size.
void drawAll(Scene& scene, RenderBackend& backend);
// For tests and the autopilot: clicks the Button at the object path (as Transform::find takes it,
// from a root object), if it is active in the hierarchy and interactable. False otherwise.
bool pressButton(Scene& scene, std::string_view path);
// The text of the Label at path, or nullopt.
std::optional<std::string> labelText(Scene& scene, std::string_view path);

// The object at path: a full path from a root ("Canvas/背景板/开始"), or a path below any
// root ("背景板/开始" under the canvas). Inactive objects are found too.
GameObject* findObject(Scene& scene, std::string_view path);
template <class T>
T* find(Scene& scene, std::string_view path) {
    GameObject* o = findObject(scene, path);
    return o ? o->getComponent<T>() : nullptr;
}
// Drive other widgets as a player would (tests, autopilot); each refuses widgets that are
// inactive in the hierarchy or not interactable, and returns false then.
bool setToggle(Scene& scene, std::string_view path, bool on);
bool setSlider(Scene& scene, std::string_view path, float value);
bool selectOption(Scene& scene, std::string_view path, int index);
// Focuses the field, types text (refused characters are dropped) and ends the edit.
bool typeInto(Scene& scene, std::string_view path, std::string_view text);
}  // namespace lf::ui
