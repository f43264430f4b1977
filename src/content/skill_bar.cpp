/*
 * Builds the HUD's row of skill icons. Each entry of kIcons becomes a template that runs buildIcon
 * on a fresh root, and buildSkillBar makes an empty bar, hands pointers to these templates to its
 * SkillIconControl and sets the starting times. An icon carries an IconDescription that points at
 * the icon's own labels and sweep. SkillBarLayout finds its place once it turns up among the bar's
 * children.
 */
#include "content/skill_bar.hpp"

#include <string>
#include <vector>

#include "art/sprite_bank.hpp"
#include "art/ui/ui_kit.hpp"
#include "content/values/skill_values.hpp"
#include "core/skill_icon_control.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "skills/icon_description.hpp"

namespace lf {

namespace sv = skill_values;
using namespace ui;

namespace {

// The icons' pictures and rim colours, by skill number.
struct IconLook {
    const char* name;
    const char* sprite;
    Color rim;
};
// The position in this table is the skill number. The loop in skillIconTemplates has the same
// bound of 7, so a new skill needs both changed, and reordering rows would give skills each
// other's pictures.
constexpr IconLook kIcons[7] = {
    {"铜钱飞剑", "icon.sword", art::palette::kUiGold},
    {"八卦镜", "icon.shield", art::palette::kUiRimMirror},
    {"火符", "icon.fire", art::palette::kUiRimFire},
    {"护体玉佩", "icon.jade", art::palette::kUiRimJade},
    {"摄魂铃", "icon.bell", art::palette::kUiRimBell},
    {"傀儡术", "icon.puppet", art::palette::kUiRimPuppet},
    {"五雷令", "icon.lightning", art::palette::kUiRimThunder},
};

// Lays the icons out left to right in learning order (the order of the bar's children).
class SkillBarLayout : public Behaviour {
public:
    // Checks the child count each frame and lays out the whole row only when it differs from the
    // last one, so a swap that keeps the count goes unnoticed. Icon i sits at i times size plus
    // gap: with a size of 80 and a gap of 10, the third icon starts at x = 180.
    void onFrame() override {
        Transform& t = transform();
        if (t.childCount() == placed_) return;
        placed_ = t.childCount();
        for (std::size_t i = 0; i < placed_; ++i)
            if (auto* r = t.child(i)->gameObject().getComponent<RectTransform>())
                r->place(Anchor::Left,
                         {static_cast<float>(i) * (sv::kIconSize + sv::kIconGap), 0.f},
                         {sv::kIconSize, sv::kIconSize});
    }

private:
    std::size_t placed_ = 0;
};

void setPicture(Image& image, Scene& s, std::string_view sprite) {
    const art::SpriteRef* r = art::SpriteBank::of(s.services()).find(sprite);
    if (r && r->texture) {
        image.texture = r->texture;
        image.source = r->source;
        image.preserveAspect = true;
    } else {
        image.color.a = 0;  // headless, or a sprite missing: nothing to draw
    }
}

// A child stretched over its parent, so the cool-down layers follow the icon's size.
GameObject& filled(GameObject& parent, const char* name) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.addComponent<RectTransform>().fill();
    return o;
}

void buildIcon(GameObject& root, int skillNum) {
    Scene& s = root.scene();
    const IconLook& look = kIcons[skillNum];
    const float size = sv::kIconSize;
    // The empty position is only a start: SkillBarLayout places the icon once it is a child of the
    // bar.
    root.addComponent<RectTransform>().place(Anchor::Left, {}, {size, size});
    auto& plate = root.addComponent<Image>();
    plate.color = art::palette::kUiPanel;
    plate.cornerRadius = 14.f;
    plate.borderWidth = 3.f;
    plate.borderColor = look.rim;
    plate.bevel = true;
    plate.raycastTarget = false;

    GameObject& pic = s.createObject("图标", &root);
    // The uneven insets leave more room at one edge, 16 against 6 at the opposite one, and keep
    // the picture inside the plate's 3 unit border.
    pic.addComponent<RectTransform>().fill(8.f, 6.f, 8.f, 16.f);
    auto& picture = pic.addComponent<Image>();
    picture.raycastTarget = false;
    setPicture(picture, s, look.sprite);

    auto& desc = root.addComponent<IconDescription>();
    desc.iconNum = skillNum;

    // The cool-down: a dark sweep over the picture that empties clockwise as the wait runs
    // out, and the seconds left in its middle. Hidden while the skill is ready.
    GameObject& timer = filled(root, skill_bar::kTimer);
    GameObject& sweepObj = filled(timer, "遮罩");
    auto& sweep = sweepObj.addComponent<Image>();
    sweep.color = art::palette::kUiSkillCooldown;
    // The same radius as the plate, so that the dark sweep does not stick out at the rounded
    // corners.
    sweep.cornerRadius = 14.f;
    sweep.fillMethod = FillMethod::Radial360;
    sweep.raycastTarget = false;
    desc.skillTimeImage = &sweep;
    Label& seconds = makeLabel(timer, "秒数", "", {Anchor::Center, {0.f, -6.f}, {size, 50.f}}, 38.f,
                               TextAlign::Center);
    seconds.verticalAlign = VerticalAlign::Middle;
    seconds.color = art::palette::kUiGoldLight;
    seconds.outline = 2.5f;
    desc.skillTimeTmp = &seconds;
    desc.timer = &timer;
    // Switched off only after the description holds its pointers to the overlay, the sweep and the
    // seconds; it is reached through those from here on.
    timer.setActive(false);

    // The level stays readable over the sweep.
    Label& level = makeLabel(root, skill_bar::kLevel, "LV:1",
                             {Anchor::Bottom, {0.f, -2.f}, {size, 26.f}}, 20.f, TextAlign::Center);
    level.color = art::palette::kUiPaper;
    level.outline = 2.f;
    desc.iconLevelDescription = &level;
}

}  // namespace

