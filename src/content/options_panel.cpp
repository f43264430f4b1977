/*
 * Builds the main menu's options overlay as one object tree: a veil root that carries the Options1
 * controller, the panel with the shared columns, and two small windows for the confirmation and
 * the message after a wipe. The controller's pointers are filled while the tree is built, and the
 * sliders and the save-wiping buttons call its methods. The two plain close buttons bypass it:
 * they play a cue and hide their own object. Root and windows start inactive, so nothing shows
 * until something activates the root.
 */
#include "content/options_panel.hpp"

#include "art/ui/ui_kit.hpp"
#include "content/options_body.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "services/audio_cue.hpp"
#include "shell/options1.hpp"

namespace lf {

using namespace ui;

namespace {

// A small window over the panel: a dim backdrop that takes presses, a message, hidden.
Image& window(GameObject& root, const char* name, const char* message, Vec2 size) {
    // Returns the inner box, not the window. Callers hang their buttons on the box and reach the
    // object to show or hide through its parent.
    GameObject& o = makeGroup(root, name, {Anchor::StretchAll, {}, {}});
    o.getComponent<RectTransform>()->fill();
    o.addComponent<Image>().color = art::palette::kUiVeil.withAlpha(160);
    Image& box = makePanel(o, "框", {Anchor::Center, {0, 0}, size});
    box.cornerRadius = 26.f;
    box.color = art::palette::kUiPanelSolid;
    // The text keeps 40 units free on each side: a 720 wide box gives a 640 wide label, a 560 wide
    // one 480.
    Label& text = makeLabel(box.gameObject(), "说明", message,
                            {Anchor::Top, {0, 40}, {size.x - 80, 120}}, 36, TextAlign::Center);
    text.wrap = true;
    o.setActive(false);
    return box;
}

}  // namespace

Options1& buildOptionsPanel(GameObject& canvas) {
    GameObject& root = makeGroup(canvas, "optionsPanel", {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil.withAlpha(150);
    auto& options = root.addComponent<Options1>();
    // The listeners outlive this function, so they copy this pointer.
    Options1* o = &options;

    const Vec2 size = options_body::kPanelSize;
    Image& panel = makePanel(root, "面板", {Anchor::Center, {0, 0}, size});
    panel.cornerRadius = 30.f;
    GameObject& p = panel.gameObject();
    Label& title =
        makeLabel(p, "标题", "设置", {Anchor::Top, {0, 26}, {600, 72}}, 52, TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    makeGroup(p, "题下线", {Anchor::Top, {0, 106}, {size.x * 0.6f, 3}})
        .addComponent<Image>()
        .color = art::palette::kUiBorder.withAlpha(200);
    OptionsBody body = buildOptionsBody(p, root, false);
    options.E_audioSlider = body.effects;
    options.B_audioSlider = body.music;
    options.comfort = body.comfort;
    // The new value is dropped here because SetE_Audio takes no argument. The slider pointers must
    // be set before this line.
    options.E_audioSlider->onValueChanged.addListener(root, [o](float) { o->SetE_Audio(); });
    options.B_audioSlider->onValueChanged.addListener(root, [o](float) { o->SetB_Audio(); });
    const Vec2 button{options_body::kButtonWidth, options_body::kButtonHeight};
    const float y = options_body::kButtonsY;
    // Centres at -200 and 200 with a width of 340 leave 60 between the two buttons; 740 + 84 ends
    // 56 above the panel's lower edge.
    makeButton(p, "OpenConfirmWindow", "清除存档", {Anchor::Top, {-200, y}, button},
               ButtonLook::Cinnabar)
        .onClick.addListener(root, [o] { o->OpenConfirmWindow(); });
    asCancel(makeButton(p, "关闭", "返回", {Anchor::Top, {200, y}, button}))
        .onClick.addListener(root, [&root] {
            playCue(Cue::Menu);
            root.setActive(false);
        });

    Image& confirm = window(
        root, "确认窗口",
        "清除后铜钱、天赋、关卡与设置都将回到初始，且无法恢复。确定清除全部存档吗？", {720, 400});
    makeButton(confirm.gameObject(), "DeleteData", "确定清除",
               {Anchor::Bottom, {-150, -40}, {260, 80}}, ButtonLook::Cinnabar)
        .onClick.addListener(root, [o] { o->DeleteData(); });
    Button& keep = asCancel(makeButton(confirm.gameObject(), "CloseConfirmWindow", "取消",
                                       {Anchor::Bottom, {150, -40}, {260, 80}}, ButtonLook::Dark));
    keep.onClick.addListener(root, [o] { o->CloseConfirmWindow(); });
    keep.focusFirst = true;  // the keys start on keeping the save, never on wiping it
    // The message: the paths keep the window objects, whose boxes hold the controls.
    Image& wiped = window(root, "清除提示", "存档已全部清除", {560, 300});
    GameObject& wipedWindow = *wiped.gameObject().parent();
    asCancel(makeButton(wiped.gameObject(), "好", "好", {Anchor::Bottom, {0, -36}, {240, 80}}))
        .onClick.addListener(root, [&wipedWindow] {
            playCue(Cue::Menu);
            wipedWindow.setActive(false);
        });
    // Position matters: the wipe message comes first, the confirmation second, the reverse of the
    // order they are built in.
    options.promptWindow = {&wipedWindow, confirm.gameObject().parent()};
    root.setActive(false);
    return options;
}

}  // namespace lf
