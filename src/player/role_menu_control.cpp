/*
 * Refreshes the role panel every frame: name and picture from the stored role number, the figures
 * from the live player. It only reads the player; rounding and upper limits apply to the text,
 * never to the stats.
 */
#include "player/role_menu_control.hpp"

#include <cmath>
#include <cstdio>

#include "core/globalmanager.hpp"
#include "platform/scene/scene.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "player/player_controller.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {

// Fixed formats: "0" whole (halves away from zero), "0.0", "0.00"; never "-0".
std::string fixed(float v, int decimals, const char* suffix = "") {
    const float k = decimals == 0 ? 1.f : decimals == 1 ? 10.f : 100.f;
    // Rounding first matters for ties: 2.5 with no decimals gives "3", where printf alone would
    // usually give "2".
    float r = std::round(v * k) / k;
    // Negative zero compares equal to zero, so -0.04 at one decimal is replaced by plain 0 here.
    if (r == 0.f) r = 0.f;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*f%s", decimals, double(r), suffix);
    return buf;
}

void show(ui::Label* label, const std::string& text) {
    if (label && label->text != text) label->text = text;
}

}  // namespace

void RoleMenuControl::onFrame() {
    AttributeDisplay();
}

std::string RoleMenuControl::AttackSpeedText(int role, const PlayerController& p) {
    // The limits below are for display only: a rate of 2 with a buff of 0.3 is 2.6, shown as "2.0"
    // for role number 2 and "2.5" for numbers 0 and 1.
    const float v = p.attackSpeed * (1.f + p.attackSpeedBuff);
    if (role == 2) return v >= 2.f ? "2.0" : fixed(v, 1);
    if (role == 3) return v >= 5.f ? "5.0" : fixed(v, 1);
    return v >= 2.5f ? "2.5" : fixed(v, 1);
}

std::string RoleMenuControl::AttackRangeText(int role, float r) {
    // At the limit the text has one decimal, below it two: for role number 2, 2.5 reads "2.50" and
    // 3.2 reads "3.0".
    if (role == 2) return r >= 3.f ? "3.0" : fixed(r, 2);
    return r >= 5.f ? "5.0" : fixed(r, 2);
}

void RoleMenuControl::AttributeDisplay() {
    const int role = SavedData(services()).getInt("Role");
    // A number outside the arrays leaves the name and picture as they were; the figures below are
    // still updated.
    if (role >= 0 && role <= 3) {
        const std::size_t i = std::size_t(role);
        if (roleName && roleName->text != roleNameArray[i]) roleName->text = roleNameArray[i];
        if (roleImage && roleImageArray[i]) {
            roleImage->texture = roleImageArray[i]->texture;
            roleImage->source = roleImageArray[i]->source;
        }
    }
    const PlayerController* p = Globalmanager::player;
    // With no player the labels keep their last text.
    if (!p) return;
    show(attackSpeedNum, AttackSpeedText(role, *p));
    show(attackRangeNum, AttackRangeText(role, p->attackRange));
    show(levelNum, std::to_string(p->level));
    show(currentHealthNum, fixed(p->currentHealth, 0));
    show(maxHealthNum, fixed(p->maxHealth, 0));
    // Buffs are folded in, so 18 attack with a 0.3 buff is 23.4 and reads "23".
    show(attackPowerNum, fixed(p->attackPower * (1.f + p->attackBuff), 0));
    show(speedNum, fixed(p->speed * (1.f + p->speedBuff), 1));
    show(defendNum, fixed(p->defend, 1));
    show(lifeRecoverNum, fixed(p->lifeRecover, 1));
    show(addExpNum, fixed(p->addExp * 100.f, 0, "%"));
    show(magicPowerNum, fixed(p->magicPower, 0));
    show(suckBloodNum, fixed(p->suckBlood, 1));
    show(attackDefendNum, fixed(p->attackDefend * 100.f, 0, "%"));
    // A multiplier, not a bonus: the base of 1 reads "100%".
    show(petAttackSpeedNum, fixed(p->petAttackSpeed * 100.f, 0, "%"));
}

}  // namespace lf
