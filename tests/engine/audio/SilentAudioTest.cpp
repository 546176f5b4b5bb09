// The silent backend keeps the state a real one would: playing, stopping, one-shots
// running out, loops going on, and unknown clips refused.

#include <gtest/gtest.h>

#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"

namespace {

using engine::AudioClip;
using engine::SilentAudio;

// At 1000 samples a second one sample lasts a millisecond, so 0.5 s gives 500 samples. They are
// all zero, as these tests depend on the length alone.
AudioClip ClipOfSeconds(const char* name, float seconds) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = 1000;
    clip.samples.assign(static_cast<size_t>(seconds * 1000), 0);
    return clip;
}

class SilentAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        audio.AddClip(ClipOfSeconds("beep", 0.5f));
        audio.AddClip(ClipOfSeconds("tune", 2.0f));
    }
    SilentAudio audio;
};

TEST_F(SilentAudioTest, OneShotPlaysUntilItsLengthHasPassedOrItIsFinished) {
    auto id = audio.CreateSource();
    audio.SetClip(id, "beep");
    EXPECT_FALSE(audio.IsPlaying(id));
    audio.Play(id);
    EXPECT_TRUE(audio.IsPlaying(id));
    // 0.3 s of the 0.5 s clip has passed; the next update brings the total to 0.55 s and ends it.
    audio.Update(0.3f);
    EXPECT_TRUE(audio.IsPlaying(id));
    audio.Update(0.25f);
    EXPECT_FALSE(audio.IsPlaying(id));

    audio.Play(id);
    // Finish ends the one-shot with no time passing. The list of played clips records each start,
    // so the same name appears twice.
    audio.Finish(id);
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_EQ(audio.PlayedClips(), (std::vector<std::string>{"beep", "beep"}));
}

TEST_F(SilentAudioTest, LoopPlaysOnUntilStoppedOrFinished) {
    auto id = audio.CreateSource();
    audio.SetClip(id, "tune");
    audio.SetLoop(id, true);
    audio.Play(id);
    // Five times the length of the 2 s clip, so a one-shot would have ended long before.
    audio.Update(10.0f);
    EXPECT_TRUE(audio.IsPlaying(id));
    audio.Stop(id);
    EXPECT_FALSE(audio.IsPlaying(id));
    audio.Play(id);
    // Finish ends a looping source as well, not just one that would run out.
    audio.Finish(id);
    EXPECT_FALSE(audio.IsPlaying(id));
}

TEST_F(SilentAudioTest, UnknownClipsAndSourcesAreRefusedQuietly) {
    engine::LogCapture log;
    auto id = audio.CreateSource();
    audio.SetClip(id, "missing");
    audio.Play(id);
    EXPECT_FALSE(audio.IsPlaying(id));
    // The refusal is logged with the clip's name, and the source stays usable but silent.
    EXPECT_TRUE(log.Contains("missing"));

    // Ids that were never made or are gone do nothing.
    audio.Play(999);
    EXPECT_FALSE(audio.IsPlaying(999));
    audio.DestroySource(id);
    // The id is stale now: playing it must neither fail nor bring a source back, hence the count
    // of zero.
    audio.Play(id);
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_EQ(audio.SourceCount(), 0u);
}

TEST_F(SilentAudioTest, VolumeIsClampedAndReplacingAClipStopsItsSources) {
    auto id = audio.CreateSource();
    // Volumes are held to the range 0 to 1, so 1.7 becomes 1 and -0.2 becomes 0.
    audio.SetVolume(id, 1.7f);
    EXPECT_FLOAT_EQ(audio.Volume(id), 1.0f);
    audio.SetVolume(id, -0.2f);
    EXPECT_FLOAT_EQ(audio.Volume(id), 0.0f);

    audio.SetClip(id, "tune");
    audio.Play(id);
    // Adding a clip under a name already present replaces it, and a source playing the old samples
    // stops instead of carrying on in the new ones.
    audio.AddClip(ClipOfSeconds("tune", 1.0f));
    EXPECT_FALSE(audio.IsPlaying(id));
    EXPECT_TRUE(audio.HasClip("tune"));
    // Names match as a whole; a prefix is not enough.
    EXPECT_FALSE(audio.HasClip("tun"));
}

}  // namespace
