// The SDL2_mixer backend on SDL's dummy audio driver: sources play, stop, loop and run
// out; bad requests are refused without harm.

#include <chrono>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "engine/audio/ClipSynth.h"
#include "engine/base/Log.h"
#include "engine/sdl/SdlAudio.h"

namespace {

using engine::SdlAudio;
namespace synth = engine::synth;

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Never a real sound card from a test; the runner may not have set this.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::string error;
        audio = SdlAudio::Open(&error);
        if (!audio) GTEST_SKIP() << "no audio device: " << error;
        for (const auto& clip : synth::StandardClips()) audio->AddClip(clip);
    }
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, SourcesPlayStopAndLoop) {
    ASSERT_TRUE(audio->HasClip(synth::kMusicLoopClip));
    auto music = audio->CreateSource();
    audio->SetClip(music, synth::kMusicLoopClip);
    audio->SetLoop(music, true);
    audio->SetVolume(music, 0.7f);
    audio->Play(music);
    EXPECT_TRUE(audio->IsPlaying(music));

    auto click = audio->CreateSource();
    audio->SetClip(click, synth::kClickClip);
    audio->Play(click);
    EXPECT_TRUE(audio->IsPlaying(click));
    audio->Stop(click);
    EXPECT_FALSE(audio->IsPlaying(click));
    EXPECT_TRUE(audio->IsPlaying(music)) << "stopping one source leaves the other";

    audio->DestroySource(music);
    EXPECT_FALSE(audio->IsPlaying(music));
}

TEST_F(SdlAudioTest, AOneShotRunsOutAndFreesItsChannel) {
    auto click = audio->CreateSource();
    audio->SetClip(click, synth::kClickClip);
    audio->Play(click);
    // The click lasts 30 ms; the device plays in real time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio->IsPlaying(click) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(audio->IsPlaying(click));

    // Every channel can be taken again by other sources.
    std::vector<engine::AudioSourceId> sources;
    for (int i = 0; i < SdlAudio::kChannels; ++i) {
        sources.push_back(audio->CreateSource());
        audio->SetClip(sources.back(), synth::kMusicLoopClip);
        audio->Play(sources.back());
        EXPECT_TRUE(audio->IsPlaying(sources.back()));
    }
    // One more than there are channels is refused and logged.
    engine::LogCapture log;
    auto extra = audio->CreateSource();
    audio->SetClip(extra, synth::kCoinClip);
    audio->Play(extra);
    EXPECT_FALSE(audio->IsPlaying(extra));
    EXPECT_TRUE(log.Contains("channels busy"));
}

TEST_F(SdlAudioTest, UnknownClipsAndIdsAreRefused) {
    engine::LogCapture log;
    auto id = audio->CreateSource();
    audio->SetClip(id, "no-such-clip");
    audio->Play(id);
    EXPECT_FALSE(audio->IsPlaying(id));
    EXPECT_TRUE(log.Contains("no-such-clip"));
    audio->Play(12345);
    audio->Stop(12345);
    EXPECT_FALSE(audio->IsPlaying(12345));
    engine::AudioClip empty;
    empty.name = "empty";
    audio->AddClip(empty);
    EXPECT_FALSE(audio->HasClip("empty"));
}

}  // namespace
