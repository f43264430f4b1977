// The floating joystick: appears where a free press lands in its area, axes from the drag,
// zero on release, and held by one finger while another presses buttons.
#include <cmath>

#include "platform/input/floating_joystick.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

class UiJoystick : public UiFixture {
protected:
    FloatingJoystick* stick = nullptr;
    GameObject* cv = nullptr;
    // Area: the left half of the screen; radius 120.
    void SetUp() override {
        cv = &canvas();
        GameObject& area = scene.createObject("Joystick", cv);
        area.addComponent<ui::RectTransform>().fill();
        area.getComponent<ui::RectTransform>()->anchorMax = {0.5f, 1.f};
        stick = &area.addComponent<FloatingJoystick>();
    }
};

TEST_F(UiJoystick, DragGivesAxesUpPositiveAndReleaseGivesZero) {
    down({400, 700});
    frame();
    ASSERT_TRUE(stick->isHeld());
    struct Case {
        Vec2 at;
        float h, v;
    };
    const Case cases[] = {
        {{520, 700}, 1.f, 0.f},    // full right
        {{400, 580}, 0.f, 1.f},    // full up (screen y decreases)
        {{400, 1000}, 0.f, -1.f},  // past the radius: clamped to -1
        {{460, 700}, 0.5f, 0.f},   // half tilt stays half
        {{408, 702}, 0.f, 0.f},    // inside the dead zone
    };
    for (const Case& c : cases) {
        move(c.at);
        frame();
        EXPECT_NEAR(stick->Horizontal(), c.h, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(stick->Vertical(), c.v, 1e-4f) << c.at.x << "," << c.at.y;
        EXPECT_NEAR(input.horizontal(), c.h, 1e-4f);
        EXPECT_NEAR(input.vertical(), c.v, 1e-4f);
    }
    move({520, 700});
    up({520, 700});
    frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(stick->Horizontal(), 0.f);
    EXPECT_EQ(input.horizontal(), 0.f);
}

TEST_F(UiJoystick, OnlyFreePressesInsideItsAreaWakeIt) {
    down({1400, 700});  // right half
    frame();
    EXPECT_FALSE(stick->isHeld());
    up({1400, 700});
    frame();

    int clicks = 0;
    button(*cv, "Bag", {100, 100, 200, 100}, &clicks);
    tap({150, 150});
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiJoystick, JoystickAndButtonHeldByTwoFingersAtOnce) {
    int clicks = 0;
    ui::Button& attack = button(*cv, "Attack", {1600, 800, 200, 200}, &clicks);
    down({300, 800}, 1);
    move({300, 680}, 1);
    down({1700, 900}, 2);
    frame();
    EXPECT_TRUE(attack.isPressed());
    EXPECT_NEAR(input.vertical(), 1.f, 1e-4f);
    move({1710, 910}, 2);
    move({420, 800}, 1);
    frame();
    EXPECT_NEAR(input.horizontal(), 1.f, 1e-4f);
    up({1710, 910}, 2);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(stick->isHeld());  // the other finger still steers
    EXPECT_NEAR(input.horizontal(), 1.f, 1e-4f);
    up({420, 800}, 1);
    frame();
    EXPECT_EQ(input.horizontal(), 0.f);
}

TEST_F(UiJoystick, HidingItWhileHeldStopsTheMovement) {
    down({300, 800});
    move({420, 800});
    frame();
    EXPECT_NEAR(input.horizontal(), 1.f, 1e-4f);
    cv->setActive(false);  // a pause overlay hides the HUD
    frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(input.horizontal(), 0.f);

    cv->setActive(true);
    down({300, 800}, 4);
    move({420, 800}, 4);
    frame();
    ASSERT_TRUE(stick->isHeld());
    stick->enabled = false;
    frame();
    EXPECT_FALSE(stick->isHeld());
    EXPECT_EQ(input.horizontal(), 0.f);
}

TEST_F(UiJoystick, LeavesScriptedAxesAloneWhileIdle) {
    input.setJoystickAxes(0.25f, -0.5f);
    frame();
    EXPECT_FLOAT_EQ(input.horizontal(), 0.25f);
}

}  // namespace
}  // namespace lf
