// What the offline advert provider shows instead of an advert: a short scene of the game's
// own art, labelled as a stand-in, with a countdown and a close button. Played to the end
// it reports the advert watched; closed before (or taken down with its scene) it reports
// it closed, and no reward follows.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/offline_rewarded_video.hpp"
#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
namespace ui {
class Image;
class Label;
class RectTransform;
}  // namespace ui

class AdStandIn : public Behaviour, public ads::StandInStage {
public:
    GameObject* screen = nullptr;       // the stand-in's overlay, hidden until shown
    ui::Label* countdown = nullptr;     // whole seconds left
    ui::RectTransform* hero = nullptr;  // the little story: a priest walks in ...
    ui::Image* heroImage = nullptr;
    ui::RectTransform* ghoul = nullptr;  // ... a zombie hops towards him and is laid to rest
    ui::Image* ghoulImage = nullptr;
    std::vector<std::string> heroFrames, ghoulFrames;
    float length = 5.f;  // seconds it plays

    void onCreate() override;
    void onDestroy() override;
    void onFrame() override;

    void present(ads::OfflineRewardedVideo& provider, const std::string& placementId) override;
    // The close button: before the end it closes the stand-in without a reward.
    void Close();
    // A press on the picture.
    void Click();

    bool showing() const { return provider_ != nullptr; }
    float remaining() const { return remaining_; }

private:
    void finish(bool playedToEnd);
    void pose(float t);

    ads::OfflineRewardedVideo* provider_ = nullptr;  // set while showing
    ads::OfflineRewardedVideo* attached_ = nullptr;
    float remaining_ = 0.f;
    int shownSecond_ = -1;
    int frame_ = -1;
};

}  // namespace lf
