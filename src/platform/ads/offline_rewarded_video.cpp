/*
 * Plays the part of a rewarded-video provider without a network. Callers initialise it, register
 * placements and attach a stage; showAutoAd() then marks a placement as playing and hands it to
 * the stage, which reports back through standInClicked() and standInFinished(). Listeners hear
 * each step synchronously through raise(), so they may call back into this object in the middle of
 * an operation, and the state is updated with that in mind.
 */
#include "platform/ads/offline_rewarded_video.hpp"

#include <algorithm>

namespace lf::ads {

template <class Event>
void OfflineRewardedVideo::raise(Event event, const AdEventInfo& info) {
    // A listener may come or go while it hears an event: call a copy of the list.
    std::vector<RewardedVideoListener*> now = listeners_;
    // The second lookup skips a listener removed by an earlier one during this event; one added
    // meanwhile waits for the next event.
    for (RewardedVideoListener* l : now)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end())
            (l->*event)(info);
}

void OfflineRewardedVideo::initialize(std::string_view appId, std::string_view appKey) {
    // Later calls are ignored, so the first ids stay.
    if (initialized_) return;
    appId_ = appId;
    appKey_ = appKey;
    initialized_ = true;
}

bool OfflineRewardedVideo::registered(std::string_view placementId) const {
    return std::find(placements_.begin(), placements_.end(), placementId) != placements_.end();
}

bool OfflineRewardedVideo::isReady(std::string_view placementId) const {
    return initialized_ && stage_ && !playing() && registered(placementId);
}

void OfflineRewardedVideo::addListener(RewardedVideoListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void OfflineRewardedVideo::removeListener(RewardedVideoListener& listener) {
    std::erase(listeners_, &listener);
}

void OfflineRewardedVideo::addAutoLoadPlacements(const std::vector<std::string>& placementIds) {
    // An id refused before initialize() is not remembered and must be added again afterwards. A
    // repeated id is stored once but still reports a load.
    for (const std::string& id : placementIds) {
        if (!initialized_) {
            raise(&RewardedVideoListener::onAdLoadFail, {id, "not initialised"});
            continue;
        }
        if (!registered(id)) placements_.push_back(id);
        // The stand-in is part of the game: there is nothing to fetch.
        raise(&RewardedVideoListener::onAdLoad, {id, {}});
    }
}

void OfflineRewardedVideo::showAutoAd(std::string_view placementId) {
    std::string id(placementId);
    if (!isReady(id)) {
        // The reasons are tried in turn; with the first three ruled out, only the registration
        // test of isReady() is left.
        raise(&RewardedVideoListener::onAdVideoPlayFail,
              {id, !initialized_ ? "not initialised"
                   : playing()   ? "a video is already playing"
                   : !stage_     ? "nowhere to show it"
                                 : "placement not registered"});
        return;
    }
    // Set before the start event, so a listener that asks for another video during it gets a play
    // failure instead of a second showing.
    playing_ = id;
    raise(&RewardedVideoListener::onAdVideoStartEvent, {id, {}});
    // Checked again because a start listener may have ended the showing or detached the stage.
    if (playing() && stage_) stage_->present(*this, id);
}

void OfflineRewardedVideo::attachStage(StandInStage& stage) {
    // Replacing a stage detaches the old one first, which closes a video still playing there
    // without a reward.
    if (stage_ && stage_ != &stage) detachStage(*stage_);
    stage_ = &stage;
}

void OfflineRewardedVideo::detachStage(StandInStage& stage) {
    // A late detach from a stage already replaced leaves the current one alone.
    if (stage_ != &stage) return;
    if (playing()) standInFinished(false);
    stage_ = nullptr;
}

void OfflineRewardedVideo::standInClicked() {
    if (playing()) raise(&RewardedVideoListener::onAdClick, {playing_, {}});
}

void OfflineRewardedVideo::standInFinished(bool playedToEnd) {
    if (!playing()) return;
    // The id is taken into info before playing_ is cleared. Clearing comes before the events, so a
    // repeated report for this showing stops at the guard above and cannot raise the reward twice.
    AdEventInfo info{playing_, {}};
    playing_.clear();
    if (playedToEnd) {
        raise(&RewardedVideoListener::onAdVideoEndEvent, info);
        raise(&RewardedVideoListener::onReward, info);
    }
    raise(&RewardedVideoListener::onAdVideoClosedEvent, info);
}

}  // namespace lf::ads
