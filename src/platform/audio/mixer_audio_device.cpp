/*
 * Turns clips and voices into SDL_mixer chunks and channels. Loading converts the samples to the
 * opened device's rate and channel count and keeps them beside the chunk that points at them;
 * playing picks a channel and packs its number with a running serial into the voice id. Later
 * calls on a voice unpack the channel and act only if its record still holds that same id. With no
 * device open, clips still get ids, names and lengths, but play returns no voice.
 */
#include "platform/audio/mixer_audio_device.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/os/log.hpp"

namespace lf {

namespace {

constexpr int kInitialChannels = 32;
constexpr int kChannelStep = 16;
constexpr int kMaxChannels = 256;
// Channel numbers stay below kMaxChannels (256), so 16 bits hold them; raising that limit past
// 65536 would spill into the serial.
constexpr int kChannelBits = 16;  // a voice id carries its channel in its low bits

bool gMixerInUse = false;

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64. The clamp matters: Mix_Volume takes a negative
// value as a query and would leave the volume as it was.
int mixVolume(float v) {
    v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
    return int(std::lround(v * MIX_MAX_VOLUME));
}

// Mono samples at `fromRate` to interleaved frames of `channels` at `toRate` (linear
// interpolation; clips are made at the device rate, so this is rarely more than a copy).
std::vector<std::int16_t> toDeviceFormat(const std::vector<std::int16_t>& mono, int fromRate,
                                         int toRate, int channels) {
    std::size_t frames = mono.size();
    if (fromRate != toRate && !mono.empty())
        frames = std::size_t(std::llround(double(mono.size()) * toRate / fromRate));
    std::vector<std::int16_t> out(frames * std::size_t(channels));
    // The usual case, kept to a plain loop: the whole bank is converted on the start's path.
    if (fromRate == toRate && channels == 2) {
        for (std::size_t f = 0; f < frames; ++f) out[2 * f] = out[2 * f + 1] = mono[f];
        return out;
    }
    double step = double(fromRate) / toRate;
    for (std::size_t f = 0; f < frames; ++f) {
        std::int16_t s;
        if (fromRate == toRate) {
            s = mono[f];
        } else {
            // From 22050 to 44100 step is 0.5, so frame 3 reads position 1.5, halfway between
            // samples 1 and 2. The clamped indices make the last frame repeat the final sample
            // rather than read past it.
            double pos = f * step;
            std::size_t i = std::size_t(pos);
            double t = pos - double(i);
            double a = mono[std::min(i, mono.size() - 1)];
            double b = mono[std::min(i + 1, mono.size() - 1)];
            s = std::int16_t(std::lround(a + (b - a) * t));
        }
        for (int c = 0; c < channels; ++c) out[f * channels + c] = s;
    }
    return out;
}

}  // namespace

struct MixerAudioDevice::Impl {
    struct Clip {
        std::string name;
        double seconds = 0.0;
        std::vector<std::int16_t> frames;  // owned here: Mix_QuickLoad_RAW does not copy
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice;
        std::uint64_t started = 0;  // play order, to find the oldest one-shot
        bool loop = false;
    };

    Log fallbackLog{true};
    Log* log = nullptr;
    bool sdlAudio = false;
    bool open = false;
    int rate = 0;
    int outChannels = 0;
    bool paused = false;
    std::uint64_t serial = 0;
    std::vector<std::unique_ptr<Clip>> clips;
    std::vector<Channel> channels;

    const Clip* clip(ClipId id) const {
        if (!id || id.value > clips.size()) return nullptr;
        return clips[id.value - 1].get();
    }
    int channelOf(VoiceId voice) const {
        if (!voice) return -1;
        // For serial 3 on channel 5 the id is 3 * 65536 + 5 = 196613; the mask gives back 5. Once
        // another voice takes the channel the stored id differs, and the old one resolves to -1.
        int ch = int(voice.value & ((1u << kChannelBits) - 1));
        if (ch >= int(channels.size()) || channels[ch].voice != voice) return -1;
        return ch;
    }
    int freeChannel() {
        for (int ch = 0; ch < int(channels.size()); ++ch)
            if (!Mix_Playing(ch)) return ch;
        if (int(channels.size()) < kMaxChannels) {
            int had = int(channels.size());
            int now = Mix_AllocateChannels(std::min(kMaxChannels, had + kChannelStep));
            // The new channels are numbered from the old count, so had is the first of them and is
            // free. channels must grow with the mixer, as it is indexed by channel number.
            if (now > had) {
                channels.resize(std::size_t(now));
                return had;
            }
        }
        // At the limit the one-shot with the lowest serial gives way. When every channel loops the
        // result is -1 and play returns no voice.
        int oldest = -1;
        for (int ch = 0; ch < int(channels.size()); ++ch)
            if (!channels[ch].loop &&
                (oldest < 0 || channels[ch].started < channels[oldest].started))
                oldest = ch;
        if (oldest >= 0) Mix_HaltChannel(oldest);
        return oldest;
    }
    void fail(const std::string& why) {
        log->info("audio: no sound device (" + why + "); the game plays silently");
    }
};

MixerAudioDevice::MixerAudioDevice(Log* log, int sampleRate) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    m.log = log ? log : &m.fallbackLog;
    if (gMixerInUse) {
        m.fail("another mixer device is open");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m.fail(SDL_GetError());
        return;
    }
    // Noted apart from open, so the destructor undoes the SDL audio start even if the mixer then
    // fails to open.
    m.sdlAudio = true;
    // No format changes allowed: SDL converts for the hardware, so our buffers always
    // match what the mixer expects.
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        m.fail(Mix_GetError());
        return;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&freq, &format, &channels) == 0 || format != AUDIO_S16SYS) {
        Mix_CloseAudio();
        m.fail("unexpected sample format");
        return;
    }
    m.open = true;
    gMixerInUse = true;
    m.rate = freq;
    m.outChannels = channels;
    m.channels.resize(std::size_t(Mix_AllocateChannels(kInitialChannels)));
}

