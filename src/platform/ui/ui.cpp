/*
 * Forwards the per-frame update and drawing to the scene's interface system, and lets code operate
 * widgets by object path. The driving functions share one lookup that rejects unreachable widgets
 * and marks the layout stale before the widget changes. They then call the widget's own methods,
 * so its rules and listeners apply as usual.
 */
#include "platform/ui/ui.hpp"

#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

void update(Scene& scene, InputState& input, Vec2 windowSize) {
    UiSystem::of(scene).update(input, windowSize);
}

void drawAll(Scene& scene, RenderBackend& backend) {
    UiSystem::of(scene).draw(backend);
}

GameObject* findObject(Scene& scene, std::string_view path) {
    // A full path wins over a partial one; after that the first root with a match decides, so a
    // partial path found under two roots gives the earlier.
    if (GameObject* o = scene.find(path)) return o;
    for (GameObject* r : scene.roots())
        if (Transform* t = r->transform().find(path)) return &t->gameObject();
    return nullptr;
}

namespace {

// Driving a widget between frames may show, hide or move anything: the next update lays
// out again.
template <class T>
T* usable(Scene& scene, std::string_view path) {
    GameObject* o = findObject(scene, path);
    if (!o || !o->activeInHierarchy() || o->isDestroyed()) return nullptr;
    T* w = o->getComponent<T>();
    if (!w || !w->interactable) return nullptr;
    // Marked even if the caller then does nothing, as with an option index out of range.
    if (UiSystem* s = UiSystem::find(scene)) s->markDirty();
    return w;
}

}  // namespace

bool pressButton(Scene& scene, std::string_view path) {
    Button* b = usable<Button>(scene, path);
    return b && b->click();
}

std::optional<std::string> labelText(Scene& scene, std::string_view path) {
    GameObject* o = findObject(scene, path);
    if (!o) return std::nullopt;
    // A button's caption is usually a child label; reading the button's path gives it.
    Label* l = o->getComponent<Label>();
    // The object's own label takes precedence over one found among its children.
    if (!l) l = o->getComponentInChildren<Label>(true);
    if (!l) return std::nullopt;
    return l->text;
}

bool setToggle(Scene& scene, std::string_view path, bool on) {
    Toggle* t = usable<Toggle>(scene, path);
    if (!t) return false;
    t->setIsOn(on);
    // True means the toggle could be driven, not that it changed: a group may still refuse to let
    // its last one go off.
    return true;
}

bool setSlider(Scene& scene, std::string_view path, float value) {
    Slider* s = usable<Slider>(scene, path);
    if (!s) return false;
    // Out-of-range values are fitted, not refused: 3 on a 0 to 1 slider stores 1 and still returns
    // true.
    s->setValue(value);
    return true;
}

bool selectOption(Scene& scene, std::string_view path, int index) {
    Dropdown* d = usable<Dropdown>(scene, path);
    // The index counts from zero, so with three options 0 to 2 are accepted and 3 is refused.
    if (!d || index < 0 || index >= int(d->options.size())) return false;
    d->pick(index);
    return true;
}

bool typeInto(Scene& scene, std::string_view path, std::string_view text) {
    InputField* f = usable<InputField>(scene, path);
    if (!f) return false;
    f->activate();
    f->type(text);
    f->deactivate();
    return true;
}

}  // namespace lf::ui
