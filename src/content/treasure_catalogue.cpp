/*
 * Holds the treasure table as one shared, read-only list.
 */
#include "content/treasure_catalogue.hpp"

#include "progression/treasure_list.hpp"

namespace lf {

const TreasureList& treasureCatalogue() {
    // Built on the first call and kept until the program ends. Each row's number equals its
    // position and its picture key's suffix.
    static const TreasureList list{{
        {0, "七星剑", "treasure.0",
         "北斗七星镇于剑身。\r\n普通攻击改为造成法宝伤害（无视护甲），初始20；\r\n每斩杀一只妖魔+"
         "1，受伤时降为八成，最低20"},
        {1, "红玛瑙", "treasure.1",
         "温润如血的玛瑙。\r\n最大生命+50，攻击+10%，攻速+10%，\r\n移速+5%，生命恢复+0.5/秒"},
        {2, "金刚石", "treasure.2", "坚不可摧。\r\n护甲+5，受到的伤害再减少10%"},
        {3, "聚灵葫芦", "treasure.3", "葫芦纳天地灵气。\r\n吸血与生命恢复效果翻倍"},
        {4, "桃木剑", "treasure.4", "桃木辟邪，专克阴魂。\r\n普通攻击对幽魂与鬼新娘造成双倍伤害"},
    }};
    return list;
}

}  // namespace lf
