// No developer panel (LINGFU_DEVELOPER_PANEL off: the game as players get it). Nothing here
// names the panel's code, so the linker leaves all of it out of the program.
#include "content/developer_panel.hpp"

namespace lf {

bool developerPanelBuilt() {
    return false;
}

void addDeveloperPanelToHub(GameObject&, SelectRoleMenu&, GameObject&) {}

void addDeveloperPanelToRun(GameObject&, MenuControl2&) {}

}  // namespace lf
