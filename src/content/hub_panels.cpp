/*
 * Creates the frame shared by the hub's overlays and finds its inner panel again by name.
 */
#include "content/hub_panels.hpp"

#include "art/ui/ui_kit.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "services/audio_cue.hpp"

namespace lf {

using namespace ui;

GameObject& makeHubOverlay(GameObject& canvas, const char* name, const char* title,
                           Vec2 panelSize) {
    GameObject& root = makeGroup(canvas, name, {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil;
    Image& panel = makePanel(root, "面板", {Anchor::Center, {0, 0}, panelSize});
    panel.cornerRadius = 30.f;
    // Opaque: the hub's text behind must not show through the panel's own.
    panel.color = art::palette::kUiPanelSolid;
    GameObject& p = panel.gameObject();
    Label& heading = makeLabel(p, "标题", title, {Anchor::Top, {0, 22}, {panelSize.x - 260, 72}},
                               50, TextAlign::Center);
    heading.color = art::palette::kUiGoldLight;
    heading.outline = 2.f;
    // The rule takes 60% of the panel's width, so a 1200-wide panel gets one of 720.
    makeGroup(p, "题下线", {Anchor::Top, {0, 100}, {panelSize.x * 0.6f, 3}})
        .addComponent<Image>()
        .color = art::palette::kUiBorder.withAlpha(200);
    // The listener runs long after this function has returned, so it captures a copy of the
    // pointer, not the local reference.
    GameObject* r = &root;
    asCancel(
        makeButton(p, "关闭", "关闭", {Anchor::TopRight, {-24, 24}, {150, 70}}, ButtonLook::Dark))
        .onClick.addListener(root, [r] {
            playCue(Cue::Menu);
            r->setActive(false);
        });
    // Hidden before the caller adds any content, so callers build under an inactive root and need
    // not hide it themselves.
    root.setActive(false);
    return root;
}

// Relies on the child name given in makeHubOverlay; a root built another way must have a "面板"
// child too.
GameObject& hubPanelOf(GameObject& root) {
    return root.transform().find("面板")->gameObject();
}

}  // namespace lf
