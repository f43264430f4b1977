// Treasures: the run's start bonuses (after the role's own start values) and the treasure
// weapon's read-out; the hub's list of owned treasures with equipping and unequipping; the
// equipped treasure's picture; the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "art/sound/sound_bank.hpp"
#include "art/sprite_registry.hpp"
#include "content/treasure_catalogue.hpp"
#include "content/values/treasure_values.hpp"
#include "core/globalmanager.hpp"
#include "harness/scene_harness.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/rect_transform.hpp"
#include "player/player_controller.hpp"
#include "progression/treasure_display.hpp"
#include "progression/treasure_item.hpp"
#include "progression/treasure_list.hpp"
#include "progression/treasure_panel.hpp"
#include "progression/treasure_system.hpp"
#include "services/audio_manager.hpp"

namespace lf {
namespace {

namespace tv = treasure_values;

// A role that writes its start values at its own first frame, as the four roles do.
class StartingRole : public PlayerController {
public:
    // Plain assignments, so a bonus added before this frame would be overwritten. The expected
    // sums in the table below start from these values: 120 health, 2 defence and 0 for the rest.
    void onFirstFrame() override {
        maxHealth = currentHealth = 120.f;
        defend = 2.f;
        lifeRecover = 0.f;
        attackBuff = speedBuff = attackSpeedBuff = defendBuff = 0.f;
    }
};

// One run scene with a treasure system and a player, already stepped by one frame when the
// constructor returns. The raw pointers refer to objects the scene holds, so they are good for as
// long as that scene stands.
struct RunWithTreasure {
    test::SceneHarness h;
    TreasureSystem* treasure = nullptr;
    PlayerController* player = nullptr;
    GameObject* text1 = nullptr;
    GameObject* text2 = nullptr;
    ui::Label* power = nullptr;

