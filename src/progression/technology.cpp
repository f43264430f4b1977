/*
 * Sells twelve permanent talents for copper, with the saved store holding all lasting state.
 * Select shows one talent and puts the price of its next level in t_coin; AddLevel then charges
 * that price, so a selection must come before a purchase. Bonus, level, copper and the tally of
 * copper spent go out in one batch, and Select runs again to redraw from the store. The reset uses
 * the tally to pay back what was spent. The table, the tile grid and the level labels share one
 * numbering, 1 to 12, stored at index num - 1.
 */
#include "progression/technology.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "content/values/talent_values.hpp"
#include "platform/os/log.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace tv = talent_values;

namespace {

// The talents' keys are named in their table; every one of them is a row of the key table.
std::int32_t savedInt(const Services& s, const char* key) {
    // A name that is no row of the key table reads as 0 instead of reaching the store.
    auto k = IntKey::named(key);
    return k ? SavedData(s).getInt(*k) : 0;
}
float savedFloat(const Services& s, const char* key) {
    auto k = FloatKey::named(key);
    return k ? SavedData(s).getFloat(*k) : 0.f;
}

// A sum of copper kept inside what the wallet can hold.
std::int32_t addCopper(std::int32_t a, std::int32_t b) {
    // Added in 64 bits because two large 32-bit sums would overflow before the clamp: 2147483647 +
    // 100 becomes 2147483747 and is cut to 2147483647. A negative sum becomes 0.
    std::int64_t sum = std::int64_t(a) + std::int64_t(b);
    return std::int32_t(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

// Seven significant digits hide float rounding and %g drops trailing zeros, so 0.2f, which is
// really 0.200000003, reads "0.2".
std::string general(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(v));
    return buf;
}

}  // namespace

// Built once, on the first call. The row order must match LevelLabel and TilePosition, since all
// three are addressed by the same number. A row's intBonus also decides whether its numKey is read
// and written as an int or a float, so the flag must agree with the key's type.
const std::array<Technology::Talent, 12>& Technology::Talents() {
    static const std::array<Talent, 12> table{{
        {"生命", "T_HealthLevel", "T_HealthNum", true, float(tv::kHealthStep), false, "当前生命+",
         "\r\n（每级+20）"},
        {"攻击", "T_AttackLevel", "T_AttackNum", true, float(tv::kAttackStep), false, "当前攻击+",
         "\r\n（每级+3）"},
        {"护甲", "T_DefendLevel", "T_DefendNum", true, float(tv::kDefendStep), false, "当前护甲+",
         "\r\n（每级+1）"},
        {"移速", "T_SpeedLevel", "T_SpeedNum", false, tv::kSpeedStep, true, "当前移速+",
         "%\r\n（每级+3%）"},
        {"生命回复", "T_LifeLevel", "T_LifeNum", false, tv::kLifeStep, false, "当前生命回复+",
         "/秒\r\n（每级+0.2/秒）"},
        {"法术伤害", "T_MagicLevel", "T_MagicNum", true, float(tv::kMagicStep), false,
         "当前法术伤害+", "\r\n（每级+4）"},
        {"经验加成", "T_ExpLevel", "T_ExpNum", false, tv::kExpStep, true, "当前经验加成+",
         "%\r\n（每级+10%）"},
        {"攻速", "T_AttackSpeedLevel", "T_AttackSpeedNum", false, tv::kAttackSpeedStep, true,
         "当前攻速+", "%\r\n（每级+10%）"},
        {"攻击范围", "T_AttackRangeLevel", "T_AttackRangeNum", false, tv::kAttackRangeStep, true,
         "当前攻击范围+", "%\r\n（每级+10%）"},
        {"吸血", "T_SuckBloodLevel", "T_SuckBloodNum", false, tv::kSuckBloodStep, false,
         "每击中1个敌人回复", "血量\r\n（每级+0.2）"},
        {"反伤", "T_AttackDefendLevel", "T_AttackDefendNum", false, tv::kAttackDefendStep, true,
         "受到攻击反弹", "%护甲的法伤\r\n（每级+10%）"},
        {"召唤物攻速", "T_PetAttackSpeedLevel", "T_PetAttackSpeedNum", false,
         tv::kPetAttackSpeedStep, true, "当前召唤物攻速", "%\r\n（每级+10%）"},
    }};
    return table;
}

// Tiles run left to right, four to a row. For num 6, i is 5, so column 1 and row 1 give {327,
// -340}, and Select flips the height to 340. num must be 1 to 12, as it indexes the arrays
// unchecked.
Vec2 Technology::TilePosition(int num) {
    static constexpr float kX[4] = {100.f, 327.f, 554.f, 781.f};
    static constexpr float kY[3] = {-100.f, -340.f, -580.f};
    int i = num - 1;
    return {kX[i % 4], kY[i / 4]};
}

// Gives null for a number outside 1 to 12 and for a label that was not wired up, so callers test
// the result.
ui::Label* Technology::LevelLabel(int num) const {
    ui::Label* const labels[12] = {t_healthLevel,    t_attackLevel,       t_defendLevel,
                                   t_speedLevel,     t_lifeLevel,         t_magicLevel,
                                   t_expLevel,       t_attackSpeedLevel,  t_attackRangeLevel,
                                   t_suckBloodLevel, t_attackDefendLevel, t_petAttackSpeedLevel};
    return num >= 1 && num <= 12 ? labels[num - 1] : nullptr;
}

// Reads the bonus from the store each time, so the text follows a purchase or reset once that is
// committed. num must already be in 1 to 12.
std::string Technology::Description(int num) const {
    const Talent& t = Talents()[std::size_t(num - 1)];
    std::string value;
    if (t.intBonus) {
        value = std::to_string(savedInt(services(), t.numKey));
    } else {
        float v = savedFloat(services(), t.numKey);
        // Percent bonuses are stored as fractions: 0.1 is shown as 10, and the suffix supplies the
        // percent sign.
        value = general(t.percent ? v * 100.f : v);
    }
    return t.prefix + value + t.suffix;
}

// The loop starts at 2 because selecting talent 1 at the end writes its label too, and also fills
// t_coin before the first purchase.
void Technology::onFirstFrame() {
    for (int num = 2; num <= 12; ++num)
        if (ui::Label* l = LevelLabel(num))
            l->text =
                std::to_string(savedInt(services(), Talents()[std::size_t(num - 1)].levelKey));
    SelectHealth();
}

void Technology::Select(int num) {
    if (num < 1 || num > 12) return;
    playCue(Cue::Menu);
    const Talent& t = Talents()[std::size_t(num - 1)];
    // The positions are measured upwards from the grid's top-left; the canvas counts down.
    if (choiceBox) {
        Vec2 at = TilePosition(num);
        choiceBox->anchoredPosition = {at.x, -at.y};
    }
    t_num = num;
    if (t_name) t_name->text = t.name;
    if (t_info) t_info->text = Description(num);
    int level = savedInt(services(), t.levelKey);
    // The level owned is the index of the next level's price: level 0 costs kPrice[0]. The range
    // check keeps a stored level outside the table from indexing it.
    if (level >= 0 && level < tv::kMaxLevel) {
        t_coin = tv::kPrice[level];
        if (t_coinText) t_coinText->text = "铜钱:" + std::to_string(t_coin);
    } else if (t_coinText) {
        t_coinText->text = "已达至臻境";
    }
    if (ui::Label* l = LevelLabel(num)) l->text = std::to_string(level);
}

void Technology::AddLevel() {
    playCue(Cue::Menu);
    PrefStore& store = *services().store;
    const SavedData saved(services());
    Log* log = services().log;
    const std::int32_t copper = saved.getInt("CopperCoin");
    // Having exactly the price is enough: with 100 copper and a price of 100 the purchase leaves
    // 0.
    if (copper < t_coin) {
        if (log) log->info("铜钱不足");
        return;
    }
    if (t_num < 1 || t_num > 12) return;
    const Talent& t = Talents()[std::size_t(t_num - 1)];
    int level = savedInt(services(), t.levelKey);
    // The level is read from the store again here, because at the top level Select shows a text
    // instead of setting a price.
    if (level >= tv::kMaxLevel) {
        if (log) log->info("已到最高境界");
        return;
    }
    SavedBatch purchase;
    // The bonus grows from its stored value and is not worked out from the level, so changing a
    // step later affects only levels bought afterwards.
    if (t.intBonus) {
        if (auto k = IntKey::named(t.numKey))
            purchase.set(*k, savedInt(services(), t.numKey) + int(t.step));
    } else if (auto f = FloatKey::named(t.numKey)) {
        purchase.set(*f, savedFloat(services(), t.numKey) + t.step);
    }
    if (auto k = IntKey::named(t.levelKey)) purchase.set(*k, level + 1);
    // The copper paid and its tally go with the level, so a reset refunds what was paid.
    purchase.set("CopperCoin", copper - t_coin);
    purchase.set("T_CoinCount", addCopper(saved.getInt("T_CoinCount"), t_coin));
    purchase.commit(store);
    // Redraws the description, level and next price from the values just committed.
    Select(t_num);
}

void Technology::ReT_set() {
    playCue(Cue::Menu);
    PrefStore& store = *services().store;
    // One batch: a kill part-way can neither pay the refund and keep the tally (a second
    // reset would pay again) nor clear the tally unpaid.
    SavedBatch reset;
    for (const Talent& t : Talents())
        for (const char* name : {t.levelKey, t.numKey})
            if (auto k = RemovableKey::named(name)) reset.remove(*k);
    reset.remove("T_CoinCount");
    // The removals above are only queued, so the tally can still be read here; committing first
    // would lose the amount to refund.
    const SavedData saved(services());
    reset.set("CopperCoin", addCopper(saved.getInt("T_CoinCount"), saved.getInt("CopperCoin")));
    reset.commit(store);
    if (services().log) services().log->info("天赋已重置");
    // Refreshes every level label, and counting down leaves talent 1 selected at the end.
    for (int num = 12; num >= 1; --num) Select(num);
}

}  // namespace lf
