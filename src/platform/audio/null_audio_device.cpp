/*
 * Simulates voices without sound. Clips are kept as name and length only; play adds a voice, and
 * advance moves the clock of the voices and drops one-shots that ran out. Plays and stops are also
 * written to an event list, which the queries on past plays read, while those on current voices
 * read the voice list.
 */
#include "platform/audio/null_audio_device.hpp"

#include <algorithm>

namespace lf {

namespace {
float clampVolume(float v) {
    return v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
}
}  // namespace

ClipId NullAudioDevice::loadClip(std::string name, std::vector<std::int16_t> mono, int sampleRate) {
    double seconds = sampleRate > 0 ? double(mono.size()) / sampleRate : 0.0;
    clips_.push_back({std::move(name), seconds});
    return ClipId{std::uint32_t(clips_.size())};
}

ClipId NullAudioDevice::findClip(std::string_view name) const {
    for (std::size_t i = clips_.size(); i > 0; --i)
        if (clips_[i - 1].name == name) return ClipId{std::uint32_t(i)};
    return {};
}

std::string_view NullAudioDevice::clipName(ClipId clip) const {
    if (!clip || clip.value > clips_.size()) return {};
    return clips_[clip.value - 1].name;
}

double NullAudioDevice::clipSeconds(ClipId clip) const {
    if (!clip || clip.value > clips_.size()) return 0.0;
    return clips_[clip.value - 1].seconds;
}

VoiceId NullAudioDevice::play(ClipId clip, float volume, bool loop) {
    if (!clip || clip.value > clips_.size()) return {};
    // The voice keeps a plain index, the clip id minus one (id 3 is clips_[2]), which stays valid
    // because clips are never removed.
    Voice v{VoiceId{nextVoice_++}, clip.value - 1, clampVolume(volume), loop, 0.0};
    voices_.push_back(v);
    record(EventKind::Play, v);
    return v.id;
}

void NullAudioDevice::setVolume(VoiceId voice, float volume) {
    for (auto& v : voices_)
        if (v.id == voice) v.volume = clampVolume(volume);
}

void NullAudioDevice::stop(VoiceId voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](auto& v) { return v.id == voice; });
    if (it == voices_.end()) return;
    // Recorded before the erase, which ends the life of the voice it reads.
    record(EventKind::Stop, *it);
    voices_.erase(it);
}

bool NullAudioDevice::isPlaying(VoiceId voice) const {
    return findVoice(voice) != nullptr;
}

void NullAudioDevice::stopAll() {
    for (auto& v : voices_) record(EventKind::Stop, v);
    voices_.clear();
}

void NullAudioDevice::advance(double seconds) {
    if (paused_ || seconds <= 0.0) return;
    // A 0.5 s one-shot is gone after two steps of 0.3 s, since 0.6 >= 0.5. Looping voices keep
    // adding time past the clip's length and are never dropped here.
    for (auto& v : voices_) v.elapsed += seconds;
    std::erase_if(voices_,
                  [&](const Voice& v) { return !v.loop && v.elapsed >= clips_[v.clip].seconds; });
}

std::vector<std::string> NullAudioDevice::played() const {
    std::vector<std::string> out;
    for (auto& e : events_)
        if (e.kind == EventKind::Play) out.push_back(e.clip);
    return out;
}

int NullAudioDevice::playCount(std::string_view clip) const {
    return int(std::count_if(events_.begin(), events_.end(), [&](const Event& e) {
        return e.kind == EventKind::Play && e.clip == clip;
    }));
}

std::vector<std::string> NullAudioDevice::playing() const {
    std::vector<std::string> out;
    for (auto& v : voices_) out.push_back(clips_[v.clip].name);
    return out;
}

std::optional<NullAudioDevice::VoiceState> NullAudioDevice::voice(VoiceId id) const {
    const Voice* v = findVoice(id);
    if (!v) return std::nullopt;
    return VoiceState{clips_[v->clip].name, v->volume, v->loop, v->elapsed};
}

const NullAudioDevice::Voice* NullAudioDevice::findVoice(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// At 4096 events the oldest 2048 go in one move, so 2049 remain after this append, and played and
// playCount no longer see what was dropped. Name and volume are copied, so later changes to the
// voice leave the event as it was.
void NullAudioDevice::record(EventKind kind, const Voice& v) {
    // A long headless run plays thousands of cues: keep the recent history only, so memory
    // stays flat (tests look at far fewer than this).
    if (events_.size() >= kMaxEvents)
        events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(kMaxEvents / 2));
    events_.push_back({kind, v.id, clips_[v.clip].name, v.volume, v.loop});
}

}  // namespace lf
