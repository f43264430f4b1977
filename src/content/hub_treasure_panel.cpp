// The treasure panel: the owned treasures in a list on the left (picture and name), the
// tapped one's name and description with equip and take-off on the right, and the message
// window that confirms either.
#include <string>

#include "art/ui/ui_kit.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_scene.hpp"
#include "content/treasure_catalogue.hpp"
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
#include "platform/ui/scroll_view.hpp"
#include "progression/treasure_item.hpp"
#include "progression/treasure_panel.hpp"

namespace lf {

using namespace ui;
namespace L = hub_layout;

namespace {

// Used both for the height of an entry and for the stacking step, so the two cannot drift apart.
// One step is 132 + 12 = 144.
constexpr float kRowHeight = 132.f;
constexpr float kRowGap = 12.f;

// Stacks the list's entries from the top in list order (the panel makes them all at one
// spot), names each after its treasure, so a path finds it, and marks the equipped one and
// the one tapped last; greys the equip button while no treasure is tapped.
class TreasureListLayout : public Behaviour {
public:
    // Both pointers are optional; onFrame skips whichever is null.
    GameObject* empty = nullptr;  // shown while nothing is listed
    Selectable* equip = nullptr;

    // Rebuilds the list's look from the current state each frame: the tapped treasure comes from
    // TreasurePanel, the equipped one from the store. Entries added or removed are therefore
    // restacked without a call from the panel.
    void onFrame() override {
        const TreasurePanel& panel = TreasurePanel::required();
        // With nothing saved the id reads as 999, which marks no entry as long as no treasure has
        // that id.
        const int equipped = services().store->getInt("Treasure", 999);
        float y = 0.f;
        int listed = 0;
        for (Transform* t : transform().children()) {
            GameObject& o = t->gameObject();
            // A destroyed entry can still be among the children; counting it would leave a gap in
            // the list and keep the empty hint hidden.
            if (o.isDestroyed()) continue;
            if (auto* item = o.getComponent<TreasureItem>()) {
                std::string name = "Treasure" + std::to_string(item->id);
                // Renames just once per entry: treasure 7 becomes "Treasure7", and later frames
                // find the name already right.
                if (o.name() != name) o.setName(std::move(name));
                mark(o, "已装备", item->id == equipped);
                // The number alone is not enough: isSelect must be set too, or a leftover
                // treasureNum would keep an entry marked.
                mark(o, "选中", panel.isSelect && panel.treasureNum == item->id);
            }
            // Live children land at y = 0, 144, 288 and so on. One without a TreasureItem would
            // get no name or marks but would still take a row.
            if (auto* r = o.getComponent<RectTransform>()) r->anchoredPosition = {0.f, y};
            y += kRowHeight + kRowGap;
            ++listed;
        }
        // Compared first, so setActive runs only when the list turns empty or stops being so.
        if (empty && empty->activeSelf() != (listed == 0)) empty->setActive(listed == 0);
        if (equip) equip->setLooksUnavailable(!panel.isSelect);
    }

private:
    // Finds the mark by its object name, which must match the one given in entryTemplate; a
    // missing child is passed over silently. The state is set only on a change.
    static void mark(GameObject& entry, const char* child, bool on) {
        if (Transform* t = entry.transform().find(child))
            if (t->gameObject().activeSelf() != on) t->gameObject().setActive(on);
    }
};

// Returns a recipe, not an object: the function inside fills in the root it is given. It captures
// nothing from here, so it stays valid after this call returns.
Template entryTemplate() {
    return {"TreasureEntry", [](GameObject& root) {
                // Stretched across the content's width less 16; the height is the row height that
                // the layout steps by.
                root.addComponent<RectTransform>().place(Anchor::StretchTop, {0, 0},
                                                         {-16.f, kRowHeight});
                auto& face = root.addComponent<Image>();
                face.color = art::palette::kUiPanelLight;
                face.cornerRadius = 16.f;
                face.borderWidth = 2.f;
                face.borderColor = art::palette::kUiCardRim;
                face.bevel = true;
                auto& button = root.addComponent<Button>();
                // The TreasureItem holds the entry's id and the pointers to its picture and name,
                // which are set below as those children are made.
                auto& item = root.addComponent<TreasureItem>();
                GameObject& pic = makeGroup(root, "image", {Anchor::Left, {16, 0}, {110, 110}});
                item.image = &pic.addComponent<Image>();
                item.image->preserveAspect = true;
                item.image->raycastTarget = false;
                Label& name = makeLabel(root, "treasureNameText", "",
                                        {Anchor::Left, {146, 0}, {300, 70}}, 40);
                name.color = art::palette::kUiGoldLight;
                name.outline = 1.5f;
                item.treasureNameText = &name;
                Label& worn = makeLabel(root, "已装备", "已装备",
                                        {Anchor::Right, {-20, 0}, {110, 50}}, 28, TextAlign::Right);
                worn.color = art::palette::kJadeLight;
                worn.outline = 1.5f;
                // Starts hidden; the layout shows it by the name "已装备" when this entry's id is the
                // equipped one.
                worn.gameObject().setActive(false);
                // Made last and stretched over the whole entry, so its rim frames the picture and
                // name as well.
                GameObject& picked = makeGroup(root, "选中", {Anchor::StretchAll, {}, {}});
                picked.getComponent<RectTransform>()->fill();
                auto& glow = picked.addComponent<Image>();
                glow.color = art::palette::kUiGold.withAlpha(40);
                glow.cornerRadius = 16.f;
                glow.borderWidth = 4.f;
                glow.borderColor = art::palette::kUiGoldLight;
                // The glow covers the entry's button, so it must not catch the presses meant for
                // it.
                glow.raycastTarget = false;
                picked.setActive(false);
                // The item lives on the same root as the button, so the pointer the listener
                // copies belongs to the entry itself.
                TreasureItem* it = &item;
                button.onClick.addListener(root, [it] { it->SelectItem(); });
            }};
}

}  // namespace

GameObject& buildTreasurePanel(Scene&, GameObject& canvas) {
    // Static because the panel keeps a pointer to it and needs it after this function returns. It
    // is made on the first call and shared by later ones.
    static const Template entry = entryTemplate();
    GameObject& root =
        makeHubOverlay(canvas, "treasure", "秘宝", {L::kTreasurePanelW, L::kTreasurePanelH});
    GameObject& panel = hubPanelOf(root);
    auto& tp = root.addComponent<TreasurePanel>();
    TreasurePanel* t = &tp;

    // A backing apart from the scroll list, which sits 16 inside it on every side: 520 - 32 = 488
    // and 650 - 32 = 618.
    Image& listBack = makePanel(panel, "列表底", {Anchor::TopLeft, {40, 130}, {520, 650}});
    listBack.color = art::palette::kUiWell.withAlpha(170);
    ScrollView& list = makeScrollList(panel, "列表", {Anchor::TopLeft, {56, 146}, {488, 618}});
    GameObject& content = *list.content();
    // Must be on the scroll content, since it stacks the children of its own transform.
    auto& layout = content.addComponent<TreasureListLayout>();
    tp.treasureList = &treasureCatalogue();
    // This field takes the scroll content, not the canvas passed in, so that the entries end up
    // where the layout looks for them.
    tp._canvas = &content.transform();
    tp.treasureObj = &entry;
    // A child of the backing, not of the content: there it would be counted as an entry, and the
    // list would never look empty.
    Label& none = makeLabel(listBack.gameObject(), "空", "尚未获得秘宝\r\n可在商店与抽奖中获得",
                            {Anchor::Center, {0, 0}, {480, 110}}, 30, TextAlign::Center);
    none.color = art::palette::kUiPaperDim;
    layout.empty = &none.gameObject();

    Image& detail = makePanel(panel, "详情", {Anchor::TopRight, {-40, 130}, {760, 650}});
    detail.color = art::palette::kUiPanelLight;
    GameObject& d = detail.gameObject();
    Label& name = makeLabel(d, "treasureNameText", "", {Anchor::Top, {0, 36}, {680, 70}}, 50,
                            TextAlign::Center);
    name.color = art::palette::kUiGoldLight;
    name.outline = 2.f;
    Label& info = makeLabel(d, "treasureContentText", "点选左侧秘宝，查看其效果",
                            {Anchor::Top, {0, 140}, {680, 300}}, 32, TextAlign::Left);
    info.wrap = true;
    info.verticalAlign = VerticalAlign::Top;
    tp.treasureNameText = &name;
    tp.treasureContentText = &info;
    Button& equip =
        makeButton(d, "EnterTreasure", "装备", {Anchor::Bottom, {-170, -50}, {280, 92}});
    equip.onClick.addListener(root, [t] { t->EnterTreasure(); });
    // The layout greys this button while nothing is tapped. The take-off button is not handed
    // over, so its look does not depend on the selection.
    layout.equip = &equip;
    makeButton(d, "CancelTreasure", "卸下", {Anchor::Bottom, {170, -50}, {280, 92}},
               ButtonLook::Dark)
        .onClick.addListener(root, [t] { t->CancelTreasure(); });

    GameObject& tips = makeGroup(root, "tips", {Anchor::StretchAll, {}, {}});
    // Fills the whole root, so the veil covers the list and the details while a message is up.
    tips.getComponent<RectTransform>()->fill();
    tips.addComponent<Image>().color = art::palette::kUiVeil.withAlpha(140);
    Image& box = makePanel(tips, "框", {Anchor::Center, {0, 0}, {640, 340}});
    box.cornerRadius = 26.f;
    box.color = art::palette::kUiPanelSolid;
    Label& msg = makeLabel(box.gameObject(), "tipsInfo", "", {Anchor::Top, {0, 56}, {580, 130}}, 42,
                           TextAlign::Center);
    msg.color = art::palette::kUiGoldLight;
    msg.outline = 1.5f;
    makeButton(box.gameObject(), "Tips", "好", {Anchor::Bottom, {0, -44}, {260, 88}})
        .onClick.addListener(root, [t] { t->Tips(); });
    // Hidden after its children are made; the panel gets direct pointers to the window and its
    // text, and the button above calls Tips.
    tips.setActive(false);
    tp.tips = &tips;
    tp.tipsInfo = &msg;
    return root;
}

}  // namespace lf
