// The frame rate the game asks of the window: targetFrameRate at start, applied to the scene
// at creation; SetFrameRate changes it for this scene and every later one.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class FrameRateManager : public Behaviour,
                         public SceneInstance<FrameRateManager, SecondCopy::Replace> {
public:
    static int targetFrameRate;

    void onCreate() override;
    static void SetFrameRate(int frameRate);
};

}  // namespace lf
