// What the chosen difficulty does to a run: the fixed difficulties' promised modifiers on top
// of the stage level's, or a custom preset's whole shape (clock, day and night, pickups, the
// enemy modifiers and every per-kind value); the copper it pays; and the difficulties a run's
// end unlocks.
#pragma once

namespace lf {

class Globalmanager;
class PrefStore;

// The stored difficulty when it is unlocked, else easy (0): what the panel shows and the run
// plays.
int effectiveDifficulty(const PrefStore& store);

// At the run manager's creation, after the stage level and the game mode.
void applyDifficulty(Globalmanager& gm, const PrefStore& store);

// The settlement's copper multiplier for the run's difficulty: 0 for custom.
float difficultyCopperFactor(const Globalmanager& gm);

// At the run's end, after the kill total is stored: minutes survived with a difficulty in
// force unlock the next; enough lifetime kills unlock custom.
void unlockDifficulties(const Globalmanager& gm, PrefStore& store);

}  // namespace lf
