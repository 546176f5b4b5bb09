#pragma once
// The SDL2_mixer audio backend: clips become mixer chunks in the device's format and
// each playing source holds one mixer channel.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens the default audio device; null with a message when there is none.
    static std::unique_ptr<SdlAudio> Open(std::string* error);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    std::string_view Name() const override { return "sdl-mixer"; }
    void AddClip(const AudioClip& clip) override;
    bool HasClip(std::string_view name) const override;
    void RemoveClip(std::string_view name) override;

    AudioSourceId CreateSource() override;
    void DestroySource(AudioSourceId id) override;
    void SetClip(AudioSourceId id, std::string_view clip) override;
    void SetVolume(AudioSourceId id, float volume) override;
    void SetLoop(AudioSourceId id, bool loop) override;
    void Play(AudioSourceId id) override;
    void Stop(AudioSourceId id) override;
    bool IsPlaying(AudioSourceId id) const override;

private:
    SdlAudio(int frequency, uint16_t format, int channels);
    struct Clip {
        std::vector<uint8_t> pcm;  // in the device format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Source {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        int channel = -1;
    };
    // The mixer channel the source plays on, or -1 when it is not on one any more.
    int ChannelOf(AudioSourceId id, const Source& source) const;
    void Halt(AudioSourceId id, Source& source);

    int frequency_;
    uint16_t format_;
    int deviceChannels_;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips_;
    std::map<AudioSourceId, Source> sources_;
    std::vector<AudioSourceId> channelOwner_;  // per mixer channel, 0 = none
    AudioSourceId nextId_ = 1;
};

}  // namespace engine
