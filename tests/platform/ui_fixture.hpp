// A headless scene with a canvas and helpers to place widgets and feed pointer events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/input_state.hpp"
#include "platform/render/null_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf {

class UiFixture : public ::testing::Test {
protected:
    InputState input;
    Scene scene{makeServices()};
    Vec2 window{1920.f, 1080.f};

    Services makeServices() {
        Services s;
        s.input = &input;
        return s;
    }

    GameObject& canvas(const std::string& name = "Canvas", int order = 0) {
        GameObject& o = scene.createObject(name);
        o.addComponent<ui::Canvas>().sortingOrder = order;
        return o;
    }

    // An object under parent with a rect transform placed by preset, offset and size.
    GameObject& box(GameObject& parent, const std::string& name, Rect r,
                    ui::Anchor a = ui::Anchor::TopLeft) {
        GameObject& o = scene.createObject(name, &parent);
        o.addComponent<ui::RectTransform>().place(a, {r.x, r.y}, {r.w, r.h});
        return o;
    }

    template <class T>
    T& widget(GameObject& parent, const std::string& name, Rect r,
              ui::Anchor a = ui::Anchor::TopLeft) {
        return box(parent, name, r, a).addComponent<T>();
    }

    // A button with a background image, counting its clicks.
    ui::Button& button(GameObject& parent, const std::string& name, Rect r, int* clicks) {
        GameObject& o = box(parent, name, r);
        o.addComponent<ui::Image>();
        auto& b = o.addComponent<ui::Button>();
        b.onClick.addListener([clicks] { ++*clicks; });
        return b;
    }

    void down(Vec2 p, int id = 0) { input.pushPointer({PointerEvent::Kind::Down, id, p}); }
    void move(Vec2 p, int id = 0) { input.pushPointer({PointerEvent::Kind::Move, id, p}); }
    void up(Vec2 p, int id = 0) { input.pushPointer({PointerEvent::Kind::Up, id, p}); }
    // Runs the interface for the events queued so far, then ends the input frame.
    void frame() {
        ui::update(scene, input, window);
        input.endFrame();
    }
    void tap(Vec2 p, int id = 0) {
        down(p, id);
        up(p, id);
        frame();
    }
};

}  // namespace lf
