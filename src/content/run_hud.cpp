/*
 * Builds the run's head-up display in code and stores pointers to its changing parts in the
 * Globalmanager, which can then write numbers and show or hide groups without searching for them.
 * Small helpers make the recurring pieces, namely numbers, icons and bars with two numbers. The
 * day-and-night board also carries its own behaviour: an animator clip supplies the time,
 * AnnouncementLook turns it into fade and size, and an event at the clip's end asks for the board
 * to be closed. The save notice is wired to its own toast component and not to the manager.
 */
#include "content/run_hud.hpp"

#include <algorithm>
#include <vector>

#include "art/sprite_bank.hpp"
#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/values/notice_values.hpp"
#include "content/values/run_values.hpp"
#include "core/fade_control.hpp"
#include "core/globalmanager.hpp"
#include "platform/anim/animator.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "shell/save_notice.hpp"

namespace lf {

using namespace ui;

namespace {

// The announcement fades and grows in, holds, and fades out over its clip; its sun or moon
// follows the phase it announces.
class AnnouncementLook : public Behaviour {
public:
    Animator* anim = nullptr;
    GameObject* sun = nullptr;
    GameObject* moon = nullptr;

    // Remembers each graphic's own alpha before the fade starts to overwrite it. Were the current
    // alpha scaled every frame, the board would fade to nothing and never come back. The list is
    // taken once, so a graphic added later would not take part in the fade.
    void onFirstFrame() override {
        std::vector<Graphic*> all;
        collect(gameObject(), all);
        for (Graphic* g : all) parts_.push_back({g, g->color.a});
    }

