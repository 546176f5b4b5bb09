#pragma once
// The game's single owner of sound: short effects by name, one looping music track, and
// the player's two switches (effects on or off, music on or off). Owned by the service
// hub, which starts it and steps it every frame.
//
// For now it keeps the switches and the music state; playback joins it with the audio
// sources.

#include <string>
#include <string_view>

namespace audio {

class SoundManager {
public:
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kMusicResumeVolume = 0.6f;

    void Start();
    void Update();

    // Plays the named effect when sound is on.
    void PlaySound(std::string_view name, bool loop = false, float volume = 1.0f, bool onceAtATime = false);
    // Makes the name the current music; when music is on it plays, looped.
    void PlayMusic(std::string_view name);
    // Off stops the current music; on resumes it. No change when equal.
    void SetMusicOn(bool on);
    void SetSoundOn(bool on) { soundOn_ = on; }

    bool IsSoundOn() const { return soundOn_; }
    bool IsMusicOn() const { return musicOn_; }
    const std::string& CurrentMusic() const { return currentMusic_; }
    // The music that plays now and its volume (0 when none plays).
    bool IsMusicPlaying() const { return musicPlaying_; }
    float MusicVolume() const { return musicPlaying_ ? musicVolume_ : 0.0f; }

private:
    bool soundOn_ = true;
    bool musicOn_ = true;
    std::string currentMusic_;
    bool musicPlaying_ = false;
    float musicVolume_ = 0.0f;
};

}  // namespace audio
