/*
 * Builds the function called on each frame from the tool options of a command line. makeToolHook
 * chooses between the campaign autopilot and the single-run one, and makeFrameHook wraps its
 * result when state lines are wanted. The tools are held by shared pointers captured in the hook
 * and in atEnd, so they outlive these functions and both closures see the same state. exitStatus
 * is captured as a plain pointer and must stay valid as long as the hook is used.
 */
#include "tools/frame_hook.hpp"

#include <iostream>
#include <memory>
#include <optional>

#include "core/globalmanager.hpp"
#include "tools/campaign_autopilot.hpp"
#include "tools/command_line.hpp"
#include "tools/rss_log.hpp"
#include "tools/run_autopilot.hpp"
#include "tools/state_lines.hpp"

namespace lf {

// A tool meets every scene: the lookups below find out which one is live.

namespace {

FrameHook makeToolHook(const CommandLine& cl, std::function<void()>* atEnd, int* exitStatus);

}  // namespace

FrameHook makeFrameHook(const CommandLine& cl, std::function<void()>* atEnd, int* exitStatus) {
    FrameHook tools = makeToolHook(cl, atEnd, exitStatus);
    if (!cl.stateLines) return tools;
    auto state = std::make_shared<StateLines>(std::cout);
    return [state, tools](Scene& scene, Services& services, long frameIndex) {
        // An empty hook means "go on"; calling it would throw. The state lines come second, so
        // they see what the tool did in this frame, the last one included.
        bool more = !tools || tools(scene, services, frameIndex);
        state->frame(scene, services, frameIndex);
        return more;
    };
}

namespace {

FrameHook makeToolHook(const CommandLine& cl, std::function<void()>* atEnd, int* exitStatus) {
    auto rss = cl.rssLog ? std::make_shared<RssLog>(std::cerr) : nullptr;
    auto minuteNow = [] {
        // Looked up anew at each call, since there may be no run manager in the current scene.
        Globalmanager* gm = Globalmanager::instance;
        return gm ? std::optional<int>(gm->minute) : std::nullopt;
    };
    if (cl.runs) {
        CampaignOptions o;
        o.runs = *cl.runs;
        o.run.bot = cl.bot;
        o.run.loop = cl.loop;
        auto campaign = std::make_shared<CampaignAutopilot>(o, std::cout, &std::cerr);
        if (atEnd && rss) *atEnd = [rss] { rss->atExit(); };
        return [campaign, rss, minuteNow, exitStatus](Scene& scene, Services& services,
                                                      long frameIndex) {
            // Read before frame(), so that a higher count afterwards shows that a run ended in
            // this very frame. While one is being played, its number is done + 1: after two
            // finished runs it is run 3.
            const int done = campaign->runsDone();
            bool more = campaign->frame(scene, services, frameIndex);
            if (campaign->stuck() && exitStatus) *exitStatus = 1;
            if (rss && campaign->runsDone() > done) {
                rss->runEnded(campaign->runsDone());
            } else if (auto minute = minuteNow(); rss && minute && campaign->playingRun()) {
                rss->atMinute(done + 1, *minute);
            }
            return more;
        };
    }
    // --rss-log alone still gets a RunAutopilot, with no bot named.
    if (cl.bot.empty() && !cl.summary && !cl.minutes && !rss) return {};
    AutopilotOptions o;
    o.bot = cl.bot;
    o.loop = cl.loop;
    o.minutes = cl.minutes;
    o.frames = cl.frames;
    o.summary = cl.summary;
    o.undying = cl.undying;
    auto bot = std::make_shared<RunAutopilot>(o);
    // A run that ended before its first frame (--frames 0) still owes its summary line.
    if (atEnd)
        *atEnd = [bot, rss] {
            if (bot->options().summary && !bot->printed()) bot->printSummary(std::cout);
            if (rss) rss->atExit();
        };
    return [bot, rss, minuteNow](Scene& scene, Services& services, long frameIndex) {
        bool more = bot->frame(scene, services, frameIndex);
        if (auto minute = minuteNow(); rss && minute) rss->atMinute(1, *minute);
        // frameIndex counts from 0, so with --frames 10 the last frame has index 9. printed()
        // keeps atEnd from writing the summary a second time.
        bool last = !more || (bot->options().frames && frameIndex + 1 >= *bot->options().frames);
        if (last && bot->options().summary && !bot->printed()) bot->printSummary(std::cout);
        return more;
    };
}

}  // namespace

}  // namespace lf
