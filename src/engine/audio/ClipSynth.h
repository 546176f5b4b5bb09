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

// One plucked note of a short effect: when it starts and how long it rings (seconds),
// its pitch (MIDI number, 69 = A4), its level and how fast it decays (per second).
struct Note {
    float start = 0.0f;
    float seconds = 0.2f;
    int midi = 69;
    float level = 1.0f;
    float decayPerSecond = 8.0f;
};
// A short effect made of notes, scaled so that its loudest sample reaches `peak`.
AudioClip Notes(std::string_view name, const std::vector<Note>& notes, float peak = 0.8f, int sampleRate = kSampleRate);

}  // namespace engine::synth
