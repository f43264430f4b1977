// The custom difficulty editor: the preset slot and its name along the top, day and night,
// speed, pickups and the six modifiers for all enemies on the left, the ten values of each
// enemy kind as a table on the right; the naming window over it when a preset is saved.
#include <array>
#include <string>

#include "art/ui/ui_kit.hpp"
#include "content/hub_panels.hpp"
#include "content/hub_stage_and_reward_panels.hpp"
#include "content/values/difficulty_values.hpp"
#include "content/values/enemy_names.hpp"
#include "core/enemy_kinds.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/toggle.hpp"
#include "platform/ui/toggle_group.hpp"
#include "progression/custom_panel.hpp"
#include "progression/difficulty_option.hpp"
#include "progression/re_game_mode_name.hpp"
#include "services/audio_cue.hpp"

namespace lf::stage_and_reward {

using namespace ui;

namespace {

// Returns the label so that callers can set its colour in the same statement. The text is centred
// vertically, which keeps a caption level with the taller toggle, input or button beside it.
Label& caption(GameObject& parent, std::string name, const char* text, Place p, float size = 28.f,
               TextAlign align = TextAlign::Left) {
    Label& l = makeLabel(parent, std::move(name), text, p, size, align);
    l.verticalAlign = VerticalAlign::Middle;
    return l;
}

// The label showing field i's value and the input that edits it.
void valueCell(CustomPanel& panel, GameObject& parent, int field, Place label, Place input,
               float labelSize) {
    // `field` is a position in customFields(), and that entry decides the names, the number type
    // and the list the input belongs to. The label is stored by this same index, so it can be
    // filled in any order, unlike the input at the end.
    const CustomField& f = customFields()[std::size_t(field)];
    Label& value = caption(parent, f.name + "Text", "", label, labelSize, TextAlign::Center);
    value.color = art::palette::kUiGoldLight;
    panel.valueTexts[std::size_t(field)] = &value;
    InputField& in = makeInputField(parent, f.name, "", input);
    // Whole-number fields refuse a decimal point while typing; the others accept fractions, which
    // the percentage fields need.
    in.contentType = f.isInt ? ContentType::IntegerNumber : ContentType::DecimalNumber;
    // Only ever lowers the size, so that numbers fit the narrow cells; a smaller default is kept.
    in.fontSize = std::min(in.fontSize, 26.f);
    // Appended, not placed by index, so the order of calls is the order in the list. Callers
    // therefore go through a group's fields from first to last.
    panel.listOf(f.list).push_back(&in);
}

// Builds one row of mutually exclusive choices. `options`, `out` and `handlers` are matched by
// position, so `out` and `handlers` need at least as many entries as there are options. Three
// options fill the row: the last starts at 316 and ends at 466 of 470.
ToggleGroup& toggleRow(GameObject& parent, const char* name, const char* title, float y,
                       std::initializer_list<const char*> options, std::span<Toggle*> out,
                       CustomPanel& panel, void (CustomPanel::*const* handlers)()) {
    caption(parent, std::string(name) + "标题", title, {Anchor::TopLeft, {40, y}, {110, 64}}, 30)
        .color = art::palette::kUiGold;
    GameObject& row = makeGroup(parent, name, {Anchor::TopLeft, {150, y}, {470, 64}});
    ToggleGroup& group = row.addComponent<ToggleGroup>();
    int i = 0;
    for (const char* o : options) {
        Toggle& t = makeTab(row, o, o, {Anchor::TopLeft, {float(i) * 158.f, 0}, {150, 64}}, &group);
        out[std::size_t(i)] = &t;
        // The method pointer is copied for the handler, which outlives both the loop and this
        // call.
        auto op = handlers[i];
        CustomPanel* p = &panel;
        // Only the toggle turning on writes: the one turning off has nothing to say.
        t.onValueChanged.addListener(panel.gameObject(), [p, op](bool on) {
            if (on) (p->*op)();
        });
        ++i;
    }
    return group;
}

// Builds the window that asks for a preset's name, hidden, over the whole editor. Its own
// component does the saving; the editor's panel gets just the root, which it needs for opening the
// window.
void buildNaming(GameObject& editor, CustomPanel& panel) {
    GameObject& root = makeGroup(editor, "naming", {Anchor::StretchAll, {}, {}});
    root.getComponent<RectTransform>()->fill();
    root.addComponent<Image>().color = art::palette::kUiVeil;
    Image& box = makePanel(root, "面板", {Anchor::Center, {0, 0}, {760, 400}});
    box.cornerRadius = 26.f;
    box.color = art::palette::kUiBox;
    GameObject& b = box.gameObject();
    Label& title =
        makeLabel(b, "标题", "保存预设", {Anchor::Top, {0, 26}, {600, 64}}, 44, TextAlign::Center);
    title.color = art::palette::kUiGoldLight;
    title.outline = 2.f;
    caption(b, "说明", "为这套自定义难度取个名字", {Anchor::Top, {0, 104}, {640, 44}}, 28,
            TextAlign::Center)
        .color = art::palette::kUiPaperDim;
    auto& naming = root.addComponent<ReGameModeName>();
    naming.gameModeText =
        &makeInputField(b, "gameModeText", "模式名称", {Anchor::Top, {0, 168}, {520, 76}});
    // The cap a saved name is cut to, felt while typing.
    naming.gameModeText->characterLimit = difficulty_values::kMaxNameChars;
    // Handlers keep a pointer to the component, which lives on the same root that owns the
    // listeners.
    ReGameModeName* n = &naming;
    makeButton(b, "ReName", "保存", {Anchor::Bottom, {-140, -34}, {240, 80}})
        .onClick.addListener(root, [n] { n->ReName(); });
    GameObject* r = &root;
    asCancel(
        makeButton(b, "取消", "取消", {Anchor::Bottom, {140, -34}, {240, 80}}, ButtonLook::Dark))
        .onClick.addListener(root, [r] {
            playCue(Cue::Menu);
            r->setActive(false);
        });
    panel.gameNamePanel = &root;
    root.setActive(false);
}

}  // namespace

GameObject& buildCustomEditor(GameObject& parent, DifficultyOption& difficulty) {
    GameObject& root = makeHubOverlay(parent, "custom", "自定义难度", {1840, 1000});
    // The panel and its close button are found by the names makeHubOverlay gives them. If those
    // names change there, these lookups have to change as well.
    GameObject& p = root.transform().find("面板")->gameObject();
    auto& panel = root.addComponent<CustomPanel>();
    CustomPanel* cp = &panel;
    Button& close = *p.transform().find("关闭")->gameObject().getComponent<Button>();
    // The overlay's close button arrives with its own action. Without clearing it first, one press
    // would run that action and CloseCustomizeDifficulty both.
    close.onClick.removeAllListeners();
    // Kept as a plain pointer by the close handler, so the difficulty page must live at least as
    // long as this editor.
    DifficultyOption* d = &difficulty;
    close.onClick.addListener(root, [d] { d->CloseCustomizeDifficulty(); });

    // Slot, name, save and delete.
    caption(p, "预设标题", "预设", {Anchor::TopLeft, {40, 120}, {100, 70}}, 30).color =
        art::palette::kUiGold;
    Dropdown& slots = makeDropdown(p, "gameModeList",
                                   {CustomPanel::kEmpty, CustomPanel::kEmpty, CustomPanel::kEmpty},
                                   {Anchor::TopLeft, {140, 120}, {320, 70}});
    // Set before the listener below is attached. SelectGameMode takes no argument and the listener
    // drops the new index, so the panel's own pointer is its link to the dropdown.
    panel.gameModeList = &slots;
    slots.onValueChanged.addListener(root, [cp](int) { cp->SelectGameMode(); });
    caption(p, "当前标题", "当前预设：", {Anchor::TopLeft, {500, 120}, {160, 70}}, 30).color =
        art::palette::kUiPaperDim;
    Label& name = caption(p, "gameModeName", CustomPanel::kEmpty,
                          {Anchor::TopLeft, {660, 120}, {440, 70}}, 34);
    name.color = art::palette::kUiGoldLight;
    panel.gameModeName = &name;
    // Does not save at once: it opens the naming window, and the saving is done by that window's
    // own button.
    makeButton(p, "保存", "保存预设", {Anchor::TopLeft, {1300, 120}, {240, 72}})
        .onClick.addListener(root, [cp] { cp->OpenGameModeNamePanel(); });
    makeButton(p, "删除", "删除预设", {Anchor::TopLeft, {1560, 120}, {240, 72}},
               ButtonLook::Cinnabar)
        .onClick.addListener(root, [cp] { cp->DeletePrefStore(); });

    // Day and night, speed.
    static constexpr void (CustomPanel::*kTime[3])() = {
        &CustomPanel::SceneTimeBtn1, &CustomPanel::SceneTimeBtn2, &CustomPanel::SceneTimeBtn3};
    // Like kTime above, listed in the order of the row's options, and static so that toggleRow can
    // be given the bare array.
    static constexpr void (CustomPanel::*kSpeed[2])() = {&CustomPanel::GameSpeedBtn1,
                                                         &CustomPanel::GameSpeedBtn2};
    // Labels, toggles and methods pair up by position: the second label fills sceneTimeList[1] and
    // calls SceneTimeBtn2. Reordering the labels alone would make each choice set something else.
    toggleRow(p, "sceneTimeList", "昼夜", 220, {"昼夜交替", "只有白天", "只有黑夜"},
              panel.sceneTimeList, panel, kTime);
    toggleRow(p, "gameSpeedList", "速度", 300, {"正常速度", "双倍速度"}, panel.gameSpeedList, panel,
              kSpeed);

    // Pickups.
    GameObject& other = makeGroup(p, "otherList", {Anchor::TopLeft, {40, 380}, {600, 64}});
    caption(other, "标题", "道具", {Anchor::TopLeft, {0, 0}, {110, 64}}, 30).color =
        art::palette::kUiGold;
    // The field is looked up by name, so inserting entries into the field table does not shift
    // this cell to another value.
    valueCell(panel, other, customFieldIndex("goodsGeneratingTime"),
              {Anchor::TopLeft, {110, 0}, {180, 64}}, {Anchor::TopLeft, {300, 4}, {150, 56}}, 26);
    // The inputs have no listeners of their own here; what is typed is handed on when this button
    // is pressed. The same holds for the confirm buttons of the two groups below.
    makeButton(other, "OtherOption", "确定", {Anchor::TopLeft, {470, 2}, {110, 60}},
               ButtonLook::Dark)
        .onClick.addListener(root, [cp] { cp->OtherOption(); });

    // All enemies.
    GameObject& enemy = makeGroup(p, "enemyList", {Anchor::TopLeft, {40, 470}, {600, 480}});
    caption(enemy, "标题", "全体怪物", {Anchor::TopLeft, {0, 0}, {300, 50}}, 30).color =
        art::palette::kUiGold;
    const char* enemyNames[6] = {"生命", "攻击", "护甲", "速度", "夜晚攻击", "生成速度"};
    // Only the first field is looked up by name; the other five are taken as the ones right after
    // it. The field table must keep these six together and in the order of the captions above, so
    // that i = 3, the speed row, edits enemyFirst + 3.
    const int enemyFirst = customFieldIndex("enemyHealth");
    for (int i = 0; i < 6; ++i) {
        float y = 54.f + float(i) * 58.f;
        caption(enemy, std::string("行") + enemyNames[i], enemyNames[i],
                {Anchor::TopLeft, {0, y}, {140, 54}}, 28)
            .color = art::palette::kUiPaper;
        valueCell(panel, enemy, enemyFirst + i, {Anchor::TopLeft, {140, y}, {170, 54}},
                  {Anchor::TopLeft, {320, y + 3}, {170, 50}}, 26);
    }
    // One tall button beside the rows, because all six values are applied together and not one by
    // one.
    makeButton(enemy, "AllEnemyAttribute", "确定", {Anchor::TopLeft, {500, 54}, {90, 340}},
               ButtonLook::Dark)
        .onClick.addListener(root, [cp] { cp->AllEnemyAttribute(); });
    caption(enemy, "注", "百分比填小数：0.5即+50%", {Anchor::TopLeft, {0, 410}, {590, 40}}, 22)
        .color = art::palette::kUiPaperDim;

    // The kinds' table.
    GameObject& kinds = makeGroup(p, "怪物属性", {Anchor::TopLeft, {650, 220}, {1170, 740}});
    caption(kinds, "标题", "各类怪物", {Anchor::TopLeft, {0, 0}, {300, 50}}, 30).color =
        art::palette::kUiGold;
    const char* columns[10] = {"基础生命", "基础攻击", "基础速度", "基础经验", "成长生命",
                               "成长攻击", "成长速度", "成长经验", "数量",     "出现时间"};
    // The row's 1170 width is used up exactly: ten columns of 98 starting at 96 end at 1076, and
    // the confirm button starts 6 later and is 88 wide. A wider or an extra column needs a wider
    // group.
    constexpr float kCol = 98.f, kFirst = 96.f;
    for (int c = 0; c < 10; ++c)
        caption(kinds, std::string("列") + columns[c], columns[c],
                {Anchor::TopLeft, {kFirst + float(c) * kCol, 54}, {kCol, 40}}, 22,
                TextAlign::Center)
            .color = art::palette::kUiPaperDim;
    // Each row's inputs are named after its kind (zombieList) and edit its ten values,
    // zombieBaseHealth first.
    struct KindRow {
        EnemyKind kind;
        const char* name;
        // The method that applies this row's ten values, called from the row's confirm button.
        void (CustomPanel::*apply)();
    };
    // This order is the order of the rows on screen. `kind` leads to the internal name used for
    // objects and fields, while `name` is what the player reads.
    const KindRow rows[5] = {
        {EnemyKind::Zombie, enemy_names::kZombie, &CustomPanel::ZombieAttribute},
        {EnemyKind::Witch, enemy_names::kWitch, &CustomPanel::WitchAttribute},
        {EnemyKind::Ghost, enemy_names::kGhost, &CustomPanel::GhostAttribute},
        {EnemyKind::Stone, enemy_names::kStone, &CustomPanel::StoneAttribute},
        {EnemyKind::Bride, enemy_names::kBride, &CustomPanel::BrideAttribute},
    };
    for (int k = 0; k < 5; ++k) {
        // Rows are 116 high and 124 apart, leaving a gap of 8. The fifth starts at 596 and ends at
        // 712, within the group's 740.
        float y = 100.f + float(k) * 124.f;
        // This name is the prefix of the kind's fields, so it must match their spelling in the
        // field table or the lookup of the first field below fails to find them.
        const std::string kind = enemyKind(rows[k].kind).name;
        GameObject& row = makeGroup(kinds, kind + "List", {Anchor::TopLeft, {0, y}, {1170, 116}});
        Image& band = row.addComponent<Image>();
        band.color = k % 2 ? art::palette::kUiRowBand : art::palette::kUiRowBandAlt;
        band.cornerRadius = 12.f;
        caption(row, "名称", rows[k].name, {Anchor::TopLeft, {8, 0}, {88, 116}}, 26).color =
            art::palette::kUiGoldLight;
        // Again one lookup for a run of fields: the ten values must follow each other in column
        // order. Column 8 is the number of enemies and column 9 the time they appear, so they edit
        // first + 8 and first + 9.
        int first = customFieldIndex(kind + "BaseHealth");
        for (int c = 0; c < 10; ++c)
            valueCell(panel, row, first + c,
                      {Anchor::TopLeft, {kFirst + float(c) * kCol, 6}, {kCol, 40}},
                      {Anchor::TopLeft, {kFirst + float(c) * kCol + 4, 52}, {kCol - 8, 54}}, 22);
        // Copied out because `rows` is a local array that is gone by the time the button is
        // pressed.
        auto op = rows[k].apply;
        makeButton(row, "确定", "确定", {Anchor::TopLeft, {kFirst + 10 * kCol + 6, 14}, {88, 88}},
                   ButtonLook::Dark)
            .onClick.addListener(root, [cp, op] { (cp->*op)(); });
    }

    // Built last and directly under the root, so the naming window and its veil lie over the panel
    // with everything made above.
    buildNaming(root, panel);
    return root;
}

}  // namespace lf::stage_and_reward
