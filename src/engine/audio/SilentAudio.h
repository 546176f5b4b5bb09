#pragma once
// An audio backend that plays nothing but keeps the same source state: a one-shot source
// stops when its clip's length has passed (through Update) or when a test calls Finish.
// Used headless, when the audio device cannot be opened, and in tests.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudio : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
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
    void Update(float realSeconds) override;

    // Test side: ends a playing source as if its clip had run out (looping ones too).
    void Finish(AudioSourceId id);
    float Volume(AudioSourceId id) const;
    bool Loop(AudioSourceId id) const;
    // Names of the clips started by Play, in order.
    const std::vector<std::string>& PlayedClips() const { return played_; }
    size_t SourceCount() const { return sources_.size(); }

private:
    struct Source {
        std::string clip;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
        float remaining = 0.0f;  // seconds left of a one-shot
    };
    Source* Find(AudioSourceId id);
    const Source* Find(AudioSourceId id) const;

    std::map<std::string, float, std::less<>> clipSeconds_;
    std::map<AudioSourceId, Source> sources_;
    std::vector<std::string> played_;
    AudioSourceId nextId_ = 1;
};

}  // namespace engine