    void onFrame() override {
        // Without an animator the time counts as 1, the end of the clip, and the board is then
        // fully transparent.
        float t = anim ? std::clamp(anim->normalizedTime(), 0.f, 1.f) : 1.f;
        float in = std::min(1.f, t / 0.12f);
        // The alpha factor rises until t = 0.12, stays at 1 until 0.8 and then falls to 0 at the
        // end. For example t = 0.06 gives 0.5, t = 0.5 gives 1, and t = 0.9 gives 0.1 / 0.2 = 0.5.
        float k = t > 0.8f ? (1.f - t) / 0.2f : in;
        for (Part& p : parts_)
            p.graphic->color.a = std::uint8_t(float(p.alpha) * std::clamp(k, 0.f, 1.f));
        // The size follows the fade-in alone: it is 0.94 at t = 0.06, reaches 1 at t = 0.12 and
        // does not shrink again during the fade-out.
        float s = 0.88f + 0.12f * in;
        transform().setLocalScale({s, s});
        // A clock value of 1 means night; every other value shows the sun. The manager has to
        // exist whenever the board is on screen.
        bool night = Globalmanager::required().sceneTimeClock == 1;
        // The sun should be active exactly when it is not night, so equal values mean it is in the
        // wrong state. Testing first avoids calling setActive on every frame.
        if (sun && sun->activeSelf() == night) sun->setActive(!night);
        if (moon && moon->activeSelf() != night) moon->setActive(night);
    }

private:
    // The alpha held here is the full value that the fade factor is applied to.
    struct Part {
        Graphic* graphic;
        std::uint8_t alpha;
    };
    // Walks the object and its descendants without asking whether they are active, so the moon,
    // which starts hidden, is faded too. Each object's graphics go into a fresh vector first and
    // are then appended, so the result does not depend on whether getComponents clears its
    // argument.
    static void collect(GameObject& o, std::vector<Graphic*>& out) {
        std::vector<Graphic*> own;
        o.getComponents(own);
        out.insert(out.end(), own.begin(), own.end());
        for (Transform* c : o.transform().children()) collect(c->gameObject(), out);
    }
    std::vector<Part> parts_;
};

// There is a single state that does not loop. Its length and the time of its closing event come
// from the same constant, so the close falls where the fade has just reached zero, also after the
// duration is changed.
std::shared_ptr<const AnimatorController> announcementController() {
    static std::shared_ptr<const AnimatorController> c = [] {
        auto a = std::make_shared<AnimatorController>();
        AnimState show;
        show.name = "show";
        show.length = run_values::kAnnouncementSeconds;
        show.loop = false;
        show.events = {{run_values::kAnnouncementSeconds, "CloseObject"}};
        a->states = {show};
        a->defaultState = "show";
        return a;
    }();
    return c;
}

// The text starts as "0" and stays so until the label's user writes a value.
Label& number(GameObject& parent, const char* name, Place p, float size, TextAlign align, Color c) {
    Label& l = makeLabel(parent, name, "0", p, size, align);
    l.color = c;
    l.outline = 2.f;
    return l;
}

GameObject& icon(GameObject& parent, Scene& s, const char* name, const char* sprite, Place p) {
    GameObject& o = makeGroup(parent, name, p);
    auto& img = o.addComponent<Image>();
    img.raycastTarget = false;
    img.preserveAspect = true;
    setUiSprite(img, s, sprite);
    return o;
}

// Health or experience: a bar with "current / max" over it.
Image& statBar(GameObject& hud, const char* name, Place p, Color fill, float font,
               ui::Label*& current, ui::Label*& max, const char* currentName, const char* maxName) {
    Image& bar = makeBar(hud, name, p, fill);
    // makeBar returns the filling part, and its parent is the frame. The frame must carry the
    // bar's name, because paths such as "HUD/health_image/Fill" lead through it.
    GameObject& frame = *bar.gameObject().parent();
    frame.setName(name);
    const float w = p.size.x, h = p.size.y;
    // Both numbers run towards the slash in the middle. On the 470 wide health bar each gets 235 -
    // 10 = 225 units and the slash 20, which adds up to 470 again. The labels are handed back
    // through the pointer references, here straight into the manager's fields.
    current = &number(frame, currentName, {Anchor::Left, {0, 0}, {w * 0.5f - 10.f, h}}, font,
                      TextAlign::Right, art::palette::kUiPaper);
    makeLabel(frame, "斜线", "/", {Anchor::Center, {0, 0}, {20, h}}, font, TextAlign::Center)
        .outline = 2.f;
    max = &number(frame, maxName, {Anchor::Right, {0, 0}, {w * 0.5f - 10.f, h}}, font,
                  TextAlign::Left, art::palette::kUiPaper);
    return bar;
}

}  // namespace

GameObject& buildRunHud(Scene& s, Globalmanager& gm) {
    GameObject& hud = s.createObject(run_hud::kCanvas);
    // The menus' canvas uses order 10, which places the menus above this display.
    hud.addComponent<Canvas>().sortingOrder = 0;
    hud.addComponent<RectTransform>().fill();
    gm._canvas = &hud.transform();

    // Top left: the level medallion, health and experience.
    GameObject& level =
        icon(hud, s, "等级", "hud.medallion", {Anchor::TopLeft, {20, 16}, {132, 132}});
    gm.levelNum = &number(level, "levelNum", {Anchor::Center, {0, -2}, {110, 70}}, 52,
                          TextAlign::Center, art::palette::kUiGoldLight);
    makeLabel(level, "级", "级", {Anchor::Bottom, {0, -10}, {60, 28}}, 22, TextAlign::Center)
        .color = art::palette::kUiPaperDim;

    gm.health_image = &statBar(hud, "health_image", {Anchor::TopLeft, {164, 30}, {470, 42}},
                               art::palette::kUiHealthBar, 26, gm.currentHealthNum, gm.maxHealthNum,
                               "currentHealthNum", "maxHealthNum");
    gm.exp_image =
        &statBar(hud, "exp_image", {Anchor::TopLeft, {164, 84}, {400, 28}}, art::palette::kUiExpBar,
                 20, gm.currentExpNum, gm.maxExpNum, "currentExpNum", "maxExpNum");

    // Diagnostic read-outs under the bars, hidden unless switched on.
    auto readout = [&](const char* name, const char* caption, const char* valueName,
                       float y) -> GameObject& {
        // Returns the group and not the number, so that caption and value can be switched
        // together; the value label is looked up by name afterwards.
        GameObject& g = makeGroup(hud, name, {Anchor::TopLeft, {168, y}, {300, 34}});
        makeLabel(g, "caption", caption, {Anchor::Left, {0, 0}, {90, 34}}, 24).color =
            art::palette::kUiPaperDim;
        number(g, valueName, {Anchor::Left, {92, 0}, {200, 34}}, 24, TextAlign::Left,
               art::palette::kUiPaper);
        return g;
    };
    gm.fpsNumDisplay = &readout("fpsNumDisplay", "帧率", "fpsNum", 124);
    // The name searched for must equal the value name given to readout just above, since the
    // result of the search is used directly.
    gm.fpsNum = gm.fpsNumDisplay->transform().find("fpsNum")->gameObject().getComponent<Label>();
    gm.enemyNumDisplay = &readout("enemyNumDisplay", "敌人", "enemyCountNum", 160);
    gm.enemyCountNum =
        gm.enemyNumDisplay->transform().find("enemyCountNum")->gameObject().getComponent<Label>();

    // Top centre: the clock and, under it, the run's mode and stage.
    Image& plate = makePanel(hud, "时钟", {Anchor::Top, {0, 16}, {250, 76}});
    plate.raycastTarget = false;
    GameObject& clock = plate.gameObject();
    // Minutes, colon and seconds share the plate's 250 units as 113 + 24 + 113. Minutes are
    // aligned right and seconds left, so the digits stay close to the colon.
    gm.minuteNum = &number(clock, "minuteNum", {Anchor::Left, {0, 0}, {113, 76}}, 46,
                           TextAlign::Right, art::palette::kUiGoldLight);
    gm.minuteNum->text = "00";
    makeLabel(clock, "冒号", ":", {Anchor::Center, {0, -3}, {24, 76}}, 46, TextAlign::Center)
        .color = art::palette::kUiGoldLight;
    gm.secondNum = &number(clock, "secondNum", {Anchor::Right, {0, 0}, {113, 76}}, 46,
                           TextAlign::Left, art::palette::kUiGoldLight);
    gm.secondNum->text = "00";
    Label& mode = makeLabel(hud, "gameModeText", "", {Anchor::Top, {0, 96}, {300, 34}}, 24,
                            TextAlign::Center);
    mode.color = art::palette::kUiPaperDim;
    mode.outline = 2.f;
    gm.gameModeText = &mode;

    // Top right: the kill count beside the time compass.
    Image& kills = makePanel(hud, "击杀", {Anchor::TopRight, {-344, 44}, {196, 66}});
    kills.raycastTarget = false;
    icon(kills.gameObject(), s, "icon", "hud.icon.kill", {Anchor::Left, {10, 0}, {50, 50}});
    gm.killNumberText =
        &number(kills.gameObject(), "killNumberText", {Anchor::Right, {-14, 0}, {120, 66}}, 34,
                TextAlign::Right, art::palette::kUiPaper);

    GameObject& compass =
        icon(hud, s, "时间罗盘", "hud.compass", {Anchor::TopRight, {-126, 12}, {204, 204}});
    // The pivot is set as a fraction, 110 / 176 = 0.625 of the height, so it stays on the same
    // spot of the picture when the needle's size is changed.
    GameObject& needle =
        icon(compass, s, "指针", "hud.needle", {Anchor::Center, {0, 0}, {38.25f, 140.25f}});
    // The needle turns about the compass centre, which sits 110 of its 176 pixels down.
    needle.getComponent<RectTransform>()->pivot = {0.5f, 110.f / 176.f};

    // The announcement of day and night: shown by the run manager, closed by its own clip.
    Image& board = makePanel(hud, "clockDisplay", {Anchor::Top, {0, 190}, {820, 112}});
    board.raycastTarget = false;
    GameObject& boardObject = board.gameObject();
    // Sun and moon occupy the same place, so just one of them may be active at a time. The board
    // starts with the sun, and AnnouncementLook corrects the choice on its first frames.
    GameObject& sun =
        icon(boardObject, s, "sun", "hud.icon.sun", {Anchor::Left, {26, 0}, {72, 72}});
    GameObject& moon =
        icon(boardObject, s, "moon", "hud.icon.moon", {Anchor::Left, {26, 0}, {72, 72}});
    moon.setActive(false);
    // With a stretched anchor the size is added to the parent's: 820 - 110 = 710 units wide,
    // shifted 40 to the right to leave room for the icon.
    Label& text = makeLabel(boardObject, "clockText", "", {Anchor::StretchAll, {40, 0}, {-110, 0}},
                            46, TextAlign::Center);
    text.color = art::palette::kUiPaper;
    text.outline = 2.f;
    gm.clockText = &text;
    boardObject.addComponent<Animator>().setController(announcementController());
    boardObject.addComponent<FadeControl>().fadeObject = &boardObject;
    auto& look = boardObject.addComponent<AnnouncementLook>();
    // The animator has to be on the board before this line, or the lookup would find nothing and
    // the board would stay transparent.
    look.anim = boardObject.getComponent<Animator>();
    look.sun = &sun;
    look.moon = &moon;
    boardObject.setActive(false);
    gm.clockDisplay = &boardObject;

    // Bottom centre, between the stick and the skill button: what happened to the save file.
    GameObject& notice = makeGroup(hud, "存档提示", {Anchor::Bottom, {0, -24}, {760, 124}});
    Image& noticePanel = makePanel(notice, "panel", {Anchor::StretchAll, {0, 0}, {0, 0}});
    noticePanel.raycastTarget = false;
    Label& noticeText = makeLabel(noticePanel.gameObject(), "text", "",
                                  {Anchor::StretchAll, {0, 0}, {-48, -16}}, 28, TextAlign::Center);
    noticeText.color = art::palette::kUiPaper;
    noticeText.verticalAlign = VerticalAlign::Middle;
    noticeText.wrap = true;
    // The toast sits on the outer group and is given the inner panel, so hiding the panel does not
    // switch off the toast itself.
    auto& toast = notice.addComponent<SaveNoticeToast>();
    toast.panel = &noticePanel.gameObject();
    toast.text = &noticeText;
    toast.seconds = notice_values::kSaveNoticeSeconds;

    return hud;
}

}  // namespace lf
