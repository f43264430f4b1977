// What the game asks of the saved data's keeper at the moments it knows are safe (a run has
// ended, the player leaves the hub): a backup copy of the save as it stands.
#pragma once

namespace lf {

class SaveBackups {
public:
    virtual ~SaveBackups() = default;
    // The copy is written once the current frame has ended, so every value the frame writes
    // is in it; several requests in one frame make one copy, and a save unchanged since the
    // last copy is not copied again.
    virtual void requestBackup() = 0;
};

}  // namespace lf
