#include "content/hub_items.hpp"

#include "art/ui/ui_kit.hpp"
#include "content/advert_panel.hpp"
#include "content/developer_panel.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "shell/select_role_menu.hpp"

namespace lf {

using namespace ui;

// The support button's right edge at -1012 sits 16 units left of BackHome, whose left edge is at
// -680 - 316 = -996.
void buildHubItems(Scene& s, GameObject& canvas, SelectRoleMenu& menu) {
    SelectRoleMenu* m = &menu;
    // Beside the achievements and the gift, left of the wallet.
    if (Transform* bar = canvas.transform().find("菜单"))
        makeButton(bar->gameObject(), "OpenSupportDeveloper", "看视频",
                   {Anchor::TopRight, {-1012, 32}, {150, 72}}, ButtonLook::Dark)
            .onClick.addListener(menu.gameObject(), [m] { m->OpenSupportDeveloper(); });
    menu.supportDeveloper = &buildSupportPanel(canvas, [m] { m->CloseSupportDeveloper(); });

    // LINGFU_VERSION must be a string literal, because it is joined to "v" by literal
    // concatenation.
    Label& version = makeLabel(canvas, "version", "v" LINGFU_VERSION,
                               {Anchor::BottomLeft, {24, -8}, {200, 40}}, 24, TextAlign::Left);
    version.color = art::palette::kUiPaperDim;
    addDeveloperPanelToHub(canvas, menu, version.gameObject());

    buildAdStandIn(s);
}

}  // namespace lf
