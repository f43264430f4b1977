#include "content/scenes.hpp"

#include <iostream>
#include <memory>

#include "content/hub_scene.hpp"
#include "content/main_menu_scene.hpp"
#include "content/run_scene.hpp"
#include "content/start_scene.hpp"
#include "shell/campaign_autopilot.hpp"
#include "shell/command_line.hpp"
#include "shell/run_autopilot.hpp"

namespace lf {

SceneFactory makeSceneFactory() {
    return [](int index, Services& services) {
        auto scene = std::make_unique<Scene>(services);
        Scene& s = *scene;
        s.build([&] {
            switch (index) {
                case scene_number::kFirst:
                case scene_number::kStart:
                    buildStartScene(s);
                    break;
                case scene_number::kMainMenu:
                    buildMainMenuScene(s);
                    break;
                case scene_number::kHub:
                    buildHubScene(s);
                    break;
                case scene_number::kRunContinued:
                    buildContinuedRunScene(s);
                    break;
                default:
                    buildRunScene(s);
                    break;
            }
        });
        return scene;
    };
}

FrameHook makeFrameHook(const CommandLine& cl, std::function<void()>* atEnd) {
    if (cl.runs) {
        CampaignOptions o;
        o.runs = *cl.runs;
        o.run.bot = cl.bot;
        o.run.loop = cl.loop;
        auto campaign = std::make_shared<CampaignAutopilot>(o, std::cout);
        return [campaign](Scene& scene, Services& services, long frameIndex) {
            return campaign->frame(scene, services, frameIndex);
        };
    }
    if (cl.bot.empty() && !cl.summary && !cl.minutes) return {};
    AutopilotOptions o;
    o.bot = cl.bot;
    o.loop = cl.loop;
    o.minutes = cl.minutes;
    o.frames = cl.frames;
    o.summary = cl.summary;
    auto bot = std::make_shared<RunAutopilot>(o);
    // A run that ended before its first frame (--frames 0) still owes its summary line.
    if (atEnd && o.summary)
        *atEnd = [bot] {
            if (!bot->printed()) bot->printSummary(std::cout);
        };
    return [bot](Scene& scene, Services& services, long frameIndex) {
        bool more = bot->frame(scene, services, frameIndex);
        bool last = !more || (bot->options().frames && frameIndex + 1 >= *bot->options().frames);
        if (last && bot->options().summary && !bot->printed()) bot->printSummary(std::cout);
        return more;
    };
}

}  // namespace lf