MixerAudioDevice::~MixerAudioDevice() {
    Impl& m = *impl_;
    if (m.open) {
        // Halt first, then free the chunks, then close; the sample buffers go with impl_ after
        // this body, when no channel can still read them.
        Mix_HaltChannel(-1);
        for (auto& c : m.clips)
            if (c->chunk) Mix_FreeChunk(c->chunk);
        Mix_CloseAudio();
        gMixerInUse = false;
    }
    if (m.sdlAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::isOpen() const {
    return impl_->open;
}
int MixerAudioDevice::sampleRate() const {
    return impl_->rate;
}
int MixerAudioDevice::voiceCapacity() const {
    return int(impl_->channels.size());
}

ClipId MixerAudioDevice::loadClip(std::string name, std::vector<std::int16_t> mono,
                                  int sampleRate) {
    Impl& m = *impl_;
    auto c = std::make_unique<Impl::Clip>();
    c->name = std::move(name);
    c->seconds = sampleRate > 0 ? double(mono.size()) / sampleRate : 0.0;
    if (m.open && sampleRate > 0 && !mono.empty()) {
        c->frames = toDeviceFormat(mono, sampleRate, m.rate, m.outChannels);
        // The chunk points straight into c->frames, which must not be resized or replaced from
        // here until the chunk is freed.
        c->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c->frames.data()),
                                     Uint32(c->frames.size() * sizeof(std::int16_t)));
        if (!c->chunk) m.log->error("audio: clip " + c->name + " not loaded: " + Mix_GetError());
    }
    m.clips.push_back(std::move(c));
    return ClipId{std::uint32_t(m.clips.size())};
}

ClipId MixerAudioDevice::findClip(std::string_view name) const {
    auto& clips = impl_->clips;
    for (std::size_t i = clips.size(); i > 0; --i)
        if (clips[i - 1]->name == name) return ClipId{std::uint32_t(i)};
    return {};
}

std::string_view MixerAudioDevice::clipName(ClipId clip) const {
    auto* c = impl_->clip(clip);
    return c ? std::string_view(c->name) : std::string_view();
}

double MixerAudioDevice::clipSeconds(ClipId clip) const {
    auto* c = impl_->clip(clip);
    return c ? c->seconds : 0.0;
}

VoiceId MixerAudioDevice::play(ClipId clip, float volume, bool loop) {
    Impl& m = *impl_;
    auto* c = m.clip(clip);
    if (!m.open || !c || !c->chunk) return {};
    int ch = m.freeChannel();
    if (ch < 0) return {};
    // While paused a new voice starts silent and is held at once, so it never slips out.
    Mix_Volume(ch, m.paused ? 0 : mixVolume(volume));
    if (Mix_PlayChannel(ch, c->chunk, loop ? -1 : 0) != ch) return {};
    // Mix_Pause(-1) in pauseAll held only the channels playing then, so a voice started later
    // needs its own pause; its real volume follows once it is held.
    if (m.paused) {
        Mix_Pause(ch);
        Mix_Volume(ch, mixVolume(volume));
    }
    // The serial grows on each successful start, so no id is 0 and an id left from this channel's
    // previous voice stops matching.
    ++m.serial;
    VoiceId id{(m.serial << kChannelBits) | std::uint64_t(ch)};
    m.channels[ch] = {id, m.serial, loop};
    return id;
}

void MixerAudioDevice::setVolume(VoiceId voice, float volume) {
    int ch = impl_->channelOf(voice);
    if (ch >= 0) Mix_Volume(ch, mixVolume(volume));
}

void MixerAudioDevice::stop(VoiceId voice) {
    int ch = impl_->channelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    impl_->channels[ch] = {};
}

bool MixerAudioDevice::isPlaying(VoiceId voice) const {
    int ch = impl_->channelOf(voice);
    // The record outlives a one-shot that ends by itself, so the mixer has the last word. A paused
    // voice still counts as playing.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioDevice::stopAll() {
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    for (auto& c : impl_->channels) c = {};
}

void MixerAudioDevice::pauseAll() {
    if (impl_->open && !impl_->paused) Mix_Pause(-1);
    impl_->paused = true;
}

void MixerAudioDevice::resumeAll() {
    if (impl_->open && impl_->paused) Mix_Resume(-1);
    impl_->paused = false;
}

bool MixerAudioDevice::paused() const {
    return impl_->paused;
}

}  // namespace lf
