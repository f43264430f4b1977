/*
 * Builds the notice panel under the canvas and hands its root to an AntiCheatNotice component.
 * Closing only deactivates the root, so that pointer stays good.
 */
#include "content/tamper_notice.hpp"

#include "art/ui/ui_kit.hpp"
#include "content/run_menus.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "services/audio_cue.hpp"
#include "shell/anti_cheat_notice.hpp"

namespace lf {

using namespace ui;

GameObject& buildTamperNotice(GameObject& canvas) {
    GameObject& root = buildOverlay(canvas, tamper_notice::kName, "存档提示", {760, 480});
    GameObject& panel = overlayPanel(root);
    Label& text = makeLabel(panel, "说明",
                            "铜钱数目与存档校验不符，存档可能在游戏之外被改动过。铜钱保持原样，"
                            "此后游戏内的每次变动都会重新记录。",
                            {Anchor::Top, {0, 150}, {660, 160}}, 30, TextAlign::Center);
    // The message is one string without line breaks, so it needs wrapping to fit the 660-wide
    // rect.
    text.wrap = true;
    text.color = art::palette::kUiPaper;
    GameObject* r = &root;
    // The first string is the object's name, which kClose looks up; the second is the caption.
    makeButton(panel, "知道了", "知道了", {Anchor::Bottom, {0, -36}, {300, 84}})
        .onClick.addListener(root, [r] {
            playCue(Cue::Menu);
            r->setActive(false);
        });
    // The watch sits on the canvas, which is active from the start: the notice is not.
    canvas.addComponent<AntiCheatNotice>().cheat = &root;
    return root;
}

}  // namespace lf