    explicit RunWithTreasure(int equipped) {
        // A negative number leaves the key out of the store altogether, which is a different start
        // from storing 999: a missing key reads as treasure 0, while 999 means none.
        if (equipped >= 0) h.store.setInt("Treasure", equipped);
        h.build([&](Scene& s) {
            // The treasure system is made before the player, as in the run scene, so its
            // first frame comes first.
            treasure = &s.createObject("TreasureSystem").addComponent<TreasureSystem>();
            GameObject& hud = s.createObject("HUD");
            hud.addComponent<ui::Canvas>();
            hud.addComponent<ui::RectTransform>().fill();
            text1 = &s.createObject("attackText1", &hud);
            text2 = &s.createObject("attackText2", &hud);
            // The two texts start in opposite states, so the weapon case passes only if the system
            // switches both of them: attackText1 off and attackText2 on.
            text2->setActive(false);
            power = &s.createObject("power", text2).addComponent<ui::Label>();
            treasure->attackText1 = text1;
            treasure->attackText2 = text2;
            treasure->attackPower_Treasure00Text = power;
            player = &s.createObject("Player").addComponent<StartingRole>();
            // This pointer is shared beyond the fixture, so each run has to set it to its own
            // player before the first frame.
            Globalmanager::player = player;
        });
        h.step();
    }
    // The destructor body runs before the members are destroyed, so the harness is still whole
    // while it builds this empty scene.
    ~RunWithTreasure() {
        h.build([](Scene&) {});
    }
};

// The system's first frame comes before the role's, yet the totals must hold both parts. Treasure
// 2 has to end at defend = 2 + kDefend02; added too early, the bonus would be lost when the role
// sets defend to 2.
TEST(TreasureRun, TheEquippedTreasureAddsItsBonusesOnceAfterTheRolesStartValues) {
    struct Case {
        int equipped;  // -1: no Treasure key
        // The number the system holds after its start, which can differ from the stored one: 3 and
        // 4 give the run no bonus and are expected to end as 999, the same as having none
        // equipped.
        int num;
        // The rows are filled by position, so the order of these fields matters. Treasure 1 raises
        // maxHealth and health by the same amount, so the player still starts at full health.
        float maxHealth, health, defend, lifeRecover, attackBuff, speedBuff, attackSpeedBuff,
            defendBuff;
        bool weaponShown;
    } cases[] = {
        {-1, 0, 120, 120, 2, 0, 0, 0, 0, 0, true},  // no key reads as treasure 0
        {0, 0, 120, 120, 2, 0, 0, 0, 0, 0, true},
        {1, 1, 120 + tv::kMaxHealth01, 120 + tv::kMaxHealth01, 2, tv::kLifeRecover01,
         tv::kAttackPower01, tv::kSpeed01, tv::kAttackSpeed01, 0, false},
        {2, 2, 120, 120, 2 + tv::kDefend02, 0, 0, 0, 0, tv::kDefendBuff02, false},
        {3, 999, 120, 120, 2, 0, 0, 0, 0, 0, false},
        {4, 999, 120, 120, 2, 0, 0, 0, 0, 0, false},
        {999, 999, 120, 120, 2, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Treasure " + std::to_string(c.equipped));
        RunWithTreasure run(c.equipped);
        // With the constructor's frame this makes 31. A bonus added on each frame would push the
        // totals far past the single addition the table expects.
        run.h.step(30);  // once only
        PlayerController& p = *run.player;
        EXPECT_EQ(run.treasure->num, c.num);
        EXPECT_FLOAT_EQ(p.maxHealth, c.maxHealth);
        EXPECT_FLOAT_EQ(p.currentHealth, c.health);
        EXPECT_FLOAT_EQ(p.defend, c.defend);
        EXPECT_FLOAT_EQ(p.lifeRecover, c.lifeRecover);
        EXPECT_FLOAT_EQ(p.attackBuff, c.attackBuff);
        EXPECT_FLOAT_EQ(p.speedBuff, c.speedBuff);
        EXPECT_FLOAT_EQ(p.attackSpeedBuff, c.attackSpeedBuff);
        EXPECT_FLOAT_EQ(p.defendBuff, c.defendBuff);
        // Exactly one of the two texts is on in each case: attackText2 for the weapon, attackText1
        // for anything else.
        EXPECT_EQ(run.text1->activeSelf(), !c.weaponShown);
        EXPECT_EQ(run.text2->activeSelf(), c.weaponShown);
    }
}

TEST(TreasureRun, TheWeaponsPowerIsShownAsAWholeNumberEveryFrame) {
    {
        RunWithTreasure run(0);
        // Read after the constructor's single frame, before the test sets any power, so this is
        // the system's own starting value.
        EXPECT_EQ(run.power->text, "20");
        // Halves round up: 21.5 gives 22 and 24.5 gives 25. The second pair is the telling one,
        // since rounding halves to the even number would also give 22 but would turn 24.5 into 24.
        for (auto [power, shown] :
             {std::pair{21.5f, "22"}, {20.49f, "20"}, {137.f, "137"}, {24.5f, "25"}}) {
            run.treasure->attackPower_Treasure00 = power;
            run.h.step();
            EXPECT_EQ(run.power->text, shown) << power;
        }
    }
    // Any other treasure leaves the read-out alone (a run of its own, after the first).
    RunWithTreasure other(3);
    // A marker that no power value could produce, so a single write to the label in the next three
    // frames would show.
    other.power->text = "x";
    other.h.step(3);
    EXPECT_EQ(other.power->text, "x");
}

// ---- The hub side ---------------------------------------------------------------------

// One list entry as the hub's would be: a picture and a name, pressed to select.
const Template& entryTemplate() {
    // Static, so the template is built once and keeps its address, which the panel stores as a
    // pointer. The function inside it fills in the root object it is handed and ties the picture
    // and name to that entry's own item.
    static const Template t{"treasureObj", [](GameObject& root) {
                                root.addComponent<ui::RectTransform>();
                                auto& item = root.addComponent<TreasureItem>();
                                GameObject& pic = root.scene().createObject("image", &root);
                                pic.addComponent<ui::RectTransform>();
                                item.image = &pic.addComponent<ui::Image>();
                                GameObject& name = root.scene().createObject("name", &root);
                                name.addComponent<ui::RectTransform>();
                                item.treasureNameText = &name.addComponent<ui::Label>();
                            }};
    return t;
}

struct Hub {
    test::SceneHarness h;
    TreasurePanel* panel = nullptr;
    TreasureDisplay* display = nullptr;
    GameObject* list = nullptr;
    GameObject* tips = nullptr;
    GameObject* picture = nullptr;
    ui::Label* info = nullptr;

    // The store is filled before the scene is built, because the panel reads ownership in its
    // first frames. No equipped treasure is written, so a test starts without the "Treasure" key
    // and sees what the display does about it.
    explicit Hub(std::initializer_list<int> owned) {
        // Each recipe's name gets a clip of 64 zero samples, enough for plays to be counted by
        // name without producing the real sounds.
        for (const SoundRecipe& r : soundRecipes())
            h.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(64), 8000);
        // Ownership has a key per treasure with a two-digit number, such as "Treasure04", set to
        // 1. The equipped one is a number under the plain key "Treasure"; the two must not be
        // mixed up.
        for (int id : owned) h.store.setInt(TreasureItem::OwnedKey(id), 1);
        h.build([&](Scene& s) {
            s.createObject("AudioManager").addComponent<AudioManager>();
            GameObject& canvas = s.createObject("Canvas");
            canvas.addComponent<ui::Canvas>();
            canvas.addComponent<ui::RectTransform>().fill();
            GameObject& root = s.createObject("TreasurePanel", &canvas);
            root.addComponent<ui::RectTransform>().fill();
            panel = &root.addComponent<TreasurePanel>();
            panel->treasureList = &treasureCatalogue();
            list = &s.createObject("_canvas", &root);
            list->addComponent<ui::RectTransform>();
            panel->_canvas = &list->transform();
            panel->treasureObj = &entryTemplate();
            panel->treasureNameText = &s.createObject("name", &root).addComponent<ui::Label>();
            panel->treasureContentText =
                &s.createObject("content", &root).addComponent<ui::Label>();
            tips = &s.createObject("tips", &root);
            tips->setActive(false);
            panel->tips = tips;
            panel->tipsInfo = &s.createObject("tipsInfo", tips).addComponent<ui::Label>();

            GameObject& shown = s.createObject("TreasureDisplay", &canvas);
            shown.addComponent<ui::RectTransform>();
            display = &shown.addComponent<TreasureDisplay>();
            display->treasureList = &treasureCatalogue();
            picture = &s.createObject("image", &shown);
            picture->addComponent<ui::RectTransform>();
            picture->addComponent<ui::Image>();
            display->image = picture;
            info = &s.createObject("infoText", &shown).addComponent<ui::Label>();
            display->infoText = info;
        });
        h.step(2);  // the panel lists, the entries of treasures not owned leave
        // Drops what was played during setup, so the play counts in the tests start from zero.
        h.audio.clearEvents();
    }

    // Entries in the order they hang under the list. A destroyed object may still be among the
    // children, so it is skipped here rather than counted as listed.
    std::vector<TreasureItem*> entries() const {
        std::vector<TreasureItem*> out;
        for (Transform* t : list->transform().children())
            if (!t->gameObject().isDestroyed())
                out.push_back(t->gameObject().getComponent<TreasureItem>());
        return out;
    }
    // Looks up by treasure number, not by place in the list, and gives null when that treasure has
    // no entry.
    TreasureItem* entry(int id) const {
        for (TreasureItem* e : entries())
            if (e->id == id) return e;
        return nullptr;
    }
};

TEST(TreasureHub, OnlyOwnedTreasuresAreListedAndEachShowsItsName) {
    // The gap between 1 and 3 separates place from number: the second entry, listed[1], must carry
    // id 3.
    Hub hub({1, 3});
    auto listed = hub.entries();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]->id, 1);
    EXPECT_EQ(listed[0]->treasureNameText->text, "红玛瑙");
    EXPECT_EQ(listed[1]->id, 3);
    EXPECT_EQ(listed[1]->treasureContent, treasureCatalogue().DataList[3].content);

