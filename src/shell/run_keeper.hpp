// Keeps the run in progress in the store so that closing or killing the app loses nothing: a
// snapshot at every run minute, when the player falls or gets up again, and whenever the
// system says the app may vanish (focus lost, background, closing). A normal end of the run clears
// it (the settlement, together with its coins; leaving or restarting through the menus). In a run
// built to continue the kept one it puts the kept state back at its first frame and waits
// in the pause menu for the player.
#pragma once

#include <cstdint>
#include <optional>

#include "core/run_snapshot.hpp"
#include "platform/scene/scene_instance.hpp"

namespace lf {

class PrefStore;
struct Services;

// The line told to the player when a kept run cannot be continued.
inline constexpr const char* kKeptRunDamagedLine = "上局的记录已损坏，无法继续，已舍弃。";
inline constexpr const char* kKeptRunOtherChoicesLine =
    "上局开始后角色或难度已有改动，无法继续，已舍弃。";

// What the store holds of an unfinished run.
struct KeptRun {
    enum class State { None, Usable, Damaged, OtherChoices };
    State state = State::None;
    SnapshotFault fault = SnapshotFault::None;
    std::optional<RunSnapshot> run;  // set when Usable
    // The line for the player when it is there but cannot be used (empty otherwise).
    const char* line() const;
};

// Reads and checks the kept run: Usable only when it decodes whole and was started under the
// role, stage, mode, difficulty and treasure stored now. Changes nothing.
KeptRun readKeptRun(const Services& services);
// The stored choices a run starts with, into their fields of run.
void readRunChoices(const PrefStore& store, RunSnapshot& run);

class RunKeeper : public Behaviour, public SceneInstance<RunKeeper, SecondCopy::DestroyNewcomer> {
public:
    // Set by the builder of a continued run: the first frames put the kept run back.
    bool continueKept = false;
    // The seed the run started with: the scene's own, or, once a kept run is back, the seed
    // that run started with (when it is known). --seed with it plays the run again.
    std::uint64_t runSeed = 0;

    void onCreate() override;
    void onFrame() override;

    // The run as it stands now; nothing once it has ended, before a continued run is back,
    // or without a run manager and player.
    std::optional<RunSnapshot> Capture() const;
    // Writes Capture() to the store (one write); false when there was nothing to keep.
    bool Keep();
    // Puts a snapshot back into the live run; false (changing nothing) when the live run
    // was not started under the snapshot's choices or has no player yet.
    bool Restore(const RunSnapshot& run);

    // A continued run is back (or was refused and plays as a new one).
    bool settled() const { return !continueKept || settled_; }

private:
    void continueKeptRun();
    int lastMinute_ = 0;
    bool wasDown_ = false;
    bool settled_ = false;
};

}  // namespace lf
