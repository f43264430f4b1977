// The developer panel built in (LINGFU_DEVELOPER_PANEL on: Debug builds and the tests).
#include "content/cheater_panel.hpp"
#include "content/developer_panel.hpp"

namespace lf {

bool developerPanelBuilt() {
    return true;
}

void addDeveloperPanelToHub(GameObject& canvas, SelectRoleMenu& menu, GameObject& version) {
    buildHubCheater(canvas, menu, version);
}

void addDeveloperPanelToRun(GameObject& menusCanvas, MenuControl2& menu) {
    buildRunCheater(menusCanvas, menu);
}

}  // namespace lf
