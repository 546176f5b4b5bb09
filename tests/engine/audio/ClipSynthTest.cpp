// The synthesised clips: the lengths the game relies on, audible but not clipped, and a
// music loop whose ends meet without a click.

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/ClipSynth.h"

namespace {

using engine::AudioClip;
namespace synth = engine::synth;

int Peak(const AudioClip& clip) {
    int peak = 0;
    for (int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

TEST(ClipSynthTest, StandardClipsHaveTheirNamesLengthsAndLevels) {
    struct Case {
        std::string_view name;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {synth::kClickClip, 0.01f, 0.1f},
        {synth::kCoinClip, 0.2f, 1.0f},
        {synth::kMusicLoopClip, 8.0f, 8.0f},
    };
    std::vector<AudioClip> clips = synth::StandardClips();
    ASSERT_EQ(clips.size(), std::size(cases));
    for (size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(std::string(cases[i].name));
        EXPECT_EQ(clips[i].name, cases[i].name);
        EXPECT_EQ(clips[i].sampleRate, synth::kSampleRate);
        EXPECT_GE(clips[i].Seconds(), cases[i].minSeconds - 1e-3f);
        EXPECT_LE(clips[i].Seconds(), cases[i].maxSeconds + 1e-3f);
        int peak = Peak(clips[i]);
        EXPECT_GT(peak, 8000) << "audible";
        EXPECT_LT(peak, 32000) << "headroom below full scale";
    }
}

TEST(ClipSynthTest, MusicLoopEndsWhereItStarts) {
    AudioClip music = synth::MusicLoop();
    ASSERT_GT(music.samples.size(), 100u);
    // Silence at both ends of the loop: no step when it wraps round.
    EXPECT_LT(std::abs(static_cast<int>(music.samples.front())), 200);
    EXPECT_LT(std::abs(static_cast<int>(music.samples.back())), 200);
    // The same notes every time.
    EXPECT_EQ(synth::MusicLoop().samples, music.samples);
}

}  // namespace
