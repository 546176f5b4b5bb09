#include "audio/SoundManager.h"

#include "engine/base/Log.h"

namespace audio {

void SoundManager::Start() {}

void SoundManager::Update() {}

void SoundManager::PlaySound(std::string_view name, bool loop, float volume, bool onceAtATime) {
    (void)loop;
    (void)volume;
    (void)onceAtATime;
    if (!soundOn_ || name.empty()) return;
    engine::Log::Debug(std::string("Sound: ") + std::string(name));
}

void SoundManager::PlayMusic(std::string_view name) {
    if (musicOn_ && !name.empty()) {
        musicPlaying_ = true;
        musicVolume_ = kMusicVolume;
    }
    currentMusic_ = std::string(name);
}

void SoundManager::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (!on) {
        musicPlaying_ = false;
        return;
    }
    if (!currentMusic_.empty()) {
        musicPlaying_ = true;
        musicVolume_ = kMusicResumeVolume;
    }
}

}  // namespace audio
