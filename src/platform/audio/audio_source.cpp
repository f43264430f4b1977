/*
 * Drives one voice at a time on the scene's device; each play ends the voice remembered in voice_
 * before it asks for a new one.
 */
#include "platform/audio/audio_source.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"

namespace lf {

AudioDevice* AudioSource::device() const {
    return scene().services().audio;
}

void AudioSource::setClip(ClipId clip) {
    if (clip == clip_) return;
    stop();
    clip_ = clip;
}

void AudioSource::setVolume(float volume) {
    volume_ = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
    if (auto* d = device()) d->setVolume(voice_, volume_);
}

void AudioSource::play() {
    stop();
    // The old sound is already cut by now, so a play without a clip or on an inactive object still
    // silences the source.
    if (!clip_ || !gameObject().activeInHierarchy()) return;
    if (auto* d = device()) voice_ = d->play(clip_, volume_, loop_);
}

void AudioSource::stop() {
    if (!voice_) return;
    if (auto* d = device()) d->stop(voice_);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    auto* d = device();
    return d && voice_ && d->isPlaying(voice_);
}

void AudioSource::onActiveChanged(bool active) {
    if (!active) stop();
}

void AudioSource::onDetach() {
    stop();
}

}  // namespace lf
