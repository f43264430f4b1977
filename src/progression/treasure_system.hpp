// The run-side half of the treasures: the equipped treasure's numbers during a run (the
// treasure weapon's attack power grows with kills and shrinks with hits taken).
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class TreasureSystem : public Behaviour {
public:
    static TreasureSystem* instance;

    float attackPower_Treasure00 = 20.f;

    void onCreate() override;
    ~TreasureSystem() override;
};

}  // namespace lf