    // Reading again (the hub does on each opening) rebuilds rather than adds.
    hub.h.store.setInt("Treasure04", 1);
    // Two entries exist and three treasures are now owned, so a rebuild gives 3 where appending
    // would give 5.
    hub.panel->ReadData();
    hub.h.step(2);
    EXPECT_EQ(hub.entries().size(), 3u);
}

TEST(TreasureHub, EquipNeedsATappedTreasureAndConfirmsIt) {
    Hub hub({2});
    // Equip before any tap: the cue, and the refusal's.
    hub.panel->EnterTreasure();
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 999);  // as the display created it
    EXPECT_FALSE(hub.tips->activeSelf());
    EXPECT_EQ(hub.h.audio.playCount("MenuAudio"), 1);
    // A refused press plays both sounds, the ordinary menu cue and the refusal.
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1);

    hub.entry(2)->SelectItem();
    EXPECT_EQ(hub.panel->treasureNameText->text, "金刚石");
    EXPECT_EQ(hub.panel->treasureContentText->text, treasureCatalogue().DataList[2].content);
    hub.panel->EnterTreasure();
    // The count runs on from the first press, so staying at 1 means this press added no refusal.
    EXPECT_EQ(hub.h.audio.playCount("RefuseAudio"), 1) << "no second refusal";
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 2);
    EXPECT_EQ(hub.panel->tipsInfo->text, "你已装备金刚石");
    EXPECT_TRUE(hub.tips->activeSelf());
    hub.panel->Tips();  // the message's close button
    EXPECT_FALSE(hub.tips->activeSelf());

    hub.panel->CancelTreasure();
    // Unequipping stores 999 instead of removing the key, since a run reads a missing key as
    // treasure 0 and would hand out the weapon.
    EXPECT_EQ(hub.h.store.getInt("Treasure"), 999);
    EXPECT_EQ(hub.panel->tipsInfo->text, "你已卸下秘宝");
    EXPECT_TRUE(hub.tips->activeSelf());
}

