/*
 * Turns a scene number into a finished scene: the factory's function creates an empty Scene on the
 * given services, fills it through the matching builder and passes ownership to the caller.
 */
#include "content/scenes.hpp"

#include <memory>

#include "content/hub_scene.hpp"
#include "content/main_menu_scene.hpp"
#include "content/run_scene.hpp"
#include "content/start_scene.hpp"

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
                // Numbers without a case of their own, unknown ones included, open the run scene.
                default:
                    buildRunScene(s);
                    break;
            }
        });
        return scene;
    };
}

}  // namespace lf
