// Stand-ins for the hub panels still being built: each opens a frame that says so. A real
// builder replaces its stand-in here (delete it from this file; the file goes with the last).
#include "art/ui/ui_kit.hpp"
#include "content/hub_panels.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/label.hpp"

namespace lf {

namespace {

GameObject& pending(GameObject& canvas, const char* name, const char* title) {
    GameObject& root = makeHubOverlay(canvas, name, title, {900, 520});
    ui::makeLabel(hubPanelOf(root), "说明", "敬请期待", {ui::Anchor::Center, {0, 40}, {700, 80}},
                  40, TextAlign::Center);
    return root;
}

}  // namespace

GameObject& buildDifficultyPanel(Scene&, GameObject& canvas) {
    return pending(canvas, "difficulty", "关卡难度");
}
GameObject& buildTaskPanel(Scene&, GameObject& canvas) {
    return pending(canvas, "task", "每日任务");
}
GameObject& buildPrizePanel(Scene&, GameObject& canvas) {
    return pending(canvas, "prize", "抽奖");
}
GameObject& buildAchievementPanel(Scene&, GameObject& canvas) {
    return pending(canvas, "achievement", "成就");
}
GameObject& buildGiftPanel(Scene&, GameObject& canvas) {
    return pending(canvas, "gift", "礼包");
}

}  // namespace lf
