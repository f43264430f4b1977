// The difficulty panel of the hub: easy, normal, hard, purgatory and custom, each with its
// description and unlock condition; stores the choice in Difficulty and shows the button that
// opens the custom editor while custom is chosen and unlocked.
#pragma once

#include <array>

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;
class PrefStore;
namespace ui {
class Label;
}

class DifficultyOption : public Behaviour {
public:
    ui::Label* content = nullptr;
    ui::Label* modeName = nullptr;
    ui::Label* modeTips = nullptr;
    GameObject* lock1 = nullptr;
    GameObject* lock2 = nullptr;
    GameObject* lock3 = nullptr;
    GameObject* lock4 = nullptr;
    GameObject* zdyBtn = nullptr;
    GameObject* customizePanel = nullptr;
    // Marks shown on the chosen entry's button (optional).
    std::array<GameObject*, 5> entryMarks{};

    // Paths below the panel: entry buttons, their locks ("<entry>/Lock"), the editor button.
    static constexpr std::array<const char*, 5> kEntries = {
        "背景板/选择难度/难度1", "背景板/选择难度/难度2", "背景板/选择难度/难度3",
        "背景板/选择难度/难度4", "背景板/选择难度/自定义难度"};
    static constexpr const char* kZdyBtn = "背景板/开始自定义";

    struct Texts {
        const char* content;
        const char* modeName;
        const char* modeTips;
        const char* locked;  // null for easy
    };
    static const Texts& TextsOf(int entry);  // 0..4
    // The unlock flag of an entry ("Difficulty2".."Difficulty5"); null for easy.
    static const char* FlagOf(int entry);
    static bool Unlocked(const PrefStore& store, int entry);

    void onFirstFrame() override;
    void onFrame() override;

    void Difficulty1();
    void Difficulty2();
    void Difficulty3();
    void Difficulty4();
    void Difficulty5();
    void InitialDifficulty();
    void OpenCustomizeDifficulty();
    void CloseCustomizeDifficulty();

private:
    void press(int entry);
    void showEntry(int entry);
};

}  // namespace lf