TEST(TreasureHub, AnEntryWhoseTreasureIsNoLongerOwnedSelectsNothing) {
    Hub hub({0, 4});
    TreasureItem* sword = hub.entry(0);
    ASSERT_NE(sword, nullptr);
    // Ownership goes while the entry is still on the list. The entry leaves on the next step, so
    // the tap has to check the store itself.
    hub.h.store.setInt("Treasure00", 0);
    sword->SelectItem();  // tapped in the frame before it leaves
    EXPECT_FALSE(hub.panel->isSelect);
    hub.h.step();
    EXPECT_EQ(hub.entry(0), nullptr);
}

TEST(TreasureHub, TheDisplayShowsTheEquippedPictureOrNone) {
    Hub hub({});
    // A store that never had the key gets "none" before any run can start from here.
    EXPECT_EQ(hub.h.store.getInt("Treasure", -1), 999);
    EXPECT_FALSE(hub.picture->activeSelf());
    EXPECT_EQ(hub.info->text, " 无 ");
    // This hub owns nothing, yet each picture appears: the display follows the equipped number and
    // does not look at ownership.
    for (int t = 0; t <= 4; ++t) {
        hub.h.store.setInt("Treasure", t);
        hub.h.step();
        EXPECT_TRUE(hub.picture->activeSelf());
        EXPECT_EQ(hub.display->shownPicture(), "treasure." + std::to_string(t));
        // A single space stands beside a picture; the word for none returns when the picture is
        // hidden.
        EXPECT_EQ(hub.info->text, " ");
    }
    hub.h.store.setInt("Treasure", 999);
    hub.h.step();
    EXPECT_FALSE(hub.picture->activeSelf());
    EXPECT_EQ(hub.info->text, " 无 ");
}

// The display writes 999 only where the key is missing. Overwriting an existing value would
// unequip the player's treasure each time the hub opened.
TEST(TreasureHub, ADisplayFindsAnExistingChoiceUntouched) {
    test::SceneHarness h;
    h.store.setInt("Treasure", 3);
    h.build([](Scene& s) {
        s.createObject("d").addComponent<TreasureDisplay>().treasureList = &treasureCatalogue();
    });
    h.step();
    EXPECT_EQ(h.store.getInt("Treasure"), 3);
}

TEST(TreasureCatalogue, FiveTreasuresInNumberOrderWithTheirPictures) {
    const TreasureList& list = treasureCatalogue();
    ASSERT_EQ(list.DataList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const TreasureData& t = list.DataList[std::size_t(i)];
        // Number and position must agree, because the catalogue is indexed directly by treasure
        // number, as in DataList[3] for treasure 3.
        EXPECT_EQ(t.id, i);
        EXPECT_FALSE(t.name.empty());
        EXPECT_FALSE(t.content.empty());
        EXPECT_NE(art::findSpriteRecipe(t.image), nullptr) << t.image;
    }
    // The shop sells these two by name.
    EXPECT_EQ(list.DataList[1].name, "红玛瑙");
    EXPECT_EQ(list.DataList[2].name, "金刚石");
    // The valid numbers are 0 to 4, so 5 is the first one past the end. Both sides out of range
    // give null rather than an entry.
    EXPECT_EQ(list.At(5), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

}  // namespace
}  // namespace lf
