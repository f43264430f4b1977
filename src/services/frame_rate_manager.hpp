// The frame rate the game asks of the window: targetFrameRate at start, applied to the scene
// at creation; SetFrameRate changes it for this scene and every later one (no screen of the
// game asks for another rate today; the tests do). The player's frame-rate cap (a comfort
// setting) holds it down to at most the cap, at once.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class FrameRateManager : public Behaviour,
                         public SceneInstance<FrameRateManager, SecondCopy::Replace> {
public:
    static int targetFrameRate;

    void onCreate() override;
    static void SetFrameRate(int frameRate);
    // At most cap frames a second from now on in this scene (0 or less: no cap).
    void SetFrameCap(int cap);

private:
    void applyRate();
    int cap_ = 0;
};

}  // namespace lf
