// The bride's spawn point: once the run manager's bride start second is reached, a wave of
// brides comes every brideTime seconds, each a new object made from the first boss template
// as a child of the point. Until a bride template is given, waves come empty.
#pragma once

#include <vector>

#include "platform/scene/behaviour.hpp"
#include "platform/scene/math.hpp"

namespace lf {

struct Template;

class BossPoint : public Behaviour {
public:
    std::vector<const Template*> boss;  // only the first entry is used
    float brideTime = 120.f;            // seconds between two waves
    float timer1 = 0.f;                 // seconds gathered towards the next wave
    Vec2 randomPoint;                   // offset of the last bride made

    void onFrame() override;
    void GenerateBride();
};

}  // namespace lf
