/*
 * Assembles the title screen under one canvas, then gives a StartPanel component pointers to the
 * bar, the percentage text and the button object. The build only sets their starting state; a
 * press on the button calls back into that component.
 */
#include "content/start_scene.hpp"

#include "art/ui/ui_kit.hpp"
#include "content/menu_backdrop.hpp"
#include "content/scene_managers.hpp"
#include "content/values/shell_values.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "shell/start_panel.hpp"

namespace lf {

using namespace ui;

void buildStartScene(Scene& s) {
    s.setName("start");
    // First, so the saved data is brought up to date before anything reads it.
    buildSceneManagers(s, {.migrate = true});

    GameObject& canvas = s.createObject(start_scene::kCanvas);
    canvas.addComponent<Canvas>();
    buildDuskBackdrop(canvas);
    buildBrushTitle(canvas, {Anchor::Top, {0, 190}, {720, 300}}, 230.f);
    Label& motto = makeLabel(canvas, "题词", "一纸灵符　镇守荒村长夜",
                             {Anchor::Top, {0, 470}, {900, 64}}, 40.f, TextAlign::Center);
    motto.color = art::palette::kUiPaper;
    motto.outline = 2.f;

    // This name and those of the bar, text and button below make up the paths in start_scene.hpp,
    // so rename them together.
    GameObject& panel = makeGroup(canvas, "StartPanel", {Anchor::StretchAll, {}, {}});
    panel.getComponent<RectTransform>()->fill();
    auto& start = panel.addComponent<StartPanel>();
    start.progressMax = shell_values::kStartBarMax;
    start.fillRate = shell_values::kStartBarRate;
    start.progress_image =
        &makeBar(panel, "进度条", {Anchor::Bottom, {0, -250}, {900, 34}}, art::palette::kUiGold);
    // Empty, to match the 0% that the text starts with.
    start.progress_image->setFillAmount(0.f);
    Label& text = makeLabel(panel, "progressText", "0%", {Anchor::Bottom, {0, -300}, {300, 50}},
                            34.f, TextAlign::Center);
    text.outline = 2.f;
    start.progressText = &text;
    Button& button =
        makeButton(panel, "startBtn", "开始游戏", {Anchor::Bottom, {0, -100}, {420, 110}});
    // The listener takes a pointer, since capturing the reference by value would copy the
    // component.
    StartPanel* sp = &start;
    button.onClick.addListener(panel, [sp] { sp->StartGmae(); });
    // Hidden at first; startBtn keeps the object itself, so it can be switched on later.
    button.gameObject().setActive(false);
    start.startBtn = &button.gameObject();
}

}  // namespace lf
