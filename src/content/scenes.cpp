#include "content/scenes.hpp"

#include <iostream>
#include <memory>

#include "content/hub_scene.hpp"
#include "content/run_scene.hpp"
#include "shell/command_line.hpp"
#include "shell/run_autopilot.hpp"

namespace lf {

SceneFactory makeSceneFactory() {
    // The hub and the run exist so far: the start-up scene and the main menu open the hub
    // until they are built, as does a launch that names no scene.
    return [](int index, Services& services) {
        auto scene = std::make_unique<Scene>(services);
        Scene& s = *scene;
        if (index == scene_number::kRun)
            s.build([&] { buildRunScene(s); });
        else
            s.build([&] { buildHubScene(s); });
        return scene;
    };
}

FrameHook makeFrameHook(const CommandLine& cl, std::function<void()>* atEnd) {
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
