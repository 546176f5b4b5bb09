#pragma once
// The sound interface the game plays through: clips registered by name and sources that
// play one clip each with a volume and a loop flag. The SDL2_mixer backend lives in
// engine/sdl; SilentAudio stands in when there is no audio device and in tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using AudioSourceId = int32_t;  // 0 = none

// Mono 16-bit PCM, as the synthesiser makes it.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<int16_t> samples;

    float Seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // A short name for the log ("silent", "sdl-mixer").
    virtual std::string_view Name() const = 0;

    // Registers a clip; a clip of the same name is replaced (sources playing it stop).
    virtual void AddClip(const AudioClip& clip) = 0;
    virtual bool HasClip(std::string_view name) const = 0;
    // Unloads a clip; sources playing it stop and stay silent until they get a clip again.
    virtual void RemoveClip(std::string_view name) = 0;

    // Sources. Operations on an unknown id do nothing; IsPlaying reads false.
    virtual AudioSourceId CreateSource() = 0;
    virtual void DestroySource(AudioSourceId id) = 0;
    virtual void SetClip(AudioSourceId id, std::string_view clip) = 0;
    // Clamped into [0, 1]; applies at once to a playing source.
    virtual void SetVolume(AudioSourceId id, float volume) = 0;
    virtual void SetLoop(AudioSourceId id, bool loop) = 0;
    // Starts the clip from its beginning (restarting a playing source). A source without
    // a known clip logs a warning and stays silent.
    virtual void Play(AudioSourceId id) = 0;
    virtual void Stop(AudioSourceId id) = 0;
    virtual bool IsPlaying(AudioSourceId id) const = 0;

    // Once per frame with the real seconds since the last frame.
    virtual void Update(float realSeconds) { (void)realSeconds; }
};

}  // namespace engine
