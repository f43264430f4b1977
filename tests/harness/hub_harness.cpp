/*
 * Drives the hub through one SceneHarness: paths name the widgets, and the variants taking a panel
 * join both parts into one path first. A press, tap or role choice runs a frame after its input,
 * so labels and visibility can be read straight away. Store values go in before start(), and
 * start() comes before the input.
 */
#include "harness/hub_harness.hpp"

#include <vector>

#include "art/sound/sound_bank.hpp"
#include "content/hub_scene.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui.hpp"

namespace lf::test {

HubHarness::~HubHarness() {
    h.build([](Scene&) {});  // the hub goes before the store it reads
}

void HubHarness::start() {
    silentClips(h);
    h.build([](Scene& s) { buildHubScene(s); });
    h.step(2);
    // Drops the cues and log lines of the build and first two frames, leaving what the test itself
    // causes.
    h.audio.clearEvents();
    h.log.clear();
}

void HubHarness::silentClips(SceneHarness& sh) {
    for (const SoundRecipe& r : soundRecipes())
        sh.audio.loadClip(std::string(r.name), std::vector<std::int16_t>(64), 8000);
}

std::string HubHarness::join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '/';
    out += b;
    return out;
}

bool HubHarness::press(std::string_view path) {
    bool ok = h.press(path);
    // The frame runs even when the press failed.
    h.step();
    return ok;
}

bool HubHarness::tap(std::string_view path) {
    auto* r = ui::find<ui::RectTransform>(h.scene(), path);
    if (!r) return false;
    Rect at = r->screenRect();
    // This only queues the touch; the step below delivers it.
    h.tap({at.x + at.w * 0.5f, at.y + at.h * 0.5f});
    h.step();
    return true;
}

bool HubHarness::pressIn(std::string_view panel, std::string_view inner) {
    return press(join(panel, inner));
}

bool HubHarness::chooseRole(int role) {
    static constexpr const char* kCards[4] = {
        "HubCanvas/SelectRoles/Role1", "HubCanvas/SelectRoles/Role2", "HubCanvas/SelectRoles/Role3",
        "HubCanvas/SelectRoles/Role4"};
    // Guards the index into kCards, which starts at 0.
    if (role < 1 || role > 4) return false;
    bool ok = ui::setToggle(h.scene(), kCards[role - 1], true);
    h.step();
    return ok;
}

std::string HubHarness::label(std::string_view path) {
    return h.label(path).value_or("");
}

std::string HubHarness::labelIn(std::string_view panel, std::string_view inner) {
    return label(join(panel, inner));
}

bool HubHarness::shown(std::string_view path) {
    return h.shown(path);
}

bool HubHarness::shownIn(std::string_view panel, std::string_view inner) {
    return shown(join(panel, inner));
}

std::string HubHarness::takeLog() {
    std::string out;
    for (const std::string& l : h.log.lines()) {
        // Leading empty lines leave no newline: "" then "a" gives "a".
        if (!out.empty()) out += '\n';
        out += l;
    }
    h.log.clear();
    return out;
}

}  // namespace lf::test
