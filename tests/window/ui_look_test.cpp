// The interface drawn for real (SDL software renderer on an off-screen surface, CJK font):
// a HUD and a settings panel built from the kit, written as PNGs to look at, and checked
// for what must be there: panels, gold buttons, text strokes, the open drop-down on top.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/ui/ui_kit.hpp"
#include "look_shot.hpp"
#include "platform/input/floating_joystick.hpp"
#include "platform/input/input_state.hpp"
#include "platform/os/log.hpp"
#include "platform/render/png_file.hpp"
#include "platform/render/sdl_render_backend.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_view.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "platform/ui/ui.hpp"

namespace lf {
namespace {

using test::outPath;
using test::Shot;

using namespace ui;

// The demo: the run's HUD behind a custom-difficulty panel and an achievements list.
void buildDemo(Scene& s) {
    // Two canvases share the screen: this one at order 0 and the menu at 10. The tests find
    // controls by path, such as HUD/攻击 or 背景板/保存, so renaming an object here breaks them.
    GameObject& hud = s.createObject("HUD");
    hud.addComponent<Canvas>().sortingOrder = 0;

    // The "world": an ink-wash ground behind everything.
    GameObject& bgo = makeGroup(hud, "地面", {Anchor::StretchAll, {}, {}});
    auto& bg = bgo.addComponent<Image>();
    // A full-screen decoration, kept out of pointer hits by the flag below.
    bg.color = {92, 104, 80, 255};
    bg.bevel = true;
    bg.raycastTarget = false;

    GameObject& stickArea = makeGroup(hud, "摇杆区", {Anchor::StretchLeft, {}, {0, 0}});
    // With no size of its own the area follows its anchors: the left 40% of the canvas at full
    // height. In a window 1280 wide that is 512 pixels, which takes in the press at (200, 560)
    // made by the joystick test.
    stickArea.getComponent<RectTransform>()->anchorMax = {0.4f, 1.f};
    stickArea.addComponent<FloatingJoystick>();

    // Top left: portrait, health, experience, level.
    Image& portrait = makePanel(hud, "头像", {Anchor::TopLeft, {24, 24}, {120, 120}});
    // Half of the 120 side, which turns the square panel into a disc.
    portrait.cornerRadius = 60.f;
    portrait.borderColor = art::palette::kUiGold;
    makeLabel(portrait.gameObject(), "等级", "12", {Anchor::Center, {}, {120, 120}}, 48,
              TextAlign::Center)
        .outline = 2.f;
    // The fill is set by hand to agree with the caption: 86 / 120 is about 0.72.
    makeBar(hud, "血条", {Anchor::TopLeft, {160, 36}, {420, 36}}, {196, 58, 46, 255})
        .setFillAmount(0.72f);
    makeLabel(hud, "血量", "86/120", {Anchor::TopLeft, {170, 36}, {400, 36}}, 24, TextAlign::Center)
        .outline = 2.f;
    makeBar(hud, "经验条", {Anchor::TopLeft, {160, 86}, {360, 22}}, {92, 170, 130, 255})
        .setFillAmount(0.4f);

    // Top centre: clock and kills.
    makePanel(hud, "时钟", {Anchor::Top, {0, 20}, {300, 70}});
    // The clock's texts are siblings of its panel, not children, so they repeat its offset of 20
    // and height of 70 to stay lined up with it.
    makeLabel(hud, "时间", "08:42", {Anchor::Top, {-60, 20}, {160, 70}}, 40, TextAlign::Center)
        .color = art::palette::kUiGoldLight;
    makeLabel(hud, "击杀", "击杀 356", {Anchor::Top, {70, 20}, {160, 70}}, 28, TextAlign::Center);

    // Bottom right: attack and skill buttons, the skill cooling down.
    makeButton(hud, "攻击", "攻击", {Anchor::BottomRight, {-60, -60}, {200, 200}},
               ButtonLook::Round);
    // The attack button reaches 60 + 200 = 260 in from the right edge, so an inset of 290 leaves a
    // gap of 30 between the two.
    Button& skill = makeButton(hud, "技能", "技能", {Anchor::BottomRight, {-290, -70}, {150, 150}},
                               ButtonLook::Round);
    auto& cool =
        makeGroup(skill.gameObject(), "冷却", {Anchor::StretchAll, {}, {}}).addComponent<Image>();
    // The shade is a disc like the button under it, with a radius of half of 150. A radial fill of
    // 0.35 darkens a sector of 126 degrees. It lies over the button as its child, so it is kept
    // out of pointer hits.
    cool.color = {0, 0, 0, 150};
    cool.cornerRadius = 75.f;
    cool.fillMethod = FillMethod::Radial360;
    cool.setFillAmount(0.35f);
    cool.raycastTarget = false;
    makeLabel(skill.gameObject(), "剩余", "3.2", {Anchor::Bottom, {0, -8}, {150, 40}}, 26,
              TextAlign::Center)
        .outline = 2.f;

    // The menu canvas above the HUD.
    GameObject& menu = s.createObject("Menu");
    menu.addComponent<Canvas>().sortingOrder = 10;
    // At alpha 110 of 255 the veil keeps about 57% of the HUD's brightness, so both canvases can
    // be judged in one picture.
    auto& dim = makeGroup(menu, "遮罩", {Anchor::StretchAll, {}, {}}).addComponent<Image>();
    dim.color = {10, 8, 12, 110};

    // Shifted left to make room for the achievements. On a canvas 1920 wide the board covers 290
    // to 1330 and the list panel 1430 to 1890.
    Image& board = makePanel(menu, "背景板", {Anchor::Center, {-150, 10}, {1040, 820}});
    GameObject& b = board.gameObject();
    Label& title = makeLabel(b, "标题", "自定义难度", {Anchor::Top, {0, 28}, {600, 70}}, 52,
                             TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    auto& rule = makeGroup(b, "分隔", {Anchor::Top, {0, 108}, {820, 3}}).addComponent<Image>();
    rule.color = {150, 118, 70, 200};

    // Captions start at 60 and are 200 wide, so they end at 260, where each row's control begins.
    // A caption has a name different from its control's, which keeps a path such as 背景板/预设
    // pointing at the control.
    auto row = [&](const char* name, const char* text, float y) {
        makeLabel(b, name, text, {Anchor::TopLeft, {60, y}, {200, 70}}, 32).color =
            art::palette::kUiPaperDim;
    };
    row("模式名", "游戏模式", 140);
    GameObject& modes = makeGroup(b, "选择难度", {Anchor::TopLeft, {260, 140}, {720, 70}});
    // All three tabs are given this group, and just the first starts switched on. At steps of 240
    // the 220-wide tabs leave 20 between them and end at 700, within the 720 of their parent.
    auto& group = modes.addComponent<ToggleGroup>();
    const char* names[] = {"标准模式", "快速模式", "永夜模式"};
    for (int i = 0; i < 3; ++i) {
        Toggle& t = makeTab(modes, names[i], names[i],
                            {Anchor::TopLeft, {240.f * float(i), 0}, {220, 70}}, &group);
        t.setIsOnWithoutNotify(i == 0);
    }
    row("音效名", "音效", 240);
    // The slider is 60 high in a row of 70, hence the extra 5 in its offset: both have their
    // middle at 275. The percentages beside the sliders are fixed text, so a changed value here
    // needs its caption changed too.
    makeSlider(b, "音效", {Anchor::TopLeft, {260, 245}, {540, 60}}).setValueWithoutNotify(0.8f);
    makeLabel(b, "音效值", "80%", {Anchor::TopLeft, {820, 240}, {120, 70}}, 30);
    row("音乐名", "音乐", 320);
    makeSlider(b, "音乐", {Anchor::TopLeft, {260, 325}, {540, 60}}).setValueWithoutNotify(0.45f);
    makeLabel(b, "音乐值", "45%", {Anchor::TopLeft, {820, 320}, {120, 70}}, 30);
    makeCheckbox(b, "自动攻击", "自动攻击", {Anchor::TopLeft, {60, 410}, {300, 60}})
        .setIsOnWithoutNotify(true);
    makeCheckbox(b, "显示参数", "显示参数", {Anchor::TopLeft, {420, 410}, {300, 60}});
    row("预设名", "预设", 500);
    // Sits above the bottom buttons on purpose of the open-list test, which needs the unfolded
    // list to reach over the delete button.
    makeDropdown(b, "预设", {"自定义难度一", "空", "空"}, {Anchor::TopLeft, {260, 500}, {460, 70}});
    row("生命名", "敌人生命", 590);
    InputField& hp =
        makeInputField(b, "敌人生命", "输入 1~999", {Anchor::TopLeft, {260, 590}, {300, 70}});
    // Makes the field keep digits only; the panel test types a letter among them and expects it to
    // be dropped.
    hp.contentType = ContentType::IntegerNumber;
    makeInputField(b, "名称", "输入预设名称", {Anchor::TopLeft, {590, 590}, {390, 70}});

    // Centres 300 apart with widths of 240 leave gaps of 60. The looks differ because the tests
    // count the gold of the first and the cinnabar of the second.
    makeButton(b, "保存", "保存", {Anchor::Bottom, {-300, -40}, {240, 84}}, ButtonLook::Gold);
    makeButton(b, "删除", "删除", {Anchor::Bottom, {0, -40}, {240, 84}}, ButtonLook::Cinnabar);
    makeButton(b, "返回", "返回", {Anchor::Bottom, {300, -40}, {240, 84}}, ButtonLook::Dark);
    Button& locked =
        makeButton(b, "锁定", "未解锁", {Anchor::TopRight, {-40, 30}, {160, 56}}, ButtonLook::Dark);
    locked.interactable = false;

    // Right: a scrolled list of achievements.
    Image& listPanel = makePanel(menu, "背景板1", {Anchor::Right, {-30, 10}, {460, 820}});
    makeLabel(listPanel.gameObject(), "标题", "成就", {Anchor::Top, {0, 20}, {300, 60}}, 40,
              TextAlign::Center)
        .color = art::palette::kUiGoldLight;
    ScrollView& list =
        makeScrollList(listPanel.gameObject(), "ScrollView", {Anchor::StretchAll, {}, {}});
    RectTransform* lr = list.gameObject().getComponent<RectTransform>();
    lr->fill(20, 100, 20, 24);
    const char* entries[] = {"初出茅庐", "百鬼退散", "夜行者", "雷法初成", "铜钱剑阵",
                             "八卦护体", "魂铃响彻", "木偶师", "无尽长夜", "新娘克星"};
    // Ten rows at steps of 100 end at 988, taller than the 820 of the panel, so the list has
    // something to scroll.
    for (int i = 0; i < 10; ++i) {
        std::string n = "成就" + std::to_string(i + 1);
        Button& e = makeButton(*list.content(), n, entries[i],
                               {Anchor::Top, {0, 100.f * float(i)}, {400, 88}}, ButtonLook::Dark);
        // Stretches the row across the list: with the anchors at 0 and 1, a size of -16 means the
        // parent's width less 16. This replaces the width of 400 given to the button; height and
        // vertical place stay.
        e.gameObject().getComponent<RectTransform>()->anchorMin.x = 0.f;
        e.gameObject().getComponent<RectTransform>()->anchorMax.x = 1.f;
        e.gameObject().getComponent<RectTransform>()->sizeDelta.x = -16.f;
        // The first four achievements count as earned; the others carry a plain square as a lock,
        // which leaves pointer hits to the row below it.
        if (i >= 4) {
            auto& lock = makeGroup(e.gameObject(), "锁", {Anchor::Right, {-20, 0}, {40, 40}})
                             .addComponent<Image>();
            lock.color = {120, 100, 80, 255};
            lock.cornerRadius = 8.f;
            lock.raycastTarget = false;
        }
    }
    // Set once the rows are in place. Rows are 88 high, so an offset of 60 leaves 28 of the first
    // one in view and shows how the list cuts its content.
    list.setScrollOffset(60.f);
}

// Draws the demo at a size, after feeding what `drive` pushes into the input over a few
// frames, and reads the picture back.
class Offscreen {
public:
    // Each step runs only if the one before it worked, so a missing backend stands for a failure
    // anywhere in the chain. Tests must ask ok() before they use backend(), which dereferences the
    // pointer unchecked.
    Offscreen(int w, int h) {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) backend_ = std::make_unique<SdlRenderBackend>(renderer_, &log_);
    }
    ~Offscreen() {
        // Taken down in the reverse order of creation: the backend uses the renderer, and the
        // renderer draws into the surface.
        backend_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return backend_ != nullptr; }
    SdlRenderBackend& backend() { return *backend_; }

    // Capturing is switched on before the frame begins, so that there is a picture to save after
    // it ends. The interface gets one more update at the output size, with any input still
    // waiting, then is drawn. A failed save or load is recorded but still returns a Shot; callers
    // check its width before they read pixels.
    Shot draw(Scene& scene, InputState& input, const std::string& png) {
        backend_->setCaptureFrames(true);
        backend_->beginFrame({0, 0, 0, 255});
        ui::update(scene, input, backend_->outputSize());
        input.endFrame();
        ui::drawAll(scene, *backend_);
        backend_->endFrame();
        Shot s;
        EXPECT_TRUE(backend_->saveScreenshot(png));
        EXPECT_TRUE(loadPngRgba(png, s.w, s.h, s.px));
        return s;
    }

private:
    Log log_{true};
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderBackend> backend_;
};

// Builds a fresh demo for each test. The canvas is not part of the fixture: every test makes an
// Offscreen of its own size, and the layout follows the size passed to the update.
class UiLook : public ::testing::Test {
protected:
    // Declared before the scene, which keeps a pointer to it, so it is destroyed after it.
    InputState input;
    std::unique_ptr<Scene> scene;
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        Services sv;
        sv.input = &input;
        scene = std::make_unique<Scene>(sv);
        scene->build([&] { buildDemo(*scene); });
    }
    void TearDown() override {
        scene.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Runs the interface without drawing. Closing the input after each update keeps a press or
    // typed text from being seen again in the next round.
    void frames(Offscreen& o, int n) {
        for (int i = 0; i < n; ++i) {
            ui::update(*scene, input, o.backend().outputSize());
            input.endFrame();
        }
    }
};

TEST_F(UiLook, SettingsPanelOverTheHud) {
    Offscreen o(1920, 1080);
    ASSERT_TRUE(o.ok());
    // Focus the number field, type into it, and hold the joystick.
    auto* hp = ui::find<InputField>(*scene, "背景板/敌人生命");
    ASSERT_NE(hp, nullptr);
    // The layout must have run at this window size before a screen rectangle is read.
    frames(o, 1);
    Rect r = hp->rectTransform()->screenRect();
    // Press and release in one frame make a click on the field. The text follows in a later frame,
    // when the field has the focus to receive it.
    input.pushPointer({PointerEvent::Kind::Down, 0, {r.x + 20, r.y + 20}});
    input.pushPointer({PointerEvent::Kind::Up, 0, {r.x + 20, r.y + 20}});
    frames(o, 1);
    input.pushText("15a0");
    input.setComposition("");
    frames(o, 1);
    EXPECT_EQ(hp->text(), "150");
    EXPECT_TRUE(hp->isFocused());

    Shot s = o.draw(*scene, input, outPath("ui_look_panel.png"));
    ASSERT_EQ(s.w, 1920);
    // A guard against a flat or nearly empty picture: bevels and smoothed glyph edges give many
    // shades.
    std::set<std::uint32_t> colours(s.px.begin(), s.px.end());
    EXPECT_GT(colours.size(), 200u);

    // The gold save button is gold, and its caption has ink strokes on it.
    Rect save = ui::find<Button>(*scene, "背景板/保存")->rectTransform()->screenRect();
    // The button is 240 by 84, or 20160 pixels at full scale, so at least 6048 must be gold; the
    // caption and border take some of the rest.
    EXPECT_GT(s.count(save, art::palette::kUiGold, 40), int(save.w * save.h * 0.3f));
    EXPECT_GT(s.count(save, art::palette::kUiInk, 40), 50);
    // Title strokes in light gold inside the title's rect.
    Rect title = ui::find<Label>(*scene, "背景板/标题")->rectTransform()->screenRect();
    EXPECT_GT(s.count(title, art::palette::kUiGoldLight, 30), 300);
}

TEST_F(UiLook, OpenDropdownOnTopAndATallPhone) {
    Offscreen o(2400, 1080);
    ASSERT_TRUE(o.ok());
    frames(o, 1);
    auto* dd = ui::find<Dropdown>(*scene, "背景板/预设");
    ASSERT_NE(dd, nullptr);
    Rect r = dd->rectTransform()->screenRect();
    // One click opens the list. The later draw updates the interface again with no new pointer
    // events, so the list stays open for the picture.
    input.pushPointer({PointerEvent::Kind::Down, 0, {r.x + 30, r.y + 30}});
    input.pushPointer({PointerEvent::Kind::Up, 0, {r.x + 30, r.y + 30}});
    frames(o, 1);
    ASSERT_TRUE(dd->isExpanded());
    Shot s = o.draw(*scene, input, outPath("ui_look_phone.png"));
    ASSERT_EQ(s.w, 2400);

    // The corner buttons hug the wide window's corner; the open list hides the red delete
    // button below it completely.
    Rect attack = ui::find<Button>(*scene, "HUD/攻击")->rectTransform()->screenRect();
    // The inset is still 60 pixels at a width of 2400, so a wider window of the same height adds
    // room and does not enlarge the interface.
    EXPECT_NEAR(attack.x + attack.w, 2400.f - 60.f, 0.5f);
    Rect list = dd->listRect();
    Rect del = ui::find<Button>(*scene, "背景板/删除")->rectTransform()->screenRect();
    // These two bounds come first because the colour count below would mean little if the list did
    // not reach down to and start left of the button.
    ASSERT_GE(list.y + list.h, del.y + del.h);
    ASSERT_LE(list.x, del.x);
    EXPECT_LT(s.count(del, art::palette::kUiCinnabar, 40), 20);
    Rect save = ui::find<Button>(*scene, "背景板/保存")->rectTransform()->screenRect();
    // Looks only at the part of the save button left of the list. The board starts at 1200 - 150 -
    // 520 = 530, so the button starts at 630 and a list lined up with its box at 790: a strip 156
    // wide stays in view.
    EXPECT_GT(s.count({save.x, save.y, list.x - save.x - 4, save.h}, art::palette::kUiGold, 40),
              2000);
}

TEST_F(UiLook, HudWithTheJoystickHeldInASmallWindow) {
    Offscreen o(1280, 720);
    ASSERT_TRUE(o.ok());
    // With the menu off, its veil and board neither cover the HUD nor stand between the pointers
    // and it.
    scene->find("Menu")->setActive(false);
    frames(o, 1);
    // Two fingers at once: number 1 drags the stick, number 2 presses the attack button, and
    // neither is lifted before the picture. The drag is 50 right and 40 up; screen y grows
    // downwards, so going from 560 to 520 must give a positive vertical value.
    input.pushPointer({PointerEvent::Kind::Down, 1, {200, 560}});
    input.pushPointer({PointerEvent::Kind::Move, 1, {250, 520}});
    Rect attack = ui::find<Button>(*scene, "HUD/攻击")->rectTransform()->screenRect();
    input.pushPointer(
        {PointerEvent::Kind::Down, 2, {attack.x + attack.w / 2, attack.y + attack.h / 2}});
    frames(o, 1);
    auto* stick = scene->find("HUD/摇杆区")->getComponent<FloatingJoystick>();
    EXPECT_TRUE(stick->isHeld());
    EXPECT_GT(input.horizontal(), 0.3f);
    EXPECT_GT(input.vertical(), 0.2f);
    EXPECT_TRUE(ui::find<Button>(*scene, "HUD/攻击")->isPressed());
    Shot s = o.draw(*scene, input, outPath("ui_look_hud.png"));
    ASSERT_EQ(s.w, 1280);
    // The knob sits up and right of where the finger first landed, in its paper colour.
    Vec2 k = stick->knob() * (1280.f / 1920.f);
    // The knob's position is in canvas units of a 1920-wide layout, so it is scaled by 2/3 to
    // pixels. The square around it holds 144 pixels, of which more than 60 must match.
    EXPECT_GT(s.count({k.x - 6, k.y - 6, 12, 12}, {236, 224, 196, 255}, 40), 60);
}

}  // namespace
}  // namespace lf
