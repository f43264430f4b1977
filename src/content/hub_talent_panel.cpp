// The talent panel: twelve tiles in three rows of four, the selection frame over the chosen
// tile, and the chosen talent's name, description, price, upgrade and reset on the right.
#include <string>

#include "art/ui/ui_kit.hpp"
#include "art/ui_sprite.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/values/hub_layout.hpp"
#include "platform/scene/behaviour.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progression/technology.hpp"

namespace lf {

using namespace ui;
namespace L = hub_layout;
namespace pal = art::palette;

namespace {

// Also the base of the selection frame's size, which adds 14 to each side length.
constexpr Vec2 kTileSize{205.f, 220.f};

// Entry num - 1 belongs to talent num. The health icon serves talents 1, 5 and 10, attack 2 and 8,
// defend 3 and 11; the tint is what tells those tiles apart.
struct TileLook {
    const char* icon;
    Color tint;
};
// The card icons of the level-up offers, tinted where two talents share one.
constexpr TileLook kTileLooks[12] = {
    {"card.icon.health", pal::kUntinted},        {"card.icon.attack", pal::kUntinted},
    {"card.icon.defend", pal::kUntinted},        {"card.icon.speed", pal::kUntinted},
    {"card.icon.health", pal::kUiTileLifeRegen}, {"card.icon.magic", pal::kUntinted},
    {"card.icon.exp", pal::kUntinted},           {"card.icon.attack", pal::kUiTileAttackSpeed},
    {"card.icon.range", pal::kUntinted},         {"card.icon.health", pal::kUiTileLifeSteal},
    {"card.icon.defend", pal::kUiTileCounter},   {"card.icon.pet", pal::kUntinted},
};

// Five marks under each tile's icon, lit up to the talent's level.
class TalentPips : public Behaviour {
public:
    // First index is the talent number minus one, second the mark from left to right. Slots start
    // null and are filled while the tiles are built.
    Image* pips[12][5] = {};

