// The comfort settings both options panels offer: for each its stored key, its caption, its
// steps (label and value) and the step it starts at; and the steps a player has chosen, as
// read from the saved data (an unusable stored step reads as the setting's default).
#pragma once

#include <array>
#include <span>

#include "services/saved_keys.hpp"

namespace lf {

class SavedData;

enum class Comfort : int {
    FrameRate,      // frames a second the window is held to
    StickSize,      // the joystick's reach, a share of its usual size
    StickOpacity,   // the joystick's opacity, a share of its usual one
    LeftHanded,     // 1: joystick on the right, attack and skill buttons on the left
    DamageNumbers,  // 1: floating damage numbers show
    ScreenFlash,    // how strongly the run's flashes show, 0 none to 1 full
    TextSize,       // the interface's text scale
    AutoAttack,     // 1: the role attacks whenever its attack is ready (the run starts so)
};
inline constexpr int kComfortCount = 8;

struct ComfortStep {
    const char* label;
    float value;
};

struct ComfortRow {
    Comfort setting;
    IntKey key;           // holds the step number; its default is the starting step
    const char* caption;  // the row's caption in the panels
    int stepCount;
    std::array<ComfortStep, 3> steps;
};

// The rows in the order the panels show them.
std::span<const ComfortRow, kComfortCount> comfortRows();
const ComfortRow& comfortRow(Comfort c);

struct ComfortSettings {
    std::array<int, kComfortCount> steps{};

    // Every setting at its starting step.
    ComfortSettings();
    static ComfortSettings read(const SavedData& saved);

    int step(Comfort c) const { return steps[std::size_t(c)]; }
    float value(Comfort c) const;
    int frameRate() const { return int(value(Comfort::FrameRate)); }
    bool leftHanded() const { return value(Comfort::LeftHanded) != 0.f; }
    bool damageNumbers() const { return value(Comfort::DamageNumbers) != 0.f; }
    float flashStrength() const { return value(Comfort::ScreenFlash); }
    float textScale() const { return value(Comfort::TextSize); }
    bool autoAttack() const { return value(Comfort::AutoAttack) != 0.f; }
};

}  // namespace lf
