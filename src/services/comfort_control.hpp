// The scene's comfort settings: read from the saved data once, when the scene starts (or
// when first asked for), applied to what every scene has (the frame-rate cap, the
// interface's text size, the run's controls when there are any) and handed to what reads
// them in play. A choice made in an options panel is stored and applied at once.
#pragma once

#include "platform/scene/scene_instance.hpp"
#include "services/comfort_settings.hpp"

namespace lf {

class ComfortControl : public Behaviour,
                       public SceneInstance<ComfortControl, SecondCopy::DestroyNewcomer> {
public:
    // The scene's control; made on an object of its own on first use.
    static ComfortControl& of(Scene& scene);
    // The live scene's choices, or every starting step when it has no control. Cheap enough
    // to ask at every hit.
    static const ComfortSettings& current();

    void onCreate() override;

    const ComfortSettings& settings() const { return settings_; }
    // Stores the step of c and applies it at once. A step the setting does not have is
    // refused: nothing stored, nothing changed, false.
    bool Choose(Comfort c, int step);
    // Reads every setting from the saved data again and applies them (after a wipe).
    void Reload();

private:
    void load();
    void apply();
    ComfortSettings settings_;
    bool loaded_ = false;
};

}  // namespace lf
