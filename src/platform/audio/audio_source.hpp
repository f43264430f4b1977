// A voice on a scene object: a clip, a loop flag and a volume, played through the scene's
// audio device (Scene::services().audio; with none it stays silent). Playing again cuts
// off this source's previous sound, never another source's.
#pragma once

#include "platform/audio/audio_device.hpp"
#include "platform/scene/component.hpp"

namespace lf {

class AudioSource : public Component {
public:
    // A different clip stops what plays; no clip silences the source.
    void setClip(ClipId clip);
    ClipId clip() const { return clip_; }
    // Read by the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    // 0..1, applied at once to the sound that plays.
    void setVolume(float volume);
    float volume() const { return volume_; }

    // Plays the clip from its start (nothing without a clip or a device).
    void play();
    void stop();
    bool isPlaying() const;

protected:
    // A source stops with its object's deactivation and destruction.
    void onActiveChanged(bool active) override;
    void onDetach() override;

private:
    AudioDevice* device() const;

    ClipId clip_;
    VoiceId voice_;
    float volume_ = 1.f;
    bool loop_ = false;
};

}  // namespace lf
