/*
 * Plays named clips through SDL2_mixer, with sources that refer to their clip by name and borrow a
 * mixer channel while they sound. Clips are converted to the device's format when added, so
 * playing only hands over a ready chunk. A source's channel number counts only while channelOwner_
 * names that source too, and Halt clears both sides. A chunk points into its clip's samples, so
 * sources are halted and the chunk freed before those samples go.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Adding 0.5 before the cast rounds to the nearest step: 0.7 gives 89.6 + 0.5 = 90.1, so 90 of
// 128.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

// A failed step undoes the ones before it, and error may be null.
std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = std::string("SDL audio failed to start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        if (error) *error = std::string("audio device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    uint16_t format = 0;
    // The device may differ from the request, so clips are converted to what the mixer reports
    // here.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), deviceChannels_(channels), channelOwner_(kChannels, 0) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [name, clip] : clips_) Mix_FreeChunk(clip->chunk);
    clips_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The new clip is fully built before the stored one is touched, so a failure leaves an old clip of
// that name playable.
void SdlAudio::AddClip(const AudioClip& clip) {
    if (clip.samples.empty() || clip.sampleRate <= 0) {
        Log::Warning("audio: clip \"" + clip.name + "\" has no samples");
        return;
    }
    // Convert the mono 16-bit clip into the device's format once, here.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, static_cast<uint8_t>(deviceChannels_),
                          frequency_) < 0) {
        Log::Error("audio: cannot convert clip \"" + clip.name + "\": " + SDL_GetError());
        return;
    }
    auto made = std::make_unique<Clip>();
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(int16_t));
    // SDL converts in place, so the buffer needs len_mult times the input size for the largest
    // intermediate stage.
    made->pcm.resize(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(made->pcm.data(), clip.samples.data(), bytes);
    cvt.buf = made->pcm.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("audio: converting clip \"" + clip.name + "\" failed: " + SDL_GetError());
        return;
    }
    made->pcm.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : bytes));
    // The mixer keeps this pointer without copying, so pcm must not be resized from here on.
    // Moving the unique_ptr into the map leaves the buffer where it is.
    made->chunk = Mix_QuickLoad_RAW(made->pcm.data(), static_cast<uint32_t>(made->pcm.size()));
    if (!made->chunk) {
        Log::Error("audio: clip \"" + clip.name + "\" rejected: " + Mix_GetError());
        return;
    }
    // Sources playing the old clip of this name stop before its chunk is freed.
    for (auto& [id, source] : sources_)
        if (source.clip == clip.name) Halt(id, source);
    auto existing = clips_.find(clip.name);
    if (existing != clips_.end()) {
        Mix_FreeChunk(existing->second->chunk);
        existing->second = std::move(made);
    } else {
        clips_.emplace(clip.name, std::move(made));
    }
}

bool SdlAudio::HasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

void SdlAudio::RemoveClip(std::string_view name) {
    auto existing = clips_.find(name);
    if (existing == clips_.end()) return;
    // Sources playing the clip stop before its chunk is freed.
    for (auto& [id, source] : sources_)
        if (source.clip == name) Halt(id, source);
    Mix_FreeChunk(existing->second->chunk);
    clips_.erase(existing);
}

// Ids start at 1 because 0 marks a free channel in channelOwner_.
AudioSourceId SdlAudio::CreateSource() {
    AudioSourceId id = nextId_++;
    sources_[id] = Source{};
    return id;
}

void SdlAudio::DestroySource(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Halt(id, it->second);
    sources_.erase(it);
}

// Catches stale channel numbers: if source 1 finished on channel 3 and source 2 then took it,
// source 1 still stores 3 but the owner is 2, so it gets -1 and cannot halt or change the other's
// sound.
int SdlAudio::ChannelOf(AudioSourceId id, const Source& source) const {
    if (source.channel < 0 || source.channel >= static_cast<int>(channelOwner_.size())) return -1;
    return channelOwner_[source.channel] == id ? source.channel : -1;
}

void SdlAudio::Halt(AudioSourceId id, Source& source) {
    int channel = ChannelOf(id, source);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        channelOwner_[channel] = 0;
    }
    source.channel = -1;
}

// Stops the current sound; the name is not looked up until Play, so the clip may be added later.
void SdlAudio::SetClip(AudioSourceId id, std::string_view clip) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Halt(id, it->second);
    it->second.clip = std::string(clip);
}

void SdlAudio::SetVolume(AudioSourceId id, float volume) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    int channel = ChannelOf(id, it->second);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(it->second.volume));
}

// Takes effect at the next Play, since the loop count is passed when the channel starts.
void SdlAudio::SetLoop(AudioSourceId id, bool loop) {
    auto it = sources_.find(id);
    if (it != sources_.end()) it->second.loop = loop;
}

void SdlAudio::Play(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& source = it->second;
    // Releasing its own channel first lets a restart succeed even when the other channels are all
    // busy.
    Halt(id, source);
    auto clip = clips_.find(source.clip);
    if (clip == clips_.end()) {
        Log::Warning("audio: no clip named \"" + source.clip + "\" to play");
        return;
    }
    // A channel whose sound has finished is free again, whoever held it last.
    for (size_t c = 0; c < channelOwner_.size(); ++c)
        if (channelOwner_[c] != 0 && !Mix_Playing(static_cast<int>(c))) channelOwner_[c] = 0;
    int channel = -1;
    for (size_t c = 0; c < channelOwner_.size() && channel < 0; ++c)
        if (channelOwner_[c] == 0) channel = static_cast<int>(c);
    if (channel < 0) {
        Log::Warning("audio: all " + std::to_string(kChannels) + " channels busy, \"" + source.clip + "\" not played");
        return;
    }
    // Volume belongs to the channel and may be left over from its last source, so it is set before
    // the sound starts.
    Mix_Volume(channel, MixerVolume(source.volume));
    if (Mix_PlayChannel(channel, clip->second->chunk, source.loop ? -1 : 0) < 0) {
        Log::Warning("audio: playing \"" + source.clip + "\" failed: " + Mix_GetError());
        return;
    }
    // Ownership is recorded only after a successful start, so a failure leaves the channel free.
    channelOwner_[channel] = id;
    source.channel = channel;
}

void SdlAudio::Stop(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it != sources_.end()) Halt(id, it->second);
}

// A finished sound keeps its channel until some Play sweeps it, so owning one is not enough and
// the mixer is asked too.
bool SdlAudio::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    if (it == sources_.end()) return false;
    int channel = ChannelOf(id, it->second);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace engine