    // Reads the saved levels anew each frame, so an upgrade or a reset shows without anyone
    // notifying this class. A level of 3 lights marks 0, 1 and 2; a missing key counts as 0, and a
    // level above 5 would simply light all five.
    void onFrame() override {
        const PrefStore& store = *services().store;
        for (int num = 1; num <= 12; ++num) {
            int level = store.getInt(Technology::Talents()[std::size_t(num - 1)].levelKey, 0);
            for (int i = 0; i < 5; ++i) {
                Color c = i < level ? art::palette::kUiGoldLight : art::palette::kUiPipEmpty;
                // An empty slot is skipped, and a colour is written just when it differs, so
                // unchanged marks are left alone.
                if (Image* pip = pips[num - 1][i]; pip && pip->color != c) pip->color = c;
            }
        }
    }
};

}  // namespace

GameObject& buildTalentPanel(Scene& s, GameObject& canvas) {
    GameObject& root =
        makeHubOverlay(canvas, "technology", "天赋", {L::kTalentPanelW, L::kTalentPanelH});
    GameObject& panel = hubPanelOf(root);
    auto& tech = root.addComponent<Technology>();
    // Captured by value in the button listeners, which outlive this function's locals.
    Technology* t = &tech;

    GameObject& grid = makeGroup(panel, "天赋", {Anchor::TopLeft, {50, 130}, {880, 700}});
    // Sits on the grid, so it runs with the panel's objects; the loop below hands it the marks one
    // by one.
    auto& pips = grid.addComponent<TalentPips>();
    for (int num = 1; num <= 12; ++num) {
        // Tile numbers run from 1 to 12, while the tables are indexed from 0, hence the num - 1
        // throughout the loop. The sign of y is flipped because offsets from the top-left anchor
        // grow downwards here.
        Vec2 at = Technology::TilePosition(num);
        Button& tile = makeButton(grid, "Tile" + std::to_string(num), "",
                                  {Anchor::TopLeft, {at.x, -at.y}, kTileSize}, ButtonLook::Dark);
        // With the pivot in the middle, the tile's position names its centre. The selection frame
        // below has the same pivot, so equal positions put it evenly around a tile.
        tile.gameObject().getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
        GameObject& o = tile.gameObject();
        Image& icon = makeGroup(o, "图标", {Anchor::Top, {0, 44}, {92, 92}}).addComponent<Image>();
        icon.preserveAspect = true;
        icon.raycastTarget = false;
        setUiSprite(icon, s, kTileLooks[num - 1].icon);
        icon.color = kTileLooks[num - 1].tint;
        for (int i = 0; i < 5; ++i) {
            // Centres the five marks on the tile: i - 2 runs from -2 to 2, giving x = -52, -26, 0,
            // 26 and 52.
            Image& pip = makeGroup(o, "级" + std::to_string(i + 1),
                                   {Anchor::Top, {float(i - 2) * 26.f, 142}, {16, 16}})
                             .addComponent<Image>();
            // Half of the 16-unit side, which turns the square into a round dot.
            pip.cornerRadius = 8.f;
            pip.borderWidth = 1.5f;
            pip.borderColor = art::palette::kUiBorder;
            pip.raycastTarget = false;
            pips.pips[num - 1][i] = &pip;
        }
        const Technology::Talent& talent = Technology::Talents()[std::size_t(num - 1)];
        makeLabel(o, "名字", talent.name, {Anchor::Top, {0, 8}, {195, 40}}, 30, TextAlign::Center)
            .outline = 1.5f;
        // Right-aligned so that the digit stands against the fixed "/5" beside it and the two read
        // as one, such as "3/5".
        Label& level =
            makeLabel(o, "等级", "0", {Anchor::Bottom, {-22, -10}, {60, 48}}, 38, TextAlign::Right);
        level.color = art::palette::kUiGoldLight;
        level.outline = 1.5f;
        makeLabel(o, "满级", "/5", {Anchor::Bottom, {42, -10}, {60, 48}}, 30).color =
            art::palette::kUiPaperDim;
        // Must keep the order of Technology::Talents(): the slot at num - 1 receives this tile's
        // label, so for num = 8 it is t_attackSpeedLevel. A swapped pair would show one talent's
        // level on another's tile.
        ui::Label** slots[12] = {
            &tech.t_healthLevel,    &tech.t_attackLevel,       &tech.t_defendLevel,
            &tech.t_speedLevel,     &tech.t_lifeLevel,         &tech.t_magicLevel,
            &tech.t_expLevel,       &tech.t_attackSpeedLevel,  &tech.t_attackRangeLevel,
            &tech.t_suckBloodLevel, &tech.t_attackDefendLevel, &tech.t_petAttackSpeedLevel};
        *slots[num - 1] = &level;
        // Each listener holds its own copy of num and passes it on counted from 1.
        tile.onClick.addListener(root, [t, num] { t->Select(num); });
    }
    // The frame over the chosen tile; it takes no presses, so the tile under it still does.
    GameObject& box =
        makeGroup(grid, "choiceBox", {Anchor::TopLeft, {100, 100}, kTileSize + Vec2{14, 14}});
    auto* boxRect = box.getComponent<RectTransform>();
    // Centred like the tiles, the frame of 219 by 234 stands out 7 units on every side of a 205 by
    // 220 tile.
    boxRect->pivot = {0.5f, 0.5f};
    auto& frame = box.addComponent<Image>();
    // Nearly transparent, because the frame lies over the tile and its text must stay readable.
    frame.color = art::palette::kUiGold.withAlpha(40);
    frame.cornerRadius = 20.f;
    frame.borderWidth = 5.f;
    frame.borderColor = art::palette::kUiGoldLight;
    frame.raycastTarget = false;
    // Technology gets the rectangle itself, so it can move the frame without knowing the Image on
    // it.
    tech.choiceBox = boxRect;

    Image& detail = makePanel(panel, "详情", {Anchor::TopRight, {-50, 130}, {620, 700}});
    detail.color = art::palette::kUiPanelLight;
    GameObject& d = detail.gameObject();
    Label& name =
        makeLabel(d, "t_name", "", {Anchor::Top, {0, 30}, {560, 70}}, 48, TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    Label& info =
        makeLabel(d, "t_info", "", {Anchor::Top, {0, 130}, {540, 200}}, 34, TextAlign::Center);
    info.wrap = true;
    info.verticalAlign = VerticalAlign::Top;
    Label& coin =
        makeLabel(d, "t_coinText", "", {Anchor::Top, {0, 360}, {540, 64}}, 38, TextAlign::Center);
    coin.color = art::palette::kUiGoldLight;
    // The three texts start empty and belong to Technology from here; the panel itself never fills
    // them.
    tech.t_name = &name;
    tech.t_info = &info;
    tech.t_coinText = &coin;
    // Measured from the bottom edge: reset takes 40 to 124, and this button starts at 150, which
    // leaves 26 between them.
    makeButton(d, "AddLevel", "升级", {Anchor::Bottom, {0, -150}, {360, 96}})
        .onClick.addListener(root, [t] { t->AddLevel(); });
    makeButton(d, "ReT_set", "重置天赋", {Anchor::Bottom, {0, -40}, {360, 84}},
               ButtonLook::Cinnabar)
        .onClick.addListener(root, [t] { t->ReT_set(); });
    return root;
}

}  // namespace lf
