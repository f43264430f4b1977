/*
 * Switches between the two tabs and shows one entry at a time. Opening a tab also picks its first
 * entry, and each entry goes through show, which plays the cue, so the tab methods play none
 * themselves.
 */
#include "shell/monster_handbook.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_view.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void MonsterHandbook::onFirstFrame() {
    RoleBtn();
}

void MonsterHandbook::RoleBtn() {
    if (rolePanel) rolePanel->setActive(true);
    if (enemyPanel) enemyPanel->setActive(false);
    role1();
}

void MonsterHandbook::EnemyBtn() {
    if (rolePanel) rolePanel->setActive(false);
    if (enemyPanel) enemyPanel->setActive(true);
    role6();
}

// Indexes the arrays unchecked, so i must be 0 to 9; the role methods pass fixed numbers in that
// range. A missing spot, camera or label is skipped.
void MonsterHandbook::show(int i) {
    playCue(Cue::Menu);
    // The spots stand one under another from the stage's top; the camera scrolls to one.
    if (cameraPos && rolePosition[std::size_t(i)])
        cameraPos->setScrollOffset(rolePosition[std::size_t(i)]->anchoredPosition.y);
    if (roleName) roleName->text = roleNames[std::size_t(i)];
    if (roleInfo) roleInfo->text = roleInfos[std::size_t(i)];
    shown_ = i;
}

}  // namespace lf
