// The rewarded-video advertising the game uses, as a small interface a provider fills: start
// it with the network's app identifier and key, register placements for automatic loading,
// ask whether a placement's video is ready, show it, and hear its eight events. The game
// relies on the reward event arriving once per video watched to the end, and on nothing
// else of a provider's loading, caching or display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf::ads {

// What an event tells: the placement it concerns and, where the provider has one, a line
// about it (why a load or a playback failed).
struct AdEventInfo {
    std::string placementId;
    std::string message;
};

// The events of a rewarded video. A video watched to the end raises started, ended, reward
// and closed in that order; one closed early raises started and closed.
class RewardedVideoListener {
public:
    virtual ~RewardedVideoListener() = default;
    virtual void onAdLoad(const AdEventInfo&) {}
    virtual void onAdLoadFail(const AdEventInfo&) {}
    virtual void onAdVideoStartEvent(const AdEventInfo&) {}
    virtual void onAdVideoEndEvent(const AdEventInfo&) {}
    virtual void onAdVideoPlayFail(const AdEventInfo&) {}
    virtual void onAdClick(const AdEventInfo&) {}
    virtual void onReward(const AdEventInfo&) {}
    virtual void onAdVideoClosedEvent(const AdEventInfo&) {}
};

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    // Starts the provider with the network's identifiers (a second call changes nothing).
    virtual void initialize(std::string_view appId, std::string_view appKey) = 0;
    // Whether an automatically loaded video of the placement can be shown now.
    virtual bool isReady(std::string_view placementId) const = 0;
    // Subscribes a listener to every event; a listener already subscribed is not added
    // twice. It must stay alive until removed.
    virtual void addListener(RewardedVideoListener& listener) = 0;
    virtual void removeListener(RewardedVideoListener& listener) = 0;
    // Registers placements for automatic loading.
    virtual void addAutoLoadPlacements(const std::vector<std::string>& placementIds) = 0;
    // Shows the placement's video; one that is not ready raises the play-failed event.
    virtual void showAutoAd(std::string_view placementId) = 0;
};

}  // namespace lf::ads
