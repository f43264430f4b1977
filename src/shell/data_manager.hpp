// The manager object every scene carries (with the loader, the frame rate and the sound):
// one live copy per scene, a second destroys its own object. What has to outlive a change of
// scene (the fade, the store, the sound device) is kept by the loop, so the object itself is
// built again in each scene rather than carried over.
#pragma once

#include "platform/scene/scene_instance.hpp"

namespace lf {

class DataManager : public Behaviour,
                    public SceneInstance<DataManager, SecondCopy::DestroyNewcomer> {
public:
    void onCreate() override { claimInstance(); }
};

}  // namespace lf
