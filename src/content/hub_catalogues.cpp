#include "content/hub_catalogues.hpp"

#include "progression/prize_list.hpp"
#include "progression/task_list.hpp"

namespace lf {

// Each task says what it asks and what it pays; the panel adds the progress line.
const TaskList& taskCatalogue() {
    static const TaskList list{{
        {0, "下山历练：完成1局游戏\r\n奖励：5000铜钱"},
        {1, "连番历练：完成3局游戏\r\n奖励：20000铜钱"},
        {2, "小试符剑：击杀100只妖魔\r\n奖励：5000铜钱"},
        {3, "斩妖除祟：击杀500只妖魔\r\n奖励：10000铜钱"},
        {4, "荡平妖氛：击杀1000只妖魔\r\n奖励：20000铜钱"},
        {5, "破巫蛊之术：击杀30个女巫\r\n奖励：10000铜钱"},
        {6, "超度游魂：击杀30只幽魂\r\n奖励：10000铜钱"},
        {7, "碎石镇煞：击杀30个石像\r\n奖励：20000铜钱"},
        {8, "收服鬼新娘：击败鬼新娘1次\r\n奖励：2元宝"},
        {9, "守夜至天明：单局生存20分钟\r\n奖励：5元宝"},
    }};
    return list;
}

// Positions 0-2 are the three treasures the shop does not sell, 3-7 copper, 8-9 ingots.
const PrizeList& prizeCatalogue() {
    static const PrizeList list{{
        {0, "秘宝「七星剑」\r\n北斗七星镇于剑身"},
        {1, "秘宝「聚灵葫芦」\r\n葫芦纳天地灵气"},
        {2, "秘宝「桃木剑」\r\n桃木辟邪，专克阴魂"},
        {3, "3000铜钱\r\n小有所得"},
        {4, "5000铜钱\r\n香火钱一份"},
        {5, "10000铜钱\r\n祖师爷赏的"},
        {6, "20000铜钱\r\n福缘深厚"},
        {7, "30000铜钱\r\n财神临门"},
        {8, "5元宝\r\n金光一闪"},
        {9, "10元宝\r\n鸿运当头"},
    }};
    return list;
}

}  // namespace lf
