/*
 * Builds a small scene in one call: a steered figure, a grid of bodies that chase it, a follow
 * camera and a canvas of text, button, counter and joystick. Velocities are set in the physics
 * step; the figure's picture is then chosen each frame from its body's velocity, so animation
 * follows movement and not raw input. The behaviours hold plain pointers to other components and
 * use body, sprite and target without a null check, so the builder has to fill these in before the
 * scene runs.
 */
#include "content/showcase_scene.hpp"

#include <cmath>
#include <string>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_bank.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/physics/rigidbody2d.hpp"
#include "platform/render/camera2d.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"

namespace lf {

namespace {

using namespace showcase;

// Frames are picked with % 4 and the crowd's looks with % 3 further down, so a change in either
// array's length needs the same change there.
const char* const kWalkFrames[] = {"role.zhengyi.walk0", "role.zhengyi.walk1",
                                   "role.zhengyi.walk2", "role.zhengyi.walk3"};
const char* const kCrowdLooks[] = {"role.qianhe.idle0", "role.simu.idle0", "role.shijian.idle0"};

class ShowcaseFigure : public Behaviour {
public:
    Rigidbody2D* body = nullptr;
    SpriteRenderer* sprite = nullptr;
    float walkClock = 0.f;
    // The frame on screen; -1 means the idle picture, which the builder has already applied, so a
    // figure that has not yet moved causes no sprite change.
    int frame = -1;

    void onPhysicsStep() override {
        InputState* in = services().input;
        Vec2 axes = in ? Vec2{in->horizontal(), in->vertical()} : Vec2{};
        float len = axes.length();
        // Only lengths above 1 are scaled down, so half a tilt gives half speed while a diagonal
        // is no faster than a straight line: (1, 1) has length 1.41, becomes (0.71, 0.71) and
        // moves at 3 units per second.
        if (len > 1.f) axes = axes / len;
        body->setVelocity(axes * kFigureSpeed);
    }

