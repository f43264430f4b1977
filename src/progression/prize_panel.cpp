/*
 * Turns a draw into a saved result. GetPrize checks the balance and rolls, then Pay looks the roll
 * up, works out both balances and commits price, prize and treasure mark together. The price is
 * not deducted in GetPrize but handed to Pay, so a draw has a single write. Refusals and prize
 * texts share the pop-up, which GetPrize opens before it knows which of them it will show.
 */
#include "progression/prize_panel.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/os/random.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/label.hpp"
#include "progression/prize_list.hpp"
#include "services/audio_cue.hpp"
#include "services/saved_data.hpp"

namespace lf {

// Takes the first row whose inclusive bound is not below the roll, so each row covers the gap
// since the one before: roll 84 passes 39, 69 and 79 and stops at 84, while 92 stops at 93. The
// rows must stay in ascending order, or a smaller bound placed later can't be reached. A roll
// above 99 falls through to the first row's prize.
Prize prizeForRoll(int roll) {
    struct Row {
        int upTo;
        Prize prize;
    };
    static constexpr Row kRows[] = {
        {39, {3000, 0, -1, 3}},  {69, {5000, 0, -1, 4}},  {79, {10000, 0, -1, 5}},
        {84, {20000, 0, -1, 6}}, {89, {30000, 0, -1, 7}}, {91, {0, 0, 0, 0}},
        {93, {0, 0, 3, 1}},      {95, {0, 0, 4, 2}},      {97, {0, 5, -1, 8}},
        {99, {0, 10, -1, 9}},
    };
    for (const Row& r : kRows)
        if (roll <= r.upTo) return r.prize;
    return kRows[0].prize;
}

namespace {
// Only the upper end is capped: a sum past the 32-bit maximum is stored as that maximum instead of
// wrapping.
std::int32_t clampAdd(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(v);
}
std::string treasureKey(int n) {
    return "Treasure0" + std::to_string(n);
}
}  // namespace

void PrizePanel::OpenPrizeContent() {
    if (prizeContent) prizeContent->setActive(true);
}

void PrizePanel::ClosePrizeContent() {
    playCue(Cue::Menu);
    if (prizeContent) prizeContent->setActive(false);
}

void PrizePanel::GetPrize(int num) {
    playCue(Cue::Menu);
    OpenPrizeContent();
    PrefStore* s = services().store;
    if (!s) return;
    auto say = [this](const std::string& t) {
        if (prizeText) prizeText->text = t;
    };
    if (num == 1) {
        if (SavedData(services()).getInt("CopperCoin") < kDrawCopper) return say("铜钱不足");
        say(Pay(random().range(0, 100), kDrawCopper, 0));
    } else if (num == 0) {
        if (SavedData(services()).getInt("GoldIngot") <= 0) return say("元宝不足");
        say(Pay(random().range(0, 100), 0, kDrawIngots));
    }
}

std::string PrizePanel::Pay(int roll, int spentCopper, int spentIngots) {
    PrefStore* s = services().store;
    Prize p = prizeForRoll(roll);
    std::int64_t copper =
        std::int64_t(SavedData(services()).getInt("CopperCoin")) - spentCopper + p.copper;
    std::int64_t ingots =
        std::int64_t(SavedData(services()).getInt("GoldIngot")) - spentIngots + p.ingots;
    std::string text;
    // The prize's text number is an index into the list. Without a list or a matching entry the
    // text stays empty, but the prize is still paid.
    if (prizeList && p.text >= 0 && std::size_t(p.text) < prizeList->DataList.size())
        text = prizeList->DataList[std::size_t(p.text)].content;
    // The price, the prize and the treasure mark in one write: a crash leaves all or nothing.
    SavedBatch claim;
    // A negative number means the prize holds no treasure. A saved 1 means it is already owned, in
    // which case copper is added to the same sum, before clampAdd, and the text says so.
    if (p.treasure >= 0) {
        auto owned = IntKey::named(treasureKey(p.treasure));
        if (!owned || SavedData(services()).getInt(*owned) != 1) {
            if (owned) claim.set(*owned, std::int32_t(1));
        } else {
            copper += kOwnedTreasureCopper;
            text += "\r\n(已获得的秘宝以50000铜钱替代)";
        }
    }
    claim.set("CopperCoin", clampAdd(copper));
    claim.set("GoldIngot", clampAdd(ingots));
    claim.commit(*s);
    return text;
}

}  // namespace lf
