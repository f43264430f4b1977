// Drives the progression hub headless as a player does: builds it on a SceneHarness (set
// store values first), presses its buttons and role cards by path, reads its labels and
// says what is shown.
#pragma once

#include <string>
#include <string_view>

#include "harness/scene_harness.hpp"

namespace lf::test {

class HubHarness {
public:
    explicit HubHarness(Vec2 window = {1920.f, 1080.f}) : h(1, window) {}
    ~HubHarness();

    SceneHarness h;

    // Builds the hub and runs its first frames (the wallet, the role cards, the treasure
    // display have all started).
    void start();

    // Presses the button at path (from the hub's canvas root, as hub_paths give them) and
    // runs one frame, as a tap does. False when there is no usable button there.
    bool press(std::string_view path);
    // A real tap at the middle of the widget at path (hit-tested as a finger is: whatever
    // lies on top there takes it), then one frame. False when there is no widget there.
    bool tap(std::string_view path);
    // Presses inner (a path below the panel's root) inside the panel root at panel.
    bool pressIn(std::string_view panel, std::string_view inner);
    // Taps role card 1..4.
    bool chooseRole(int role);
    // The text of the label at path ("" when there is none).
    std::string label(std::string_view path);
    std::string labelIn(std::string_view panel, std::string_view inner);
    // Active in the hierarchy.
    bool shown(std::string_view path);
    bool shownIn(std::string_view panel, std::string_view inner);

    int copper() { return h.store.getInt("CopperCoin", 0); }
    int ingots() { return h.store.getInt("GoldIngot", 0); }
    // Log lines written since the last call, joined by '\n'.
    std::string takeLog();

    static std::string join(std::string_view a, std::string_view b);
    // Gives h short silent clips under every cue name, so a scene's audio manager finds
    // them instead of generating the whole sound bank.
    static void silentClips(SceneHarness& h);
};

}  // namespace lf::test
