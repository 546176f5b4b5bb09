/*
 * Builds sound clips by adding decaying sine tones, or a sine mixed with noise, into a float
 * buffer and turning that into 16-bit samples. AddTone mixes notes into a buffer whose length the
 * caller has already fixed, and ToClip then scales the whole wave to a chosen peak. Levels inside
 * one clip are therefore only relative to each other.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine::synth {
namespace {

constexpr float kTwoPi = 2.0f * kPi;

// Float samples in [-1, 1] scaled so that the loudest sample reaches `peak`.
AudioClip ToClip(std::string_view name, int sampleRate, std::vector<float>& wave, float peak) {
    float loudest = 0.0f;
    for (float v : wave) loudest = std::max(loudest, std::fabs(v));
    // A silent or empty wave has no loudest sample to divide by, so its gain is 0. A wave reaching
    // 1.6 with a peak of 0.8 gets a gain of 0.5.
    float gain = loudest > 0.0f ? peak / loudest : 0.0f;
    AudioClip clip;
    clip.name = std::string(name);
    clip.sampleRate = sampleRate;
    clip.samples.reserve(wave.size());
    // The clamp keeps a peak above 1 from overflowing int16_t.
    for (float v : wave) clip.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(v * gain, -1.0f, 1.0f) * 32767.0f)));
    return clip;
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220 Hz.
float NoteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// Adds a plucked tone: a short attack, an exponential decay, a little second harmonic.
void AddTone(std::vector<float>& wave, int sampleRate, float startSeconds, float seconds, float hz, float level,
             float decayPerSecond) {
    const size_t start = static_cast<size_t>(startSeconds * sampleRate);
    const size_t length = static_cast<size_t>(seconds * sampleRate);
    const float attack = 0.004f;
    // The part of a tone that runs past the end of the wave is cut off; the buffer does not grow.
    for (size_t i = 0; i < length && start + i < wave.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        // The linear rise from 0 over 4 ms lets the note begin without a step.
        float envelope = std::min(1.0f, t / attack) * std::exp(-decayPerSecond * t);
        // Fade the last 5 ms to zero so no note ends on a step.
        float tail = std::min(1.0f, (seconds - t) / 0.005f);
        float v = std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2.0f * hz * t);
        // Adding lets notes overlap; sums beyond 1 are fine here because ToClip rescales them.
        wave[start + i] += level * envelope * std::max(0.0f, tail) * v;
    }
}

}  // namespace

AudioClip Click(int sampleRate) {
    const float seconds = 0.03f;
    std::vector<float> wave(static_cast<size_t>(seconds * sampleRate));
    uint32_t noise = 0x2545F491u;  // fixed seed: the same click every start
    for (size_t i = 0; i < wave.size(); ++i) {
        float t = static_cast<float>(i) / sampleRate;
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly. Dividing by 2^24 gives [0, 1), which is then
        // stretched to [-1, 1).
        float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
        float envelope = std::exp(-180.0f * t);
        wave[i] = envelope * (0.6f * std::sin(kTwoPi * 1800.0f * t) + 0.4f * white);
    }
    return ToClip(kClickClip, sampleRate, wave, 0.7f);
}

AudioClip CoinChime(int sampleRate) {
    const float seconds = 0.45f;
    std::vector<float> wave(static_cast<size_t>(seconds * sampleRate), 0.0f);
    AddTone(wave, sampleRate, 0.0f, 0.12f, NoteHz(83), 0.8f, 12.0f);   // B5
    // Starts while the first note still rings (until 0.12 s) and ends at 0.45 s, the length of the
    // buffer.
    AddTone(wave, sampleRate, 0.07f, 0.38f, NoteHz(88), 1.0f, 7.0f);   // E6
    return ToClip(kCoinClip, sampleRate, wave, 0.8f);
}

AudioClip MusicLoop(int sampleRate) {
    const float beat = 0.5f;  // 120 beats a minute
    const int beats = 16;
    std::vector<float> wave(static_cast<size_t>(beat * beats * sampleRate), 0.0f);
    // C, A minor, F, G: four beats each, an arpeggio above a bass note on beats 1 and 3.
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int b = 0; b < beats; ++b) {
        const int* chord = chords[b / 4];
        const float at = b * beat;
        // The chord an octave up, as low, middle, high, middle: {60, 64, 67} plays 72, 76, 79, 76.
        const int arpeggio[4] = {chord[0] + 12, chord[1] + 12, chord[2] + 12, chord[1] + 12};
        AddTone(wave, sampleRate, at, beat * 0.95f, NoteHz(arpeggio[b % 4]), 0.35f, 6.0f);
        // The last bass note starts at 7 s and lasts 0.95 s, so it ends inside the 8 s buffer.
        if (b % 2 == 0) AddTone(wave, sampleRate, at, beat * 1.9f, NoteHz(chord[0] - 12), 0.5f, 2.5f);
    }
    return ToClip(kMusicLoopClip, sampleRate, wave, 0.5f);
}

std::vector<AudioClip> StandardClips() { return {Click(), CoinChime(), MusicLoop()}; }

AudioClip Notes(std::string_view name, const std::vector<Note>& notes, float peak, int sampleRate) {
    float seconds = 0.0f;
    // The latest end sets the length, whatever the order of the list; an empty list gives a clip
    // without samples.
    for (const Note& note : notes) seconds = std::max(seconds, note.start + note.seconds);
    std::vector<float> wave(static_cast<size_t>(std::max(0.0f, seconds) * sampleRate), 0.0f);
    for (const Note& note : notes)
        AddTone(wave, sampleRate, note.start, note.seconds, NoteHz(note.midi), note.level, note.decayPerSecond);
    return ToClip(name, sampleRate, wave, peak);
}

}  // namespace engine::synth
