// Scene 0, the start scene: the village at dusk under the title, the loading bar filling over
// two seconds, then the start button that opens the main menu.
#pragma once

namespace lf {

class Scene;

namespace start_scene {
constexpr const char* kCanvas = "StartCanvas";
constexpr const char* kStartButton = "StartCanvas/StartPanel/startBtn";
constexpr const char* kProgressText = "StartCanvas/StartPanel/progressText";
constexpr const char* kProgressBar = "StartCanvas/StartPanel/进度条";
}  // namespace start_scene

void buildStartScene(Scene& s);

}  // namespace lf
