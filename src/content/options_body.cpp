#include "content/options_body.hpp"

#include "art/ui/ui_kit.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "shell/comfort_options.hpp"
#include "shell/fullscreen_option.hpp"

namespace lf {

using namespace ui;

namespace {

// Canvas units inside the panel: two columns either side of its middle, rows from the top.
constexpr float kColumnX = 370.f;
constexpr float kHeadingY = 132.f;
constexpr float kFirstRowY = 186.f;
constexpr float kRowStep = 92.f;
constexpr float kRowHeight = 64.f;
constexpr float kCaptionWidth = 180.f;
constexpr float kCaptionGap = 24.f;
constexpr float kStepWidth = 136.f;
constexpr float kStepGap = 12.f;
constexpr float kStepFont = 28.f;
// Room for three step buttons and two gaps: 3 * 136 + 2 * 12 = 432. A row is then 180 + 24 + 432 =
// 636 wide, so columns centred 370 from the middle run from 52 to 688, inside the panel's half
// width of 740. A fourth step would run past the row.
constexpr float kControlWidth = 3 * kStepWidth + 2 * kStepGap;
constexpr float kRowWidth = kCaptionWidth + kCaptionGap + kControlWidth;

// Settings by column, top to bottom (the sliders come first on the left).
constexpr Comfort kLeft[] = {Comfort::FrameRate, Comfort::TextSize, Comfort::ScreenFlash};
constexpr Comfort kRight[] = {Comfort::AutoAttack, Comfort::DamageNumbers, Comfort::StickSize,
                              Comfort::StickOpacity, Comfort::LeftHanded};

// Row 4, the lowest on the left, starts at 186 + 4 * 92 = 554 and ends at 618, above the panel's
// own buttons at 660.
Place rowPlace(float column, int row) {
    return {Anchor::Top, {column, kFirstRowY + float(row) * kRowStep}, {kRowWidth, kRowHeight}};
}

void caption(GameObject& row, const char* text) {
    makeLabel(row, "名称", text, {Anchor::Left, {0, 0}, {kCaptionWidth, kRowHeight}}, 32,
              TextAlign::Right)
        .color = art::palette::kUiPaper;
}

void heading(GameObject& panel, const char* name, const char* text, float column) {
    Label& l = makeLabel(panel, name, text, {Anchor::Top, {column, kHeadingY}, {kRowWidth, 44}}, 28,
                         TextAlign::Center);
    l.color = art::palette::kUiGoldLight;
}

Slider& sliderRow(GameObject& panel, const char* caption, const char* name, int row) {
    Place p = rowPlace(-kColumnX, row);
    // The caption keeps its own object beside the slider (the slider's path stays short).
    GameObject& line = makeGroup(panel, std::string("行") + name, p);
    lf::ui::Label& l =
        makeLabel(line, "名称", caption, {Anchor::Left, {0, 0}, {kCaptionWidth, kRowHeight}}, 32,
                  TextAlign::Right);
    l.color = art::palette::kUiPaper;
    // The slider is a child of the panel, not of the row, so its centre is worked out in panel
    // units: -370 - 318 + 180 + 24 + 216 = -268. It spans -484 to -52, the same stretch as the
    // step buttons below it.
    float x = p.position.x - kRowWidth * 0.5f + kCaptionWidth + kCaptionGap + kControlWidth * 0.5f;
    Slider& s =
        makeSlider(panel, name, {Anchor::Top, {x, p.position.y + 6.f}, {kControlWidth, 52}});
    s.setValueWithoutNotify(1.f);
    return s;
}

// The row's step i: a tab of the row's group, after the caption, its label in the steps' size.
Toggle& stepTab(GameObject& row, int i, const char* label, ToggleGroup& group) {
    float x = kCaptionWidth + kCaptionGap + float(i) * (kStepWidth + kStepGap);
    Toggle& t =
        makeTab(row, std::to_string(i), label, {Anchor::Left, {x, 0}, {kStepWidth, 60}}, &group);
    if (Transform* text = t.transform().find("Text"))
        if (auto* l = text->gameObject().getComponent<Label>()) l->fontSize = kStepFont;
    return t;
}

void stepRow(GameObject& panel, ComfortOptions& options, const ComfortRow& r, float column,
             int rowIndex) {
    GameObject& row = makeGroup(panel, std::string(r.key.spec().name), rowPlace(column, rowIndex));
    caption(row, r.caption);
    auto& group = row.addComponent<ToggleGroup>();
    auto& buttons = options.steps[std::size_t(r.setting)];
    ComfortOptions* o = &options;
    for (int i = 0; i < r.stepCount; ++i) {
        Toggle& t = stepTab(row, i, r.steps[std::size_t(i)].label, group);
        t.onValueChanged.addListener(options.gameObject(), [o, c = r.setting, i](bool on) {
            if (on) o->SetComfort(c, i);
        });
        buttons.push_back(&t);
    }
    // Nothing chosen until the panel shows the scene's settings; the starting step meanwhile.
    buttons[std::size_t(r.key.spec().fallback)]->setIsOnWithoutNotify(true);
}

// "全屏": off and on, under the right column's settings.
void fullscreenRow(GameObject& panel, GameObject& owner, int rowIndex) {
    GameObject& row = makeGroup(panel, options_body::kFullscreenRow, rowPlace(kColumnX, rowIndex));
    caption(row, "全屏");
    auto& group = row.addComponent<ToggleGroup>();
    auto& option = owner.addComponent<FullscreenOption>();
    FullscreenOption* o = &option;
    Toggle* steps[2] = {};
    for (int i = 0; i < 2; ++i) {
        Toggle& t = stepTab(row, i, i ? "开" : "关", group);
        t.onValueChanged.addListener(owner, [o, i](bool on) {
            if (on) o->SetFullscreen(i == 1);
        });
        steps[i] = &t;
    }
    steps[0]->setIsOnWithoutNotify(true);
    option.off = steps[0];
    option.on = steps[1];
}

}  // namespace

bool options_body::inRunPanel(Comfort c) {
    // The run's panel switches auto-attack with its own button, which names what it will do.
    return c != Comfort::AutoAttack;
}

// Joins the names that stepRow gives the row and its button, so the path of step 2 ends in "/2".
// Renaming either there breaks the paths made here.
std::string options_body::stepPath(Comfort c, int step) {
    return std::string(comfortRow(c).key.spec().name) + "/" + std::to_string(step);
}

OptionsBody buildOptionsBody(GameObject& panel, GameObject& owner, bool inRun) {
    OptionsBody body;
    // A wide panel: the menu behind it would show through the usual glaze.
    if (auto* face = panel.getComponent<Image>()) face->color.a = 252;
    body.comfort = &owner.addComponent<ComfortOptions>();
    heading(panel, "声音与画面", "声音与画面", -kColumnX);
    heading(panel, "战斗与操作", "战斗与操作", kColumnX);
    body.effects = &sliderRow(panel, "音效", options_body::kEffectsSlider, 0);
    body.music = &sliderRow(panel, "音乐", options_body::kMusicSlider, 1);
    int row = 2;
    for (Comfort c : kLeft) stepRow(panel, *body.comfort, comfortRow(c), -kColumnX, row++);
    row = 0;
    for (Comfort c : kRight)
        if (!inRun || options_body::inRunPanel(c))
            stepRow(panel, *body.comfort, comfortRow(c), kColumnX, row++);
    fullscreenRow(panel, owner, row);
    return body;
}

}  // namespace lf
