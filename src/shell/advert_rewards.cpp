/*
 * Turns the provider's reward callback into saved currency: each call reads the stored counters
 * afresh, so no balance is cached here between adverts.
 */
#include "shell/advert_rewards.hpp"

#include <cstdint>
#include <limits>

#include "content/values/item_values.hpp"
#include "platform/os/log.hpp"
#include "platform/store/pref_store.hpp"
#include "services/item_keys.hpp"
#include "services/saved_data.hpp"

namespace lf {

AdvertRewards::AdvertRewards(ads::RewardedVideo& ads, PrefStore& store, Log* log)
    : ads_(ads), store_(store), log_(log) {
    ads_.addListener(*this);
}

AdvertRewards::~AdvertRewards() {
    // Uses the held reference, so the provider must outlive this object.
    ads_.removeListener(*this);
}

void AdvertRewards::onReward(const ads::AdEventInfo&) {
    const SavedData saved(&store_, log_);
    int left = saved.getInt("AdvCount");
    if (left <= 0) {
        if (log_) log_->info("今日广告次数已用完");
        return;
    }
    // Paid and counted in one commit: a process killed meanwhile leaves both or neither.
    std::int64_t wallet = std::int64_t(saved.getInt("GoldIngot")) + item_values::kIngotsPerAdvert;
    // The sum is made in 64 bits so it cannot wrap; a wallet already at 2147483647 stays there,
    // while the allowance still drops by one.
    if (wallet > std::numeric_limits<std::int32_t>::max())
        wallet = std::numeric_limits<std::int32_t>::max();
    SavedBatch()
        .set(item_keys::kGoldIngot, std::int32_t(wallet))
        .set(item_keys::kAdvCount, std::int32_t(left - 1))
        .commit(store_);
}

}  // namespace lf
