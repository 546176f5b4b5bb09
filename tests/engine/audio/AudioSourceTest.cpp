// The AudioSource behaviour: its backend source follows the behaviour's life, disabling
// stops it, and a replaced backend gets a fresh source.

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Audio;
using engine::AudioSource;
using engine::GameObject;
using engine::SilentAudio;

class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The raw pointer is kept because Audio takes ownership of the backend, and the tests need
        // SilentAudio's own queries.
        auto backend = std::make_unique<SilentAudio>();
        silent = backend.get();
        Audio::SetBackend(std::move(backend));
        Audio::AddStandardClips();
    }
    void TearDown() override {
        // The base teardown runs while the backend is still set, so a source released there still
        // has its backend; only then is the backend dropped.
        EngineTest::TearDown();
        Audio::SetBackend(nullptr);
    }
    // Not owned, and of no use once a test installs another backend.
    SilentAudio* silent = nullptr;
};

TEST_F(AudioSourceTest, PlaysItsClipWithItsSettingsAndReleasesTheSourceWithTheObject) {
    GameObject* host = GameObject::Create("SoundHost");
    auto* source = host->AddComponent<AudioSource>();
    source->Configure(engine::Json{{"clip", "music"}, {"volume", 0.7}, {"loop", true}});
    source->Play();
    ASSERT_TRUE(source->IsPlaying());
    ASSERT_EQ(silent->SourceCount(), 1u);
    EXPECT_EQ(silent->PlayedClips().back(), std::string(engine::synth::kMusicLoopClip));

    // Takes effect within the call, so the source count can be checked without running a frame.
    engine::DestroyImmediate(host);
    EXPECT_EQ(silent->SourceCount(), 0u);
}

TEST_F(AudioSourceTest, DisablingStopsAndSettingsApplyWhilePlaying) {
    GameObject* host = GameObject::Create("SoundHost");
    auto* source = host->AddComponent<AudioSource>();
    source->SetClip(std::string(engine::synth::kClickClip));
    source->Play();
    // Changing the volume in mid-play must not stop the clip.
    source->SetVolume(0.25f);
    EXPECT_TRUE(source->IsPlaying());
    // Deactivating the object disables its behaviours, and playback must have ended by the time
    // the call returns.
    host->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AReplacedBackendGetsAFreshSource) {
    GameObject* host = GameObject::Create("SoundHost");
    auto* source = host->AddComponent<AudioSource>();
    source->SetClip(std::string(engine::synth::kCoinClip));
    source->SetLoop(true);
    source->Play();

    auto next = std::make_unique<SilentAudio>();
    SilentAudio* replacement = next.get();
    Audio::SetBackend(std::move(next));
    // A new backend starts without clips, so they are added again before Play can find the coin
    // clip by name.
    Audio::AddStandardClips();
    EXPECT_FALSE(source->IsPlaying()) << "the old backend's source is gone";
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(replacement->SourceCount(), 1u);
    // The first source of the new backend has id 1. Its loop flag was set before the swap, so the
    // behaviour has to keep its settings itself and apply them to each source it makes.
    EXPECT_TRUE(replacement->Loop(1));
}

}  // namespace
