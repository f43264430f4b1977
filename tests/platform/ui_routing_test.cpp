// Which widget a press reaches: topmost first, panels block, labels pass to their button,
// a click needs down and up inside the same button, a pressed widget keeps its finger.
#include <string>
#include <vector>

#include "ui_fixture.hpp"

namespace lf {
namespace {

// Sends pointer events at chosen positions and reads from per-button counters which button, if
// any, was clicked. The tests lay widgets over or beside each other so that a wrongly routed press
// shows up in another counter or as a missing click. Events wait in the input until a frame
// handles them, so tests that look at a press still being held run a frame between down and up.
class UiRouting : public UiFixture {};

TEST_F(UiRouting, TopmostWidgetTakesThePressWithinAndAcrossCanvases) {
    GameObject& low = canvas("Low", 0);
    int a = 0, b = 0, c = 0;
    button(low, "A", {100, 100, 200, 100}, &a);
    button(low, "B", {150, 120, 200, 100}, &b);  // later sibling: drawn over A
    // The point lies in both rects: A covers x 100..300 and y 100..200, B covers x 150..350 and y
    // 120..220.
    tap({160, 130});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);

    // A canvas created earlier but sorted higher is on top of both.
    GameObject& high = canvas("High", 5);
    button(high, "C", {140, 110, 40, 40}, &c);
    // Made after High but sorted below it, so C must still get the next tap although its canvas is
    // no longer the newest.
    GameObject& mid = canvas("Mid", 1);
    (void)mid;
    tap({160, 130});
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 1);
    tap({120, 105});  // only A is there
    EXPECT_EQ(a, 1);
}

TEST_F(UiRouting, PanelsBlockWhatIsBelowUnlessTheyAreNoRaycastTargetOrHidden) {
    GameObject& cv = canvas();
    int clicks = 0;
    button(cv, "Button", {100, 100, 200, 100}, &clicks);
    // A plain image without any listener, covering the whole canvas as the later sibling: being a
    // raycast target is enough to swallow the tap.
    auto& panel = widget<ui::Image>(cv, "Panel", {0, 0, 1920, 1080});
    tap({150, 150});
    EXPECT_EQ(clicks, 0);

    panel.raycastTarget = false;
    tap({150, 150});
    EXPECT_EQ(clicks, 1);

    // Set back first, so that only hiding the panel can explain the tap getting through.
    panel.raycastTarget = true;
    panel.gameObject().setActive(false);
    tap({150, 150});
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiRouting, PressOnAButtonsLabelOrIconClicksTheButton) {
    GameObject& cv = canvas();
    int clicks = 0;
    ui::Button& b = button(cv, "Start", {100, 100, 300, 100}, &clicks);
    auto& label = widget<ui::Label>(b.gameObject(), "Text", {0, 0, 300, 100});
    label.text = "开始游戏";
    label.raycastTarget = true;  // even when the label takes presses itself
    // Covers 110..150 both ways, so the first tap hits the icon, which also lies over the label;
    // the second tap hits the label alone.
    widget<ui::Image>(b.gameObject(), "Icon", {10, 10, 40, 40});
    tap({120, 120});  // on the icon
    tap({250, 150});  // on the label
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiRouting, ClickNeedsDownAndUpInsideTheSameButton) {
    GameObject& cv = canvas();
    int a = 0, b = 0;
    button(cv, "A", {100, 100, 200, 100}, &a);
    button(cv, "B", {400, 100, 200, 100}, &b);

    struct Case {
        const char* what;
        std::vector<PointerEvent> events;
        int a, b;
    };
    using K = PointerEvent::Kind;
    // A spans x 100..300 and B 400..600, so 350 falls in the gap and 700 beyond both. Leaving A
    // during the press does not cancel the click; where the finger is released decides.
    const Case cases[] = {
        {"down and up inside", {{K::Down, 0, {150, 150}}, {K::Up, 0, {160, 160}}}, 1, 0},
        {"up outside", {{K::Down, 0, {150, 150}}, {K::Up, 0, {350, 150}}}, 0, 0},
        {"down outside, up inside", {{K::Down, 0, {50, 50}}, {K::Up, 0, {150, 150}}}, 0, 0},
        {"dragged out and back in",
         {{K::Down, 0, {150, 150}},
          {K::Move, 0, {700, 150}},
          {K::Move, 0, {150, 140}},
          {K::Up, 0, {150, 140}}},
         1,
         0},
        {"pressed on A, released on B",
         {{K::Down, 0, {150, 150}}, {K::Move, 0, {450, 150}}, {K::Up, 0, {450, 150}}},
         0,
         0},
    };
    for (const Case& c : cases) {
        a = b = 0;
        // The whole sequence is queued for a single frame, so the events must be handled one by
        // one in order. Each case ends with an Up, which leaves no press over for the next.
        for (const PointerEvent& e : c.events) input.pushPointer(e);
        frame();
        EXPECT_EQ(a, c.a) << c.what;
        EXPECT_EQ(b, c.b) << c.what;
    }
}

