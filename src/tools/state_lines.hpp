// --state-lines: one JSON line on stdout ("lingfu-state {...}") whenever what the screen
// offers changes, and ten times a second in a run: the scene (start, menu, hub, run), the copper
// and ingots held, in a run whether it is paused and kept and attacks by itself, the player's
// place, level and nearest enemy, and where the buttons a player taps next sit on screen, as
// fractions of the window (so a page can be driven by touch at any size). The browser test drives
// the page by them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace lf {

class GameObject;
class Scene;
struct Services;

class StateLines {
public:
    explicit StateLines(std::ostream& out) : out_(out) {}
    // The frame hook's part: always true (it never ends the run).
    bool frame(Scene& scene, Services& services, long frameIndex);

private:
    std::ostream& out_;
    std::string last_;  // the line last printed, less the player's and the enemy's places
    long lastFrame_ = -1000;
    std::vector<GameObject*> enemies_;
};

}  // namespace lf
