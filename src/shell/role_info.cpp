/*
 * Polls the stored role each frame and redraws only when it differs from the one last shown, so
 * code that changes the choice need not notify this panel.
 */
#include "shell/role_info.hpp"

#include "art/ui_sprite.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "services/saved_data.hpp"

namespace lf {

const char* RoleInfo::Text(int role) {
    // Role 4 starts with armour 2, like roles 1 and 3; its line says so.
    static constexpr const char* kTexts[4] = {
        "角色名字：正一道长\r\n生命120 攻击15 护甲2 攻速0.5 移速2.5（最高攻速2.5）\r\n主动技能："
        "向某个方向位移一段距离\r\n被动技能：普攻附加50%法伤，每5级法术伤害+5",
        "角色名字：千合道长\r\n生命150 攻击18 护甲3 攻速0.4 移速2.5（最高攻速2.5）\r\n主动技能："
        "获得30%攻击力、50%基础攻击范围、攻速30%、移速15%加成，持续15秒\r\n被动技能：自带吸血1，"
        "每5级生命回复+0.2",
        "角色名字：四木道长\r\n生命100 攻击12 护甲2 攻速0.4 移速2.5（最高攻速2）\r\n主动技能："
        "召唤一只大鬼，攻击10+4*等级，召唤物攻速提升50%，持续20秒\r\n被动技能：出场自带一只小鬼，"
        "攻击为5+3*等级\r\n每10级额外生成一只，最多4只",
        "角色名字：石剑道长\r\n生命100 攻击10 护甲2 攻速1 移速3（最高攻速5）\r\n主动技能："
        "召唤数道雷电攻击身边的敌人并造成击退，伤害为50+等级*5\r\n被动技能：每第三次攻击造成双倍"
        "伤害",
    };
    // Stored roles count from 0, so role 4 above is index 3; null for anything else tells onFrame
    // there is nothing to show.
    return role >= 0 && role < 4 ? kTexts[role] : nullptr;
}

void RoleInfo::onFirstFrame() {
    if (!SavedData(services()).has("Role")) SavedData::set(*services().store, "Role", 0);
}

void RoleInfo::onFrame() {
    int role = SavedData(services()).getInt("Role");
    // Also keeps the array index below in range: a stored 7 leaves the previous portrait and text
    // standing. As shown_ starts at -1, the first valid role is drawn.
    if (role == shown_ || !Text(role)) return;
    shown_ = role;
    if (roleImage) setUiSprite(*roleImage, scene(), roleImageArray[std::size_t(role)]);
    if (roleInfo) roleInfo->text = Text(role);
}

}  // namespace lf
