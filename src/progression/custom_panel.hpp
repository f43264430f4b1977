// The custom difficulty editor of the hub: edits the working values (the Z_ keys) through two
// toggle groups and seven input groups, and keeps three named presets (store keys GameMode01..03
// holding a CustomDate's JSON). Choosing a preset copies it into the working values and keeps
// its number in CustomSlot. Single live instance.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/scene_instance.hpp"
#include "progression/custom_date.hpp"

namespace lf {

class GameObject;
namespace ui {
class Dropdown;
class InputField;
class Label;
class Toggle;
}  // namespace ui

class CustomPanel : public Behaviour,
                    public SceneInstance<CustomPanel, SecondCopy::DestroyNewcomer> {
public:
    std::array<ui::Toggle*, 3> sceneTimeList{};
    std::array<ui::Toggle*, 2> gameSpeedList{};
    // One label per value, in record order (null for the two toggle values).
    std::array<ui::Label*, kCustomValueCount> valueTexts{};
    std::vector<ui::InputField*> otherList, enemyList, zombieList, witchList, ghostList, stoneList,
        brideList;
    ui::Dropdown* gameModeList = nullptr;
    ui::Label* gameModeName = nullptr;
    GameObject* gameNamePanel = nullptr;
    CustomDate customizeDate;
    std::string json;
    int selectedOption = 0;
    int gameSpeed = 0;
    int sceneTime = 0;

    static constexpr const char* kEmpty = "空";
    static const char* SlotKey(int slot);  // "GameMode01".."GameMode03"

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void SelectGameMode();
    void SceneTimeBtn1();
    void SceneTimeBtn2();
    void SceneTimeBtn3();
    void GameSpeedBtn1();
    void GameSpeedBtn2();
    void OtherOption();
    void AllEnemyAttribute();
    void ZombieAttribute();
    void WitchAttribute();
    void GhostAttribute();
    void StoneAttribute();
    void BrideAttribute();
    void OpenGameModeNamePanel();
    void DeletePrefStore();
    void SaveByPrefStore(std::string_view name);

    // Reads the slot's record into customizeDate (text kept in json). False for an empty slot
    // or a text that cannot be read, which is logged and left in the store as it is.
    bool LoadFromPrefStore(int slot);
    void AttributeLode();
    void AttributeSave();
    void AttributeReset();

    std::vector<ui::InputField*>& listOf(CustomList list);

private:
    void apply(CustomList list);
    void setSceneTime(int v);
    void setGameSpeed(int v);
};

}  // namespace lf