TEST_F(UiRouting, DownAndUpInDifferentFramesStillClick) {
    GameObject& cv = canvas();
    int clicks = 0;
    ui::Button& b = button(cv, "A", {100, 100, 200, 100}, &clicks);
    down({150, 150});
    frame();
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.state(), ui::Selectable::State::Pressed);
    // A frame without events must not end the press.
    frame();
    up({150, 150});
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.isPressed());
}

TEST_F(UiRouting, DisabledButtonsBlockButDoNotClick) {
    GameObject& cv = canvas();
    int below = 0, top = 0;
    button(cv, "Below", {100, 100, 200, 100}, &below);
    // Has exactly the rect of Below, so a press falling through the disabled button would be
    // counted there.
    ui::Button& b = button(cv, "Top", {100, 100, 200, 100}, &top);
    b.interactable = false;
    tap({150, 150});
    EXPECT_EQ(top, 0);
    EXPECT_EQ(below, 0);
    EXPECT_EQ(b.state(), ui::Selectable::State::Disabled);
}

TEST_F(UiRouting, HidingAPressedButtonCancelsItsClick) {
    GameObject& cv = canvas();
    int clicks = 0;
    ui::Button& b = button(cv, "A", {100, 100, 200, 100}, &clicks);
    down({150, 150});
    frame();
    b.gameObject().setActive(false);
    // This frame runs while the button is hidden, and the press is dropped although the button is
    // back before the finger lifts over it.
    frame();
    b.gameObject().setActive(true);
    up({150, 150});
    frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiRouting, AClickMayHideOrDestroyItsOwnPanel) {
    GameObject& cv = canvas();
    int clicks = 0, under = 0;
    button(cv, "Under", {100, 100, 200, 100}, &under);
    GameObject& panel = box(cv, "Panel", {0, 0, 800, 600});  // drawn over Under
    ui::Button& close = button(panel, "Close", {100, 100, 200, 100}, &clicks);
    // Destroys the button's own parent while the click is still being reported.
    close.onClick.addListener([&panel] { panel.destroy(); });
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(under, 0);
    scene.frame(0.016f);  // the panel goes at the end of the frame
    tap({150, 150});
    EXPECT_EQ(under, 1);
}

TEST_F(UiRouting, ListenersMayRemoveThemselvesAndOwnedListenersDieWithTheirOwner) {
    GameObject& cv = canvas();
    int clicks = 0, once = 0, owned = 0;
    ui::Button& b = button(cv, "A", {100, 100, 200, 100}, &clicks);
    // Declared ahead of the listener, which captures it by reference and reads it only on a click,
    // when addListener has long since returned the real id.
    std::uint64_t id = 0;
    id = b.onClick.addListener([&] {
        ++once;
        b.onClick.removeListener(id);
    });
    GameObject& owner = scene.createObject("Owner");
    // Added after the listener that removes itself, and still expected to run in that same first
    // click.
    b.onClick.addListener(owner, [&] { ++owned; });
    tap({150, 150});
    owner.destroy();
    // Completes the owner's destruction before the second tap, so its count stays at 1 while the
    // unowned counter reaches 2.
    scene.frame(0.016f);
    tap({150, 150});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(owned, 1);
}

TEST_F(UiRouting, EachFingerPressesItsOwnButton) {
    GameObject& cv = canvas();
    int a = 0, b = 0;
    ui::Button& ba = button(cv, "A", {100, 100, 200, 100}, &a);
    button(cv, "B", {400, 100, 200, 100}, &b);
    down({150, 150}, 1);
    down({450, 150}, 2);
    frame();
    // Finger 2 lifts first: B clicks, while A stays pressed by finger 1 until that one lifts too.
    up({450, 150}, 2);
    frame();
    EXPECT_EQ(b, 1);
    EXPECT_TRUE(ba.isPressed());
    up({150, 150}, 1);
    frame();
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace lf
