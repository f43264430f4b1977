// One of role 3's small ghosts: one from the start, one more at levels 10, 20 and 30; they
// stay for the whole run. Shots of level x 3 + 5.
#pragma once

#include "player/summon_ghost.hpp"

namespace lf {

class SmallGhost : public SummonGhost {
protected:
    int PowerAt(int level) const override { return level * 3 + 5; }
};

}  // namespace lf
