// The developer panel built in (LINGFU_DEVELOPER_PANEL on: Debug builds and the tests).
#include "content/cheater_panel.hpp"
#include "content/developer_panel.hpp"
#include "shell/select_role_menu.hpp"

namespace lf {

bool developerPanelBuilt() {
    return true;
}

// The hub's: panel and button on its canvas, the switch on the version text.
void addDeveloperPanelToHub(GameObject& canvas, SelectRoleMenu& menu, GameObject& version) {
    SelectRoleMenu* m = &menu;
    menu.cheaterBtn = &buildCheaterButton(canvas, {ui::Anchor::TopLeft, {60, 130}, {92, 64}},
                                          [m] { m->OpenCheater(); });
    menu.cheater = &buildCheaterPanel(canvas, CheaterPlace::Hub, [m] { m->CloseCheater(); });
    addRevealSwitch(version, [m] { m->OpenCheaterBtn(); });
}

void addDeveloperPanelToRun(GameObject& menusCanvas, MenuControl2& menu) {
    buildRunCheater(menusCanvas, menu);
}

}  // namespace lf
