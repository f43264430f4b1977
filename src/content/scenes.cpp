#include "content/scenes.hpp"

#include "content/showcase_scene.hpp"
#include "shell/command_line.hpp"

namespace lf {

SceneFactory makeSceneFactory() {
    return [](int /*index*/, Services& services) {
        auto scene = std::make_unique<Scene>(services);
        Scene& s = *scene;
        s.build([&] { buildShowcaseScene(s); });
        return scene;
    };
}

FrameHook makeFrameHook(const CommandLine& /*cl*/) { return {}; }

}  // namespace lf
