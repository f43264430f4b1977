// Canvas scaling to windows of other sizes, anchors, scroll views and their clipping.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/camera2d.hpp"
#include "platform/render/text_lines.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/ui_system.hpp"
#include "ui_fixture.hpp"

namespace lf {
namespace {

class UiLayout : public UiFixture {};

// Keeps the clip rects set and the plain rects filled.
struct ClipRecorder : NullRenderBackend {
    using NullRenderBackend::NullRenderBackend;
    std::vector<Rect> clips;
    std::vector<Rect> fills;
    int clears = 0;
    void setClip(Rect r) override { clips.push_back(r); }
    void clearClip() override { ++clears; }
    void fillRect(Rect r, Color c) override { fills.push_back(r); }
};

TEST_F(UiLayout, CanvasScalesUniformlyAndAnchorsHugTheWindow) {
    GameObject& cv = canvas();
    auto& corner =
        box(cv, "Pause", {-20, 20, 100, 50}, ui::Anchor::TopRight).addComponent<ui::Image>();
    auto& centre =
        box(cv, "Board", {0, 0, 1920, 1080}, ui::Anchor::Center).addComponent<ui::Image>();
    auto& left =
        box(cv, "Joystick", {0, 0, 0, 0}, ui::Anchor::StretchLeft).addComponent<ui::Image>();
    left.rectTransform()->anchorMax = {0.5f, 1.f};

    struct Case {
        Vec2 window;
        float scale;
        Rect pause;  // window pixels
        Rect board;
        float leftWidth;
    };
    const Case cases[] = {
        {{1920, 1080}, 1.f, {1800, 20, 100, 50}, {0, 0, 1920, 1080}, 960},
        {{1280, 720},
         2.f / 3.f,
         {1280 - 120.f * 2 / 3, 20.f * 2 / 3, 100.f * 2 / 3, 50.f * 2 / 3},
         {0, 0, 1280, 720},
         640},
        // A tall phone: the canvas is wider than the reference; the board stays centred.
        {{2400, 1080}, 1.f, {2280, 20, 100, 50}, {240, 0, 1920, 1080}, 1200},
        // A portrait-ish window: height grows instead.
        {{1080, 1920},
         1080.f / 1920.f,
         {1080 - 120 * 0.5625f, 20 * 0.5625f, 100 * 0.5625f, 50 * 0.5625f},
         {0, (1920 - 1080 * 0.5625f) * 0.5f, 1080, 1080 * 0.5625f},
         540},
    };
    for (const Case& c : cases) {
        window = c.window;
        frame();
        SCOPED_TRACE(testing::Message() << c.window.x << "x" << c.window.y);
        EXPECT_NEAR(cv.getComponent<ui::Canvas>()->scale(), c.scale, 1e-5f);
        Rect p = corner.rectTransform()->screenRect();
        EXPECT_NEAR(p.x, c.pause.x, 1e-3f);
        EXPECT_NEAR(p.y, c.pause.y, 1e-3f);
        EXPECT_NEAR(p.w, c.pause.w, 1e-3f);
        EXPECT_NEAR(p.h, c.pause.h, 1e-3f);
        Rect b = centre.rectTransform()->screenRect();
        EXPECT_NEAR(b.x, c.board.x, 1e-2f);
        EXPECT_NEAR(b.y, c.board.y, 1e-2f);
        EXPECT_NEAR(b.w, c.board.w, 1e-2f);
        EXPECT_NEAR(left.rectTransform()->screenRect().w, c.leftWidth, 1e-2f);
    }
}

TEST_F(UiLayout, PressesAreMatchedInWindowPixelsOfAScaledCanvas) {
    window = {1280, 720};
    GameObject& cv = canvas();
    int clicks = 0;
    button(cv, "Go", {300, 300, 200, 100}, &clicks);
    tap({310, 210});  // canvas (465, 315)
    tap({190, 190});  // canvas (285, 285): outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiLayout, ScaledObjectsShrinkAboutTheirPivot) {
    GameObject& cv = canvas();
    GameObject& pop = box(cv, "Pop", {960, 540, 400, 200});
    pop.getComponent<ui::RectTransform>()->pivot = {0.5f, 0.5f};
    pop.transform().setLocalScale({0.5f, 0.5f});
    auto& child = widget<ui::Image>(pop, "Inside", {0, 0, 400, 100});
    frame();
    Rect r = pop.getComponent<ui::RectTransform>()->screenRect();
    EXPECT_NEAR(r.x, 960 - 100, 1e-3f);
    EXPECT_NEAR(r.w, 200, 1e-3f);
    Rect c = child.rectTransform()->screenRect();
    EXPECT_NEAR(c.x, 860, 1e-3f);
    EXPECT_NEAR(c.w, 200, 1e-3f);
    EXPECT_NEAR(c.h, 50, 1e-3f);
}

TEST_F(UiLayout, WorldCanvasFollowsItsObjectThroughTheCamera) {
    GameObject& cam = scene.createObject("Camera");
    cam.addComponent<Camera2D>().pixelsPerUnit = 100.f;
    GameObject& bride = scene.createObject("Bride");
    bride.transform().setPosition({2.f, 1.f});
    GameObject& bar = scene.createObject("_canvas", &bride);
    bar.transform().setLocalPosition({0.f, 1.5f});
    bar.transform().setLocalScale({-0.01f, 0.01f});  // mirrored with its owner: still upright
    bar.addComponent<ui::Canvas>().worldSpace = true;
    bar.addComponent<ui::RectTransform>().sizeDelta = {200.f, 30.f};
    auto& fill = widget<ui::Image>(bar, "health_image", {0, 0, 0, 0}, ui::Anchor::StretchAll);
    frame();
    // Pivot at world (2, 2.5): 200 px right of and 250 px above the window's centre.
    Rect r = fill.rectTransform()->screenRect();
    EXPECT_NEAR(r.x, 960.f + 200.f - 100.f, 1e-3f);
    EXPECT_NEAR(r.y, 540.f - 250.f - 15.f, 1e-3f);
    EXPECT_NEAR(r.w, 200.f, 1e-3f);
    EXPECT_NEAR(r.h, 30.f, 1e-3f);

    cam.transform().setPosition({2.f, 2.5f});  // the camera moved onto it
    frame();
    EXPECT_NEAR(fill.rectTransform()->screenRect().x, 860.f, 1e-3f);
}

TEST_F(UiLayout, ChildrenOfATurnedObjectSwingRoundItsPivot) {
    GameObject& cv = canvas();
    // A needle 20 wide, 200 tall, turning about its bottom centre at (960, 540).
    GameObject& needle = box(cv, "指针", {960, 540, 20, 200});
    needle.getComponent<ui::RectTransform>()->pivot = {0.5f, 1.f};
    needle.addComponent<ui::Image>();
    auto& tip = widget<ui::Image>(needle, "尖", {0, 0, 20, 20}, ui::Anchor::Top);
    tip.rectTransform()->pivot = {0.5f, 0.5f};
    tip.rectTransform()->anchoredPosition = {0, 10};  // centre 190 above the needle's pivot
    needle.transform().setLocalRotation(-90.f);       // a quarter turn clockwise: points right
    frame();
    Rect n = needle.getComponent<ui::RectTransform>()->screenRect();
    EXPECT_NEAR(n.x + n.w * 0.5f, 960.f, 1e-3f);  // the needle's own rect stays in place
    Rect t = tip.rectTransform()->screenRect();
    EXPECT_NEAR(t.x + t.w * 0.5f, 960.f + 190.f, 1e-3f);
    EXPECT_NEAR(t.y + t.h * 0.5f, 540.f, 1e-3f);
}

// Layout runs once a frame when nothing changed since, whether the frame is drawn (interface,
// scene, drawing) or headless (interface, scene); interface calls between frames reuse it.
TEST_F(UiLayout, LaysOutOncePerFrameWhileNothingChanges) {
    GameObject& cv = canvas();
    int clicks = 0;
    button(cv, "Ok", {100, 100, 200, 100}, &clicks);
    NullRenderBackend backend;
    auto passes = [&] { return ui::UiSystem::of(scene).layoutPasses(); };
    auto run = [&](bool drawn) {
        ui::update(scene, input, window);
        scene.frame(1.f / 60.f);
        if (drawn) ui::drawAll(scene, backend);
        input.endFrame();
    };
    for (bool drawn : {true, false}) {
        run(drawn);
        std::uint64_t before = passes();
        for (int i = 0; i < 10; ++i) run(drawn);
        EXPECT_EQ(passes() - before, 10u) << (drawn ? "drawn" : "headless");
    }
    frame();  // the scene ran a frame since the last layout
    std::uint64_t before = passes();
    frame();
    ui::drawAll(scene, backend);
    EXPECT_EQ(passes(), before);
    backend.setOutputSize({2400.f, 1080.f});  // the window was resized
    ui::drawAll(scene, backend);
    EXPECT_EQ(passes(), before + 1);
}

// What changes between frames shows in the next layout, not in the one after: a tap right
// after the change lands on the widget where it now is.
TEST_F(UiLayout, ChangesBetweenFramesLayOutAgain) {
    GameObject& cv = canvas();
    int clicks = 0;
    GameObject& ok = button(cv, "Ok", {100, 100, 200, 100}, &clicks).gameObject();
    GameObject& later = button(cv, "Later", {600, 100, 200, 100}, &clicks).gameObject();
    later.setActive(false);
    GameObject& row = box(cv, "Row", {-100, 300, 10, 10});
    struct Case {
        const char* what;
        std::function<void()> change;
        Vec2 tapAt;
        int clicks;
    };
    const Case cases[] = {
        {"shown", [&] { later.setActive(true); }, {650, 130}, 1},
        {"scaled",
         [&] {
             ok.transform().setLocalScale({0.5f, 0.5f});
         },
         {250, 175},
         0},
        {"re-parented", [&] { ok.transform().setParent(&row.transform(), false); }, {50, 420}, 1},
    };
    for (const Case& c : cases) {
        frame();
        c.change();
        clicks = 0;
        tap(c.tapAt);
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

// The hover tint is laid out: the frame that finds the mouse over a button draws it lit.
TEST_F(UiLayout, HoverShowsInTheSameFramesDrawing) {
    GameObject& cv = canvas();
    int clicks = 0;
    ui::Button& b = button(cv, "Ok", {100, 100, 200, 100}, &clicks);
    NullRenderBackend backend;
    frame();
    ui::drawAll(scene, backend);
    move({150, 150});
    frame();
    ui::drawAll(scene, backend);
    const auto& nodes = ui::UiSystem::of(scene).nodes();
    auto n = std::find_if(nodes.begin(), nodes.end(),
                          [&](const auto& node) { return node.object == &b.gameObject(); });
    ASSERT_NE(n, nodes.end());
    EXPECT_EQ(n->tint, b.highlightedTint);
}

class UiScroll : public UiFixture {
protected:
    ui::ScrollView* view = nullptr;
    GameObject* content = nullptr;
    std::vector<int> clicks = std::vector<int>(10, 0);
    // A 300-unit viewport at y 100 listing ten 100-unit buttons: content 1000 tall.
    void SetUp() override {
        GameObject& cv = canvas();
        GameObject& sv = box(cv, "ScrollView", {100, 100, 400, 300});
        view = &sv.addComponent<ui::ScrollView>();
        view->inertia = false;
        GameObject& viewport = box(sv, "Viewport", {0, 0, 400, 300});
        view->setViewport(&viewport);
        content = &box(viewport, "Content", {0, 0, 400, 100});
        for (int i = 0; i < 10; ++i)
            button(*content, "成就" + std::to_string(i + 1), {0, 100.f * float(i), 400, 100},
                   &clicks[std::size_t(i)]);
        frame();
    }
    Rect rowRect(int i) {
        return content->transform()
            .child(std::size_t(i))
            ->gameObject()
            .getComponent<ui::RectTransform>()
            ->screenRect();
    }
};

TEST_F(UiScroll, ContentIsAsTallAsItsChildrenAndDragsClamp) {
    EXPECT_FLOAT_EQ(view->contentHeight(), 1000.f);
    EXPECT_FLOAT_EQ(view->viewportHeight(), 300.f);
    down({300, 350});
    move({300, 250});
    move({300, 150});
    up({300, 150});
    frame();
    EXPECT_FLOAT_EQ(view->scrollOffset(), 200.f);
    frame();
    EXPECT_FLOAT_EQ(rowRect(2).y, 100.f + 200.f - 200.f);
    EXPECT_EQ(clicks, std::vector<int>(10, 0));  // the drag clicked nothing

    down({300, 390});
    move({300, -2000});
    up({300, -2000});
    frame();
    EXPECT_FLOAT_EQ(view->scrollOffset(), 700.f);
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.f);
}

TEST_F(UiScroll, RowsOutsideTheViewportAreNotPressedAndTapsInsideClick) {
    tap({300, 450});  // row 3 lies here, but below the viewport
    EXPECT_EQ(clicks[3], 0);
    view->setScrollOffset(250.f);
    frame();
    tap({300, 110});  // row 2 shows from 100..150 after the scroll
    EXPECT_EQ(clicks[2], 1);
    // A small wobble under the drag threshold is still a tap.
    down({300, 200});
    move({300, 208});
    up({300, 208});
    frame();
    EXPECT_EQ(clicks[3], 1);
}

TEST_F(UiScroll, DrawingClipsTheViewport) {
    ClipRecorder rec;
    ui::drawAll(scene, rec);
    ASSERT_FALSE(rec.clips.empty());
    Rect c = rec.clips.front();
    EXPECT_FLOAT_EQ(c.x, 100.f);
    EXPECT_FLOAT_EQ(c.y, 100.f);
    EXPECT_FLOAT_EQ(c.w, 400.f);
    EXPECT_FLOAT_EQ(c.h, 300.f);
    EXPECT_GE(rec.clears, 1);  // and lifts the clip afterwards
}

// Keeps the texts drawn.
struct TextRecorder : NullRenderBackend {
    std::vector<std::string> texts;
    std::vector<Vec2> at;
    void drawText(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align) override {
        texts.emplace_back(utf8);
        at.push_back(pos);
    }
};

TEST(UiDrawing, WrappedLabelsBreakLongLinesWithinTheirWidth) {
    Scene scene{Services{}};
    GameObject& cv = scene.createObject("Canvas");
    cv.addComponent<ui::Canvas>();
    GameObject& o = scene.createObject("roleInfo", &cv);
    o.addComponent<ui::RectTransform>().place(ui::Anchor::TopLeft, {0, 0}, {400, 600});
    auto& l = o.addComponent<ui::Label>();
    l.fontSize = 40.f;  // ten CJK characters fit a line
    l.wrap = true;
    l.text = "角色名字：正一道长\r\n主动技能：向某个方向位移一段距离 and some words";
    TextRecorder rec;
    ui::drawAll(scene, rec);
    ASSERT_EQ(rec.texts.size(), 1u);
    std::vector<std::string> lines;
    forEachLine(rec.texts[0], [&](std::string_view line) { lines.emplace_back(line); });
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "角色名字：正一道长");  // the given break stays
    EXPECT_EQ(lines[1], "主动技能：向某个方向");
    for (const std::string& line : lines)
        EXPECT_LE(NullRenderBackend::fixedTextSize(line, 40.f).x, 400.f) << line;
    // Nothing is lost; a break between words takes the place of their space.
    std::string joined;
    for (const std::string& line : lines) joined += line + " ";
    std::erase(joined, ' ');
    EXPECT_EQ(joined, "角色名字：正一道长主动技能：向某个方向位移一段距离andsomewords");
}

TEST(UiDrawing, InactiveWidgetsDrawNothingAndCanvasesDrawInSortingOrder) {
    Scene scene{Services{}};
    ClipRecorder rec;
    GameObject& top = scene.createObject("Top");
    top.addComponent<ui::Canvas>().sortingOrder = 2;
    GameObject& bottom = scene.createObject("Bottom");
    bottom.addComponent<ui::Canvas>().sortingOrder = 1;
    auto add = [&](GameObject& parent, float x) -> GameObject& {
        GameObject& o = scene.createObject("Img", &parent);
        o.addComponent<ui::RectTransform>().place(ui::Anchor::TopLeft, {x, 0}, {10, 10});
        o.addComponent<ui::Image>();
        return o;
    };
    add(top, 1);
    add(bottom, 2);
    GameObject& hidden = add(bottom, 3);
    hidden.setActive(false);
    ui::drawAll(scene, rec);
    ASSERT_EQ(rec.fills.size(), 2u);
    EXPECT_FLOAT_EQ(rec.fills[0].x, 2.f);
    EXPECT_FLOAT_EQ(rec.fills[1].x, 1.f);
}

}  // namespace
}  // namespace lf
