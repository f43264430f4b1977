// The provider of builds that reach no advertising network (desktop, offline): its "video" is
// a stand-in the game shows itself, clearly labelled as one, with a countdown and a close
// button. It is always loaded once its placement is registered and a stage to show it on is
// attached; the reward is raised only when the stand-in has played to its end.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/rewarded_video.hpp"

namespace lf::ads {

class OfflineRewardedVideo;

// Where the stand-in is shown: the game attaches one while a scene that can show it lives.
// present() starts showing it; the stage then reports its end through the provider.
class StandInStage {
public:
    virtual ~StandInStage() = default;
    virtual void present(OfflineRewardedVideo& provider, const std::string& placementId) = 0;
};

class OfflineRewardedVideo : public RewardedVideo {
public:
    void initialize(std::string_view appId, std::string_view appKey) override;
    bool isReady(std::string_view placementId) const override;
    void addListener(RewardedVideoListener& listener) override;
    void removeListener(RewardedVideoListener& listener) override;
    void addAutoLoadPlacements(const std::vector<std::string>& placementIds) override;
    void showAutoAd(std::string_view placementId) override;

    // The stage in use; detaching it while it plays counts as closing the video early.
    void attachStage(StandInStage& stage);
    void detachStage(StandInStage& stage);

    // What the stage reports about the stand-in it shows.
    void standInClicked();
    // The stand-in is gone: watched to the end (ended, reward, closed) or closed before
    // (closed). Nothing happens when nothing plays.
    void standInFinished(bool playedToEnd);

    bool initialized() const { return initialized_; }
    bool playing() const { return !playing_.empty(); }
    const std::string& appId() const { return appId_; }

private:
    template <class Event>
    void raise(Event event, const AdEventInfo& info);
    bool registered(std::string_view placementId) const;

    std::string appId_, appKey_;
    bool initialized_ = false;
    std::vector<std::string> placements_;
    std::vector<RewardedVideoListener*> listeners_;
    StandInStage* stage_ = nullptr;
    std::string playing_;  // the placement on show, empty when none
};

}  // namespace lf::ads
