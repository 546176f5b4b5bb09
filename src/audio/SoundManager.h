#pragma once
// The game's single owner of sound: short effects by clip name, one looping music track
// and the player's two switches (effects on or off, music on or off). Owned by the
// service hub, which starts it, steps it every frame and shuts it down. Every source it
// makes is an AudioSource on one host object of the scene; a clip is loaded into the
// backend on first use and kept, and one-shot sources are reused per clip name, so a
// frequently played effect does not pile up sources. The sources are two-dimensional:
// they have a volume and no place, so no roll-off or distances are set.

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace audio {

// One looping sound with a linear volume fade.
class PlayingSound {
public:
    static constexpr float kSilentVolume = 0.01f;

    std::string name;
    bool fading = false;
    float targetVolume = 0.5f;
    float elapsed = 0.0f;
    float fadeDuration = 1.0f;

    // Adds a looping source for the backend clip to the host, at volume 0, and starts a
    // fade-in to `volume`. False (nothing added) when the clip is not ready to play.
    bool Begin(engine::GameObject& host, std::string soundName, float volume, std::string_view clip);
    // Fades to silence; the source goes once the fade has ended.
    void FadeOut();
    // Stops the source at once; it stays on the host.
    void Stop();
    // Starts the source again from the beginning, at its present volume.
    void Resume();
    // The source is gone (faded out and destroyed).
    bool IsFinished() const;
    void Step(float seconds);

    engine::AudioSource* Source() const;

private:
    engine::Ref<engine::AudioSource> source_;
};

class SoundManager {
public:
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kMusicResumeVolume = 0.6f;
    // The scene object that carries every source.
    static constexpr std::string_view kHostName = "SoundHost";
    // The folders a clip name is looked up in, in this order.
    static constexpr std::string_view kClipPrefixes[] = {
        "sounds/ui/", "sounds/effects/", "sounds/scene/", "sounds/events/", "sounds/minigames/", "sounds/voice/", "music/",
    };
    // A leader request lets the next follower request through; a follower request while
    // the gate is up is swallowed and lowers it (the scene plays its click after a coin
    // pickup's chime from the same tap).
    static constexpr std::string_view kGateLeader = "sfx_coin";
    static constexpr std::string_view kGateFollower = "sfx_click";

    SoundManager() = default;
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // Finds the host object by its name, making it when the scene has none.
    void Start();
    // Advances the fades (by the frame time) and drops the loops that have ended.
    void Update();
    void Update(float seconds);
    // Clear, then destroys the host; every later play request ends at the host check.
    void Shutdown();

    // The entry every caller uses: the switch and the follower gate, then an effect that
    // never overlaps itself (a request while the previous play still sounds is dropped).
    void PlaySound(std::string_view name, bool loop = false, float volume = 1.0f, bool onceAtATime = false);
    // The same gate; plays of the same effect overlap unless onceAtATime.
    void PlaySoundMulti(std::string_view name, bool loop = false, float volume = 1.0f, bool onceAtATime = false);
    // One voice at a time: a new voice cuts off the previous one.
    void PlayVoice(std::string_view name, float volume = 1.0f);
    // Plays on the caller's own source (looping ones on the host).
    void Play3DSnd(std::string_view name, engine::AudioSource* source, bool loop = false, float volume = 1.0f);

    // Makes the track the current music; with music off it is only remembered.
    void PlayMusic(std::string_view name);
    // Off stops the current music at once; on starts it (fading in to 0.6) or resumes it.
    void SetMusicOn(bool on);
    // Off fades out every loop but the music and forgets the effect sources.
    void SetSoundOn(bool on);
    bool IsSoundOn() const { return soundOn_; }
    bool IsMusicOn() const { return musicOn_; }
    const std::string& CurrentMusic() const { return currentMusic_; }

    // Loads the clip of this name from the first sound folder that has it.
    bool Register(std::string_view name);
    void Unregister(std::string_view name);
    // Stops the loop of this name (no fade); its entry stays.
    void StopLoop(std::string_view name);
    // Drops every loop but the music and unloads every clip but the music's.
    void Clear();

    // ---- what tests and diagnostics read ----
    engine::GameObject* Host() const;
    void SetHost(engine::GameObject* host);
    const PlayingSound* FindLoop(std::string_view name) const;
    size_t PoolSize(std::string_view name) const;
    bool IsRegistered(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    bool FollowerGate() const { return followerGate_; }
    // The music's loop is playing now, and at which volume (0 when it is not).
    bool IsMusicPlaying() const;
    float MusicVolume() const;

private:
    using Pool = std::deque<engine::Ref<engine::AudioSource>>;
    enum class PoolRule { NeverOverlap, Overlap, OnceAtATime };

    // The switch and the follower gate; false when the request is dropped.
    bool PassesGate(std::string_view name);
    // The head of every play: the host and the clip. Null when the play cannot go on.
    const std::string* ClipFor(std::string_view name);
    void Play2(std::string_view name, bool loop, float volume);
    void Play3(std::string_view name, bool loop, float volume, bool onceAtATime);
    void BeginLoop(std::string_view name, float volume, const std::string& clip);
    void PlayPooled(std::string_view name, float volume, const std::string& clip, PoolRule rule);
    engine::AudioSource* NewSource(const std::string& clip);
    static void Configure(engine::AudioSource& source, const std::string& clip, float volume);
    void StopLoopsButMusic();
    void DestroySource(engine::AudioSource* source);

    engine::Ref<engine::GameObject> host_;
    bool soundOn_ = true;
    bool musicOn_ = true;
    std::string currentMusic_;
    std::map<std::string, PlayingSound, std::less<>> loops_;
    std::map<std::string, Pool, std::less<>> pools_;
    engine::Ref<engine::AudioSource> voiceSource_;
    // Clip names and the backend clip (the resource path) each was loaded as.
    std::map<std::string, std::string, std::less<>> clips_;
    std::vector<std::string> finishedLoops_;
    bool followerGate_ = true;
};

}  // namespace audio