// The vector is filled once and is const afterwards, so its elements never move. buildSkillBar
// relies on this when it stores their addresses.
const std::vector<Template>& skillIconTemplates() {
    static const std::vector<Template> all = [] {
        std::vector<Template> t;
        // The lambda takes k by value because it runs long after this loop has ended.
        for (int k = 0; k < 7; ++k)
            t.push_back({std::string("技能图标") + std::to_string(k),
                         [k](GameObject& root) { buildIcon(root, k); }});
        return t;
    }();
    return all;
}

SkillIconControl& buildSkillBar(Scene& s, GameObject& hudCanvas) {
    GameObject& bar = s.createObject(skill_bar::kBar, &hudCanvas);
    // There is one gap fewer than there are slots: 4 slots of 80 with gaps of 10 make 350.
    const float width = sv::kBarSlots * sv::kIconSize + (sv::kBarSlots - 1) * sv::kIconGap;
    bar.addComponent<RectTransform>().place(Anchor::TopLeft, sv::kBarAt, {width, sv::kIconSize});
    bar.addComponent<SkillBarLayout>();
    auto& icons = bar.addComponent<SkillIconControl>();
    icons.skill_parent = &bar.transform();
    for (const Template& t : skillIconTemplates()) icons.icon.push_back(&t);
    // Every icon starts at its skill's full cool-down.
    icons.skillTime1 = sv::kNoSwordTime;
    // These fields count from 1 while skill numbers count from 0, so skillTime2 belongs to icon 1,
    // the mirror.
    icons.skillTime2 = sv::kNoShieldTime;
    icons.skillTime3 = sv::kNoFireTime;
    icons.skillTime4 = sv::kNoJadeTime;
    icons.skillTime5 = sv::kNoBellTime;
    icons.skillTime6 = 0.f;  // the puppet has no cool-down
    icons.skillTime7 = sv::kNoLightningTime;
    return icons;
}

}  // namespace lf
