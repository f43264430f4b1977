/*
 * Keeps the mirror on the player and its charge text current, with CheckLevel running first each
 * frame so that a mirror whose shielding flag has fallen is removed before it is moved or
 * rewritten.
 */
#include "skills/shields_control.hpp"

#include <string>

#include "platform/render/text_renderer.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"
#include "skills/skill_use_control.hpp"

namespace lf {

void ShieldsControl::Spawned() {
    // Matches no real charge count, so the first ShowCharges of each use writes the text.
    shownNum_ = -1;
}

void ShieldsControl::Started() {
    center = SkillUseControl::required().playerPos;
    ShowCharges();
}

void ShieldsControl::ShowCharges() {
    SkillUseControl* s = &SkillUseControl::required();
    if (!shieldNumText || s->shieldNum == shownNum_) return;
    shownNum_ = s->shieldNum;
    shieldNumText->text = std::to_string(s->shieldNum);
}

void ShieldsControl::onFrame() {
    if (SpawnedThisFrame()) return;
    CheckLevel();
    if (!gameObject().activeInHierarchy() || gameObject().isDestroyed()) return;
    Movement();
    ShowCharges();
}

void ShieldsControl::CheckLevel() {
    if (!SkillUseControl::required().shielding) Boom();
}

void ShieldsControl::Movement() {
    if (center && SkillUseControl::Player()) transform().setPosition(center->position());
}

void ShieldsControl::Boom() {
    Vanish();
}

}  // namespace lf
