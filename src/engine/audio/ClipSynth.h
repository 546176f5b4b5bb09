#pragma once
// The game's sounds, generated as PCM at start instead of read from files: a UI click,
// a coin chime and a short music loop that repeats without a seam.

#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine::synth {

inline constexpr std::string_view kClickClip = "click";
inline constexpr std::string_view kCoinClip = "coin";
inline constexpr std::string_view kMusicLoopClip = "music";
inline constexpr int kSampleRate = 44100;

AudioClip Click(int sampleRate = kSampleRate);
AudioClip CoinChime(int sampleRate = kSampleRate);
// Sixteen beats at 120 beats a minute (8 s); the last beat's notes have faded out by
// the end, so looping it has no click.
AudioClip MusicLoop(int sampleRate = kSampleRate);

std::vector<AudioClip> StandardClips();

}  // namespace engine::synth
