// The offline advert provider seen through the advert interface: its events and their order
// for each way a video can go, and one reward per video watched to the end.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/offline_rewarded_video.hpp"

namespace lf {
namespace {

using ads::AdEventInfo;

// Writes a callback down as "what:placement", so one vector comparison checks order, repeats and
// placement together.
struct Recorder : ads::RewardedVideoListener {
    std::vector<std::string> heard;
    void note(const char* what, const AdEventInfo& i) {
        heard.push_back(std::string(what) + ":" + i.placementId);
    }
    void onAdLoad(const AdEventInfo& i) override { note("load", i); }
    void onAdLoadFail(const AdEventInfo& i) override { note("loadFail", i); }
    void onAdVideoStartEvent(const AdEventInfo& i) override { note("start", i); }
    void onAdVideoEndEvent(const AdEventInfo& i) override { note("end", i); }
    void onAdVideoPlayFail(const AdEventInfo& i) override { note("playFail", i); }
    void onAdClick(const AdEventInfo& i) override { note("click", i); }
    void onReward(const AdEventInfo& i) override { note("reward", i); }
    void onAdVideoClosedEvent(const AdEventInfo& i) override { note("closed", i); }
};

// Counts presentations and does nothing else: a video that has started keeps playing until the
// test reports its finish or takes the stage away.
struct Stage : ads::StandInStage {
    int presented = 0;
    void present(ads::OfflineRewardedVideo&, const std::string&) override { ++presented; }
};

TEST(OfflineAds, EventsInOrderForEachWayAVideoGoes) {
    using Provider = ads::OfflineRewardedVideo;
    // The script runs on a started provider with a stage attached and "P" loaded; heard is the
    // complete list of events after that load.
    struct Case {
        const char* what;
        std::function<void(Provider&, Stage&)> script;
        std::vector<std::string> heard;
    } cases[] = {
        {"watched to the end",
         [](Provider& p, Stage&) {
             p.showAutoAd("P");
             p.standInClicked();
             p.standInFinished(true);
         },
         {"start:P", "click:P", "end:P", "reward:P", "closed:P"}},
        {"closed early",
         [](Provider& p, Stage&) {
             p.showAutoAd("P");
             p.standInFinished(false);
         },
         {"start:P", "closed:P"}},
        {"its scene taken down while it plays",
         [](Provider& p, Stage& s) {
             p.showAutoAd("P");
             // The closed event comes from this call. Were the video still playing afterwards, the
             // finish below would add an end and a reward.
             p.detachStage(s);
             p.standInFinished(true);  // too late: nothing plays any more
         },
         {"start:P", "closed:P"}},
        {"asked again while one plays, then finished twice",
         [](Provider& p, Stage&) {
             p.showAutoAd("P");
             // The second request fails by itself and leaves the first video running. The first
             // finish below then uses that video up, so the second finish finds nothing to reward.
             p.showAutoAd("P");
             p.standInFinished(true);
             p.standInFinished(true);
         },
         {"start:P", "playFail:P", "end:P", "reward:P", "closed:P"}},
        {"a placement never registered",
         [](Provider& p, Stage&) { p.showAutoAd("Q"); },
         {"playFail:Q"}},
        {"nowhere to show it",
         [](Provider& p, Stage& s) {
             p.detachStage(s);
             p.showAutoAd("P");
         },
         {"playFail:P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Provider ads;
        Stage stage;
        Recorder r;
        ads.addListener(r);
        ads.addListener(r);  // a second subscription of the same listener is not a second one
        ads.initialize("app", "key");
        ads.attachStage(stage);
        ads.addAutoLoadPlacements({"P"});
        // One load event although the listener was added twice; a doubled subscription would show
        // here as two.
        ASSERT_EQ(r.heard, std::vector<std::string>{"load:P"});
        r.heard.clear();
        c.script(ads, stage);
        EXPECT_EQ(r.heard, c.heard);
    }
}

TEST(OfflineAds, NothingLoadsOrPlaysBeforeItIsStartedAndARemovedListenerHearsNothing) {
    ads::OfflineRewardedVideo ads;
    Stage stage;
    Recorder r, gone;
    ads.addListener(r);
    ads.addListener(gone);
    ads.removeListener(gone);
    ads.attachStage(stage);
    ads.addAutoLoadPlacements({"P"});
    // The stage is already attached, so what makes both the load and the show fail is the missing
    // initialize.
    ads.showAutoAd("P");
    EXPECT_FALSE(ads.isReady("P"));
    EXPECT_EQ(r.heard, (std::vector<std::string>{"loadFail:P", "playFail:P"}));
    ads.initialize("app", "key");
    // The failed registration is repeated after initialize, and the placement is checked for
    // readiness only after this call.
    ads.addAutoLoadPlacements({"P"});
    EXPECT_TRUE(ads.isReady("P"));
    ads.showAutoAd("P");
    // One, not two: the show that failed before initialize never reached the stage.
    EXPECT_EQ(stage.presented, 1);
    // Nothing has finished the video, and while it plays its placement does not count as ready.
    EXPECT_FALSE(ads.isReady("P"));
    EXPECT_TRUE(gone.heard.empty());
}

}  // namespace
}  // namespace lf
