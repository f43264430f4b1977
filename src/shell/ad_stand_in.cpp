#include "shell/ad_stand_in.hpp"

#include <algorithm>
#include <cmath>

#include "art/ui_sprite.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/services.hpp"
#include "platform/time/time.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void AdStandIn::onCreate() {
    attached_ = services().adStandIn;
    if (attached_) attached_->attachStage(*this);
}

// Taken down with its scene while playing: the provider hears it closed, nobody is paid.
void AdStandIn::onDestroy() {
    if (attached_) attached_->detachStage(*this);
    attached_ = nullptr;
    provider_ = nullptr;
}

void AdStandIn::present(ads::OfflineRewardedVideo& provider, const std::string&) {
    provider_ = &provider;
    remaining_ = length;
    shownSecond_ = -1;
    frame_ = -1;
    if (screen) screen->setActive(true);
    pose(0.f);
}

void AdStandIn::onFrame() {
    if (!provider_) return;
    // Real time: the stand-in plays the same over a paused game.
    remaining_ -= time().unscaledDeltaTime();
    if (remaining_ <= 0.f) {
        finish(true);
        return;
    }
    int second = int(std::ceil(remaining_));
    if (countdown && second != shownSecond_) {
        shownSecond_ = second;
        countdown->text = std::to_string(second) + " 秒";
    }
    pose(1.f - remaining_ / length);
}

void AdStandIn::pose(float t) {
    // The priest walks in from the left; the zombie hops in from the right until they
    // meet, then fades as the talisman takes it.
    auto place = [](ui::RectTransform* rt, float x, float y) {
        if (rt) rt->anchoredPosition = {x, y};
    };
    float meet = std::min(t / 0.6f, 1.f);
    place(hero, -420.f + 300.f * meet, 60.f);
    float hop = std::abs(std::sin(t * 18.f)) * 26.f;
    place(ghoul, 420.f - 300.f * meet, 60.f - (t < 0.6f ? hop : 0.f));
    if (ghoulImage)
        ghoulImage->color.a = std::uint8_t(255.f * std::clamp((0.9f - t) / 0.3f, 0.f, 1.f));
    int f = int(t * length * 8.f);
    if (f == frame_) return;
    frame_ = f;
    if (heroImage && !heroFrames.empty())
        setUiSprite(*heroImage, gameObject().scene(),
                    heroFrames[std::size_t(t < 0.6f ? f % int(heroFrames.size()) : 0)]);
    if (ghoulImage && !ghoulFrames.empty())
        setUiSprite(*ghoulImage, gameObject().scene(),
                    ghoulFrames[std::size_t(f % int(ghoulFrames.size()))]);
}

void AdStandIn::Close() {
    playCue(Cue::Menu);
    if (provider_) finish(false);
}

void AdStandIn::Click() {
    if (provider_) provider_->standInClicked();
}

void AdStandIn::finish(bool playedToEnd) {
    ads::OfflineRewardedVideo* p = provider_;
    provider_ = nullptr;
    if (screen) screen->setActive(false);
    if (p) p->standInFinished(playedToEnd);
}

}  // namespace lf