    void onFrame() override {
        Vec2 v = body->velocity();
        bool walking = v.length() > 0.1f;
        // Standing still resets the clock, so each walk begins at frame 0. After 0.3 s of walking
        // the next line gives int(2.5) % 4 = 2, and the cycle repeats every 0.48 s.
        walkClock = walking ? walkClock + time().deltaTime() : 0.f;
        int next = walking ? int(walkClock / 0.12f) % 4 : -1;
        if (next != frame) {
            frame = next;
            art::SpriteBank::of(services()).apply(*sprite, next < 0 ? "role.zhengyi.idle0" : kWalkFrames[next]);
        }
        // Movement that is almost vertical leaves flipX alone, so the figure keeps the side it
        // last faced.
        if (std::abs(v.x) > 0.05f) sprite->flipX = v.x < 0.f;
    }
};

class ShowcaseDrifter : public Behaviour {
public:
    Rigidbody2D* body = nullptr;
    Transform* target = nullptr;
    void onPhysicsStep() override {
        Vec2 to = target->position() - transform().position();
        float d = to.length();
        // The distance test avoids a division by zero when both stand on the same point. The
        // velocity is set anew at each step, so shoves from neighbours do not build up.
        body->setVelocity(d > 1e-4f ? to / d * kCrowdSpeed : Vec2{});
    }
};

class ShowcaseClick : public Behaviour {
public:
    ClipId click;
    int presses = 0;
    ui::Label* counter = nullptr;
    void press() {
        ++presses;
        if (AudioDevice* a = services().audio; a && click) a->play(click, 0.8f, false);
        if (counter) counter->text = "敲了 " + std::to_string(presses) + " 下";
    }
};

GameObject& uiObject(Scene& s, std::string name, GameObject& parent, ui::Anchor anchor, Vec2 at,
                     Vec2 size) {
    GameObject& o = s.createObject(std::move(name), &parent);
    o.addComponent<ui::RectTransform>().place(anchor, at, size);
    return o;
}

}  // namespace

void buildShowcaseScene(Scene& s) {
    const art::SpriteBank& sprites = art::SpriteBank::of(s.services());

    GameObject& figure = s.createObject("figure");
    figure.setTag("Player");
    auto& walker = figure.addComponent<ShowcaseFigure>();
    walker.body = &figure.addComponent<Rigidbody2D>();
    figure.addComponent<Collider2D>(Shape2D::circle(kBodyRadius, {0.f, 0.3f}));
    walker.sprite = &figure.addComponent<SpriteRenderer>();
    sprites.apply(*walker.sprite, "role.zhengyi.idle0");
    walker.sprite->sortingOrder = 1;

    // The smallest square that holds the crowd: sqrt(300) is 17.3, so 18 columns, with x from
    // -7.65 to 7.65. The 17th and last row holds 12 bodies.
    const int side = int(std::ceil(std::sqrt(float(kCrowd))));
    for (int i = 0; i < kCrowd; ++i) {
        float x = (float(i % side) - float(side - 1) * 0.5f) * kSpacing;
        float y = (float(i / side) - float(side - 1) * 0.5f) * kSpacing;
        // Moves the 16 bodies nearest the centre sideways, for example from x = 0.45 to 3.45. That
        // is 0.3 from the grid neighbour at 3.15, less than two radii, so they start overlapped
        // and collisions push them apart.
        if (std::abs(x) < 2.f && std::abs(y) < 2.f) x += x < 0.f ? -3.f : 3.f;  // room to start
        GameObject& body = s.createObject("crowd" + std::to_string(i));
        body.transform().setPosition({x, y});
        auto& drift = body.addComponent<ShowcaseDrifter>();
        drift.body = &body.addComponent<Rigidbody2D>();
        drift.target = &figure.transform();
        body.addComponent<Collider2D>(Shape2D::circle(kBodyRadius, {0.f, 0.3f}));
        auto& look = body.addComponent<SpriteRenderer>();
        sprites.apply(look, kCrowdLooks[i % 3], 0.7f);
        look.tint = Color{200, 205, 220, 255};
        look.flipX = x > 0.f;
    }

    GameObject& cam = s.createObject("camera");
    auto& camera = cam.addComponent<Camera2D>();
    camera.follow(&figure);
    camera.smoothing = 0.15f;
    camera.orthographicSize = 6.f;
    camera.background = Color{196, 184, 150, 255};

    GameObject& canvasObject = s.createObject("画布");
    canvasObject.addComponent<ui::Canvas>();
    canvasObject.addComponent<ui::RectTransform>().fill();

    GameObject& banner = uiObject(s, "提示", canvasObject, ui::Anchor::Top, {0.f, 60.f}, {900.f, 110.f});
    auto& plate = banner.addComponent<ui::Image>();
    plate.color = Color{24, 20, 30, 190};
    plate.cornerRadius = 24.f;
    plate.borderWidth = 3.f;
    plate.borderColor = Color{214, 168, 82, 255};
    GameObject& text = uiObject(s, "文字", banner, ui::Anchor::StretchAll, {}, {});
    auto& line = text.addComponent<ui::Label>();
    line.text = "天黑了，怪物开始暴躁";
    line.fontSize = 56.f;
    line.align = TextAlign::Center;
    line.verticalAlign = ui::VerticalAlign::Middle;
    line.color = Color{246, 232, 200, 255};
    line.outline = 2.f;

    GameObject& buttonObject =
        uiObject(s, "敲击", canvasObject, ui::Anchor::BottomRight, {-80.f, -80.f}, {260.f, 120.f});
    auto& face = buttonObject.addComponent<ui::Image>();
    face.color = Color{150, 42, 36, 235};
    face.cornerRadius = 30.f;
    face.borderWidth = 4.f;
    face.borderColor = Color{234, 196, 110, 255};
    face.bevel = true;
    auto& button = buttonObject.addComponent<ui::Button>();
    auto& clicker = buttonObject.addComponent<ShowcaseClick>();
    if (AudioDevice* audio = s.services().audio) {
        clicker.click = audio->findClip("MenuAudio");
        if (!clicker.click) clicker.click = SoundBank::load(*audio, s.services().log).clip("MenuAudio");
    }
    GameObject& caption = uiObject(s, "文字", buttonObject, ui::Anchor::StretchAll, {}, {});
    auto& captionText = caption.addComponent<ui::Label>();
    captionText.text = "敲击";
    captionText.fontSize = 48.f;
    captionText.align = TextAlign::Center;
    captionText.verticalAlign = ui::VerticalAlign::Middle;
    captionText.color = Color{250, 240, 220, 255};
    // The lambda refers to the component itself, so it stays valid after this function returns for
    // as long as the component exists. The counter is assigned further down, in time for press()
    // to read it at a click.
    button.onClick.addListener(buttonObject, [&clicker] { clicker.press(); });

    GameObject& count = uiObject(s, "计数", canvasObject, ui::Anchor::BottomRight, {-80.f, -220.f}, {360.f, 60.f});
    auto& countText = count.addComponent<ui::Label>();
    countText.fontSize = 36.f;
    countText.align = TextAlign::Right;
    countText.color = Color{40, 30, 24, 255};
    clicker.counter = &countText;

    GameObject& stick = uiObject(s, "摇杆", canvasObject, ui::Anchor::StretchLeft, {}, {960.f, 0.f});
    stick.addComponent<FloatingJoystick>();
}

}  // namespace lf
