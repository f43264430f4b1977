// The one owner of the advert reward for the life of the app: subscribed once to the
// provider when the app starts, it pays one gold ingot per advert watched to the end and
// counts it off the day's allowance, whichever scene (or none) is showing.
#pragma once

#include "platform/ads/rewarded_video.hpp"

namespace lf {

class Log;
class PrefStore;

class AdvertRewards : public ads::RewardedVideoListener {
public:
    AdvertRewards(ads::RewardedVideo& ads, PrefStore& store, Log* log);
    ~AdvertRewards() override;
    AdvertRewards(const AdvertRewards&) = delete;
    AdvertRewards& operator=(const AdvertRewards&) = delete;

    // Reads the stored allowance: with none left the reward is refused (logged); otherwise
    // one ingot is paid and the allowance counted down, together in this one call.
    void onReward(const ads::AdEventInfo& info) override;

private:
    ads::RewardedVideo& ads_;
    PrefStore& store_;
    Log* log_;
};

}  // namespace lf
