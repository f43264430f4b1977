/*
 * Builds one overlay with two alternative button rows, the choice to continue or discard and a
 * plain acknowledgement, and gives both to a ContinueOffer that fills in the texts and handles the
 * clicks.
 */
#include "content/continue_offer_panel.hpp"

#include "art/ui/ui_kit.hpp"
#include "content/run_menus.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "shell/continue_offer.hpp"

namespace lf {

using namespace ui;

GameObject& buildContinueOffer(GameObject& canvas) {
    GameObject& root = buildOverlay(canvas, continue_offer::kName, "上局未完", {1040, 470});
    GameObject& panel = overlayPanel(root);
    Label& text =
        makeLabel(panel, "说明", "", {Anchor::Top, {0, 140}, {920, 150}}, 36, TextAlign::Center);
    text.wrap = true;
    text.verticalAlign = VerticalAlign::Top;
    text.color = art::palette::kUiPaper;

    // On the canvas and not on the panel, so it can still run while the panel is hidden.
    auto& offer = canvas.addComponent<ContinueOffer>();
    ContinueOffer* o = &offer;
    offer.panel = &root;
    // The title is made by buildOverlay and found by name; the result is used unchecked, so that
    // name must stay.
    offer.title = panel.transform().find("标题")->gameObject().getComponent<Label>();
    offer.text = &text;

    GameObject& choose = makeGroup(panel, "选择", {Anchor::Bottom, {0, -40}, {880, 100}});
    makeButton(choose, "继续上局", "继续上局", {Anchor::Center, {-220, 0}, {380, 100}})
        .onClick.addListener(root, [o] { o->Continue(); });
    makeButton(choose, "放弃", "放弃", {Anchor::Center, {220, 0}, {380, 100}}, ButtonLook::Cinnabar)
        .onClick.addListener(root, [o] { o->Discard(); });
    offer.offerButtons = &choose;

    GameObject& tell = makeGroup(panel, "知悉", {Anchor::Bottom, {0, -40}, {880, 100}});
    makeButton(tell, "知道了", "知道了", {Anchor::Center, {0, 0}, {320, 96}})
        .onClick.addListener(root, [o] { o->CloseNotice(); });
    // Both rows take the same place, so only one may be active at a time.
    tell.setActive(false);
    offer.noticeButtons = &tell;
    return root;
}

}  // namespace lf
