#include "content/advert_panel.hpp"

#include "art/ui_sprite.hpp"
#include "content/run_menus.hpp"
#include "content/values/item_values.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/ad_stand_in.hpp"
#include "shell/video_adv.hpp"

namespace lf {

using namespace ui;
namespace pal = art::palette;

// The AdStandIn sits on the root, which stays active, while the visible parts hang under one child
// that is switched off at the end. Keep new visible parts under that child, or they will show when
// no advert is running.
GameObject& buildAdStandIn(Scene& s) {
    GameObject& root = s.createObject(advert_panel::kStandIn);
    root.addComponent<Canvas>().sortingOrder = 50;
    root.addComponent<RectTransform>().fill();
    auto& stage = root.addComponent<AdStandIn>();
    stage.length = item_values::kStandInSeconds;

    GameObject& screen = makeGroup(root, "画面", {Anchor::StretchAll, {}, {}});
    // Replaces the placement just given by makeGroup, whose explicit empty size is zero and not
    // the default 100 by 100, so that the screen covers the whole root.
    screen.getComponent<RectTransform>()->fill();
    screen.addComponent<Image>().color = pal::kUiAdScreen;
    Image& frame = makePanel(screen, "框", {Anchor::Center, {0, 0}, {1280, 760}});
    frame.color = pal::kUiPanelSolid;
    frame.cornerRadius = 24.f;
    GameObject& f = frame.gameObject();

    // The "film": the village ground at dusk, a priest and a zombie.
    GameObject& film = makeGroup(f, "影片", {Anchor::Top, {0, 96}, {1180, 520}});
    auto& ground = film.addComponent<Image>();
    setUiSprite(ground, s, "scene.ground");
    // Must follow setUiSprite, which sets the image's colour itself and would overwrite the tint.
    ground.color = pal::kUiAdFilm;
    auto& press = film.addComponent<Button>();
    // The listeners capture this plain pointer. The stage is a component of root, the same object
    // they are registered with.
    AdStandIn* st = &stage;
    press.onClick.addListener(root, [st] { st->Click(); });
    // Makes one figure on the film and returns its image, from which the stage also gets the rect
    // transform. Figures take no presses, so a press on one still reaches the film's button; flip
    // mirrors the drawing through a negative x scale. The lambda captures locals by reference and
    // must not outlive this function.
    auto figure = [&](const char* name, const char* sprite, bool flip) -> Image& {
        GameObject& o = makeGroup(film, name, {Anchor::Center, {0, 60}, {300, 270}});
        auto& img = o.addComponent<Image>();
        img.raycastTarget = false;
        img.preserveAspect = true;
        setUiSprite(img, s, sprite);
        if (flip) o.transform().setLocalScale({-1.f, 1.f});
        return img;
    };
    GameObject& tree = makeGroup(film, "树", {Anchor::Center, {0, -40}, {260, 340}});
    auto& treeImage = tree.addComponent<Image>();
    treeImage.raycastTarget = false;
    treeImage.preserveAspect = true;
    setUiSprite(treeImage, s, "scene.tree.pine.day");
    stage.heroImage = &figure("hero", "role.zhengyi.walk0", false);
    stage.hero = stage.heroImage->gameObject().getComponent<RectTransform>();
    stage.ghoulImage = &figure("ghoul", "enemy.zombie.hop0", true);
    stage.ghoul = stage.ghoulImage->gameObject().getComponent<RectTransform>();
    // Lists sprite names, not textures: walk0 to walk3 and hop0 to hop3. The first of each is the
    // sprite its figure already shows, so the loop's bound has to match the frames the bank holds.
    for (int i = 0; i < 4; ++i) {
        stage.heroFrames.push_back("role.zhengyi.walk" + std::to_string(i));
        stage.ghoulFrames.push_back("enemy.zombie.hop" + std::to_string(i));
    }

    // Said plainly: this is no advert.
    Label& label = makeLabel(f, "说明", "离线演示 · 并非真实广告",
                             {Anchor::TopLeft, {40, 24}, {800, 56}}, 36, TextAlign::Left);
    label.color = pal::kUiGoldLight;
    label.outline = 2.f;
    makeLabel(f, "奖励", "看完演示即可获得 1 元宝，提前关闭则无奖励",
              {Anchor::Bottom, {0, -40}, {1100, 50}}, 30, TextAlign::Center)
        .color = pal::kUiPaper;
    // Starts empty; the stage receives the label's address below and with it the means to write
    // the text.
    Label& count = makeLabel(f, "countdown", "", {Anchor::TopRight, {-140, 24}, {160, 56}}, 40,
                             TextAlign::Right);
    count.color = pal::kUiPaper;
    count.outline = 2.f;
    stage.countdown = &count;
    asCancel(
        makeButton(f, "Close", "关闭", {Anchor::TopRight, {-20, 20}, {110, 64}}, ButtonLook::Dark))
        .onClick.addListener(root, [st] { st->Close(); });

    stage.screen = &screen;
    // Hidden last, once the stage has its pointers to the parts. The stage holds the screen so
    // that it can be shown again.
    screen.setActive(false);
    return root;
}

// The title follows the panel's width, 520 giving 480, but the rows below have fixed widths and
// offsets, so a much narrower place would not hold them.
GameObject& buildAdvertPanel(GameObject& parent, const char* name, Place place) {
    Image& panel = makePanel(parent, name, place);
    GameObject& p = panel.gameObject();
    auto& video = p.addComponent<VideoAdv>();
    makeLabel(p, "标题", "看视频领元宝", {Anchor::Top, {0, 24}, {place.size.x - 40, 56}}, 38,
              TextAlign::Center)
        .color = pal::kUiGoldLight;
    makeLabel(p, "行adv", "今日剩余", {Anchor::Top, {-60, 100}, {200, 50}}, 30, TextAlign::Right)
        .color = pal::kUiPaperDim;
    Label& left = makeLabel(p, advert_panel::kLeft, "0", {Anchor::Top, {106, 96}, {100, 56}}, 40,
                            TextAlign::Left);
    left.color = pal::kUiGoldLight;
    left.outline = 2.f;
    // The count starts as "0" and is handed to the VideoAdv on this same panel, whose ShowAutoAd
    // the button below calls.
    video.adv = &left;
    VideoAdv* v = &video;
    // Uses the default gold look, so the keyboard's focus starts here.
    makeButton(p, advert_panel::kButton, "观看视频 +1元宝", {Anchor::Bottom, {0, -28}, {320, 84}})
        .onClick.addListener(p, [v] { v->ShowAutoAd(); });
    return p;
}

// The close callback is moved into the button's listener and is the window's only use of it;
// hiding or destroying the window is left to the caller.
GameObject& buildSupportPanel(GameObject& canvas, std::function<void()> close) {
    GameObject& root = buildOverlay(canvas, "supportDeveloper", "支持开发者", {760, 700});
    GameObject& panel = overlayPanel(root);
    makeLabel(panel, "感谢", "多谢道友一路相伴。看一段视频，便是对开发者最好的支持。",
              {Anchor::Top, {0, 130}, {660, 80}}, 30, TextAlign::Center)
        .wrap = true;
    // In the 700 high window this panel runs from 225 to 525, below the thanks that end at 210.
    // The close button begins at 700 - 30 - 84 = 586, so there are 61 units to spare before they
    // meet.
    buildAdvertPanel(panel, "看视频", {Anchor::Top, {0, 225}, {520, 300}});
    asCancel(
        makeButton(panel, "关闭", "返回", {Anchor::Bottom, {0, -30}, {300, 84}}, ButtonLook::Dark))
        .onClick.addListener(root, std::move(close));
    return root;
}

}  // namespace lf
