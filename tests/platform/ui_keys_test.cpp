// The keyboard's focus ring: reading order and wrapping on a small panel, a panel over
// another taking the ring and giving the focus back, Esc pressing the panel's way out, keys
// left to the game while a joystick is open and to a panel that keeps them, and the mouse
// wheel and the focus moving a scroll list.
#include <gtest/gtest.h>

#include "platform/input/floating_joystick.hpp"
#include "platform/ui/kept_keys.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

// Two rows: a, b, c side by side (c higher by a little: still the same row), then d under
// a and e under c.
struct Grid {
    int clicks[5] = {};
    ui::Button* b[5] = {};
};

// A list 300 high showing rows 100 high, ten of them.
struct List {
    ui::ScrollView* view = nullptr;
    ui::Button* rows[10] = {};
    int clicks = 0;
};

class UiKeys : public UiFixture {
protected:
    ui::UiSystem& ui() { return ui::UiSystem::of(scene); }
    // One frame with the key pressed, then one with it let go.
    void key(Key k) {
        input.setKey(k, true);
        frame();
        input.setKey(k, false);
        frame();
    }
    // Runs one frame with k pressed and says whether anything after the interface still
    // hears the press.
    bool keyReachesGame(Key k) {
        input.setKey(k, true);
        ui::update(scene, input, window);
        bool heard = input.keyPressed(k);
        input.endFrame();
        input.setKey(k, false);
        frame();
        return heard;
    }
    ui::Selectable* focus() { return ui().focusShown() ? ui().keyFocus() : nullptr; }
    // A full-window backdrop that takes every press, as a panel's root has.
    GameObject& panel(GameObject& parent, const std::string& name) {
        GameObject& p = box(parent, name, {0, 0, 1920, 1080});
        p.addComponent<ui::Image>();
        return p;
    }
    Grid grid(GameObject& parent) {
        Grid g;
        const Rect at[5] = {{100, 100, 200, 80},
                            {350, 100, 200, 80},
                            {700, 90, 200, 80},
                            {100, 300, 200, 80},
                            {700, 300, 200, 80}};
        for (int i = 0; i < 5; ++i)
            g.b[i] = &button(parent, std::string(1, char('a' + i)), at[i], &g.clicks[i]);
        return g;
    }
    List list(GameObject& parent) {
        List l;
        GameObject& o = box(parent, "list", {600, 300, 600, 300});
        l.view = &o.addComponent<ui::ScrollView>();
        l.view->inertia = false;
        GameObject& content = box(o, "Content", {0, 0, 600, 0}, ui::Anchor::StretchTop);
        l.view->setContent(&content);
        for (int i = 0; i < 10; ++i)
            l.rows[i] = &button(content, "row" + std::to_string(i), {0, float(i) * 100.f, 600, 100},
                                &l.clicks);
        return l;
    }
};

TEST_F(UiKeys, TheFocusRunsInReadingOrderAndWrapsRoundTheRing) {
    GameObject& c = canvas();
    Grid g = grid(c);
    frame();
    EXPECT_EQ(focus(), nullptr) << "no ring before a key";

    key(Key::Right);
    EXPECT_EQ(focus(), g.b[0]) << "the first key only shows the focus";
    const int order[] = {1, 2, 3, 4, 0};
    for (int want : order) {
        key(Key::Right);
        EXPECT_EQ(focus(), g.b[want]) << want;
    }
    key(Key::Left);
    EXPECT_EQ(focus(), g.b[4]) << "left from the first wraps to the last";

    // Up and Down: the nearest in the row above or below, round from bottom to top.
    key(Key::Up);
    EXPECT_EQ(focus(), g.b[2]);
    key(Key::Right);  // c -> d: the next row's first
    key(Key::Down);
    EXPECT_EQ(focus(), g.b[0]) << "down from the bottom row wraps to the top";
    key(Key::Right);
    key(Key::Down);
    EXPECT_EQ(focus(), g.b[3]) << "b is nearer d than e";

    key(Key::Confirm);
    EXPECT_EQ(g.clicks[3], 1);
    EXPECT_EQ(g.clicks[0] + g.clicks[1] + g.clicks[2] + g.clicks[4], 0);

    // Disabled and hidden widgets are left out.
    g.b[4]->interactable = false;
    g.b[0]->gameObject().setActive(false);
    key(Key::Right);
    EXPECT_EQ(focus(), g.b[1]) << "d -> (e disabled, a hidden) -> b";

    // A pointer press hides the ring until the next key.
    tap({1500, 900});
    EXPECT_EQ(focus(), nullptr);
    EXPECT_FALSE(g.b[1]->keyFocused());
    key(Key::Down);
    EXPECT_EQ(focus(), g.b[1]);
}

TEST_F(UiKeys, APanelOnTopTakesTheRingAndClosingItGivesTheFocusBack) {
    GameObject& c = canvas();
    Grid g = grid(c);
    int closes = 0, other = 0;
    GameObject& p = panel(c, "panel");
    ui::Button& close = button(p, "close", {1500, 100, 200, 80}, &closes);
    close.cancels = true;
    close.onClick.addListener([&p] { p.setActive(false); });
    ui::Button& ok = button(p, "ok", {800, 600, 200, 80}, &other);
    p.setActive(false);
    frame();

    key(Key::Down);
    key(Key::Right);
    ASSERT_EQ(focus(), g.b[1]);
    p.setActive(true);
    frame();
    EXPECT_EQ(focus(), &ok) << "the focus moves to the panel's first widget that is not its "
                               "way out, and nothing under the backdrop is in the ring";
    EXPECT_EQ(ui().ringSize(), 2u);
    key(Key::Right);
    key(Key::Right);
    EXPECT_EQ(focus(), &ok) << "a ring of two";

    EXPECT_FALSE(keyReachesGame(Key::Pause)) << "Esc pressed the way out";
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(p.activeSelf());
    key(Key::Right);
    EXPECT_EQ(focus(), g.b[2]) << "the screen below had b, and goes on from it";

    // A pad's B does the same; with no way out marked, Esc is left to the game.
    p.setActive(true);
    frame();
    EXPECT_FALSE(keyReachesGame(Key::Cancel));
    EXPECT_EQ(closes, 2);
    close.cancels = false;
    p.setActive(true);
    frame();
    EXPECT_TRUE(keyReachesGame(Key::Pause));
    EXPECT_TRUE(p.activeSelf());
    EXPECT_EQ(other, 0);
}

