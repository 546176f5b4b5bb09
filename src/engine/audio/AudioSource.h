#pragma once
// A sound source on a scene object: one clip with a volume and a loop flag, played
// through the current audio backend. The backend source lives as long as the behaviour;
// disabling the behaviour stops it.

#include <cstdint>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    ~AudioSource() override;

    const std::string& Clip() const { return clip_; }
    void SetClip(std::string clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    void Play();
    void Stop();
    bool IsPlaying() const;

    // Fields: "clip" (text), "volume" (0..1), "loop" (flag).
    void Configure(const Json& fields) override;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Release(); }

private:
    // The backend source, made on first use and again after the backend was replaced.
    AudioSourceId Source();
    bool HasLiveSource() const;
    void Release();

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    AudioSourceId id_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine
