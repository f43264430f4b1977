/*
 * Puts a scene's managers on a single object by adding one component after another. The order of
 * the calls is the order they are attached in, so moving a line changes which manager comes first.
 */
#include "content/scene_managers.hpp"

#include "content/values/shell_values.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "services/audio_manager.hpp"
#include "services/comfort_control.hpp"
#include "services/frame_rate_manager.hpp"
#include "shell/data_manager.hpp"
#include "shell/scene_loader.hpp"
#include "shell/update_ctrl.hpp"

namespace lf {

GameObject& buildSceneManagers(Scene& s, SceneManagers what) {
    GameObject& o = s.createObject("DataManager");
    o.addComponent<DataManager>();
    // Left out by default, since migrate starts as false.
    if (what.migrate) o.addComponent<UpdateCtrl>();
    // The comfort settings first: the frame rate and every panel read them.
    o.addComponent<ComfortControl>();
    o.addComponent<FrameRateManager>();
    o.addComponent<SceneLoader>().fadeSeconds = shell_values::kFadeSeconds;
    o.addComponent<AudioManager>();
    return o;
}

}  // namespace lf