TEST_F(UiKeys, TheFocusStartsOnThePanelsMainAction) {
    GameObject& c = canvas();
    Grid g = grid(c);
    g.b[3]->focusFirst = true;
    frame();
    key(Key::Up);
    EXPECT_EQ(focus(), g.b[3]);
}

TEST_F(UiKeys, WhileAJoystickIsOpenTheKeysAreTheGames) {
    GameObject& c = canvas();
    int clicks = 0;
    button(c, "pause", {1700, 40, 160, 80}, &clicks);
    GameObject& stick = box(c, "stick", {0, 0, 960, 1080});
    stick.addComponent<FloatingJoystick>();
    frame();
    EXPECT_TRUE(keyReachesGame(Key::Right));
    EXPECT_TRUE(keyReachesGame(Key::Pause));
    EXPECT_EQ(focus(), nullptr);

    // A pause panel over the joystick: the ring is back.
    GameObject& p = panel(c, "pauseMenu");
    ui::Button& go = button(p, "go", {800, 500, 300, 80}, &clicks);
    go.cancels = true;
    go.onClick.addListener([&p] { p.setActive(false); });
    frame();
    EXPECT_FALSE(keyReachesGame(Key::Down));
    EXPECT_EQ(focus(), &go);
    EXPECT_FALSE(keyReachesGame(Key::Pause));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(keyReachesGame(Key::Down)) << "play again: the arrows move the player";
}

TEST_F(UiKeys, APanelKeepsTheKeysItAnswersItself) {
    GameObject& c = canvas();
    GameObject& p = panel(c, "pages");
    p.addComponent<ui::KeptKeys>().keep({Key::Left, Key::Right});
    int clicks = 0;
    ui::Button& top = button(p, "top", {800, 200, 300, 80}, &clicks);
    ui::Button& low = button(p, "low", {800, 500, 300, 80}, &clicks);
    frame();
    key(Key::Down);
    ASSERT_EQ(focus(), &top);
    EXPECT_TRUE(keyReachesGame(Key::Right));
    EXPECT_EQ(focus(), &top);
    EXPECT_FALSE(keyReachesGame(Key::Down));
    EXPECT_EQ(focus(), &low);
}

TEST_F(UiKeys, ASliderTakesLeftAndRight) {
    GameObject& c = canvas();
    auto& s = widget<ui::Slider>(c, "volume", {700, 300, 500, 60});
    s.setValueWithoutNotify(0.5f);
    int clicks = 0;
    button(c, "back", {800, 700, 300, 80}, &clicks);
    frame();
    key(Key::Down);
    ASSERT_EQ(focus(), &s);
    key(Key::Right);
    EXPECT_NEAR(s.value(), 0.6f, 1e-5f);
    key(Key::Left);
    key(Key::Left);
    EXPECT_NEAR(s.value(), 0.4f, 1e-5f);
    EXPECT_EQ(focus(), &s);
    key(Key::Down);
    EXPECT_NE(focus(), &s);
}

TEST_F(UiKeys, TheWheelMovesTheListUnderThePointer) {
    GameObject& c = canvas();
    List l = list(c);
    frame();
    ASSERT_NEAR(l.view->maxOffset(), 700.f, 1e-3f);

    input.addWheel({900, 450}, -2.f);  // two notches towards the player: down the list
    frame();
    EXPECT_NEAR(l.view->scrollOffset(), 240.f, 1e-3f);
    input.addWheel({900, 450}, 0.5f);  // half a notch back, as a touchpad scrolls
    frame();
    EXPECT_NEAR(l.view->scrollOffset(), 180.f, 1e-3f);
    input.addWheel({900, 450}, -20.f);
    frame();
    EXPECT_NEAR(l.view->scrollOffset(), 700.f, 1e-3f) << "no further than the end";
    input.addWheel({100, 100}, 3.f);
    frame();
    EXPECT_NEAR(l.view->scrollOffset(), 700.f, 1e-3f) << "not over the list: nothing moves";
    EXPECT_EQ(l.clicks, 0);
}

TEST_F(UiKeys, TheFocusBringsARowIntoTheListsView) {
    GameObject& c = canvas();
    List l = list(c);
    frame();
    key(Key::Down);
    ASSERT_EQ(focus(), l.rows[0]);
    for (int i = 0; i < 4; ++i) key(Key::Down);
    EXPECT_EQ(focus(), l.rows[4]);
    // Row 4 spans 400..500 of the content; the view shows 300 of it, with a margin.
    EXPECT_GE(l.view->scrollOffset(), 200.f);
    EXPECT_LE(l.view->scrollOffset(), 300.f);
    key(Key::Up);
    key(Key::Up);
    key(Key::Up);
    key(Key::Up);
    EXPECT_EQ(focus(), l.rows[0]);
    EXPECT_NEAR(l.view->scrollOffset(), 0.f, 1e-3f);
    key(Key::Confirm);
    EXPECT_EQ(l.clicks, 1);
}

}  // namespace
}  // namespace lf
