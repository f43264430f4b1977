// The one-time rework of saved data by layout version (`Version`): from 0 the talents are
// refunded (their keys deleted, the copper spent on them returned, the ingots cleared), from
// 1 the difficulty and mode choices are cleared, from 2 the wallet gets the save's salt and its
// checksum is signed anew with it (AntiCheatSystem::MigrationStep); at 3 nothing happens. Each step
// is written with its new version as one batch, so a process killed at any moment leaves the save
// either before or after the step, never half-way (the refund is never paid twice).
#pragma once

#include "platform/scene/behaviour.hpp"
#include "services/saved_data.hpp"

namespace lf {

class Log;
class PrefStore;

class UpdateCtrl : public Behaviour {
public:
    // The version a save has once migrated.
    static constexpr int kCurrentVersion = 3;

    void onFirstFrame() override;

    // Brings store up to kCurrentVersion; log (may be null) hears the talent reset.
    static void Migrate(PrefStore& store, Log* log);
    // The changes of one step from `version` (0, 1 or 2) on the values in store now.
    static SavedBatch StepFrom(int version, const PrefStore& store);
};

}  // namespace lf
