// The sound manager on the silent backend: the two switches, the follower gate, reused
// one-shot sources, the music's fades and what Clear keeps.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/GameSounds.h"
#include "audio/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudio.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using audio::GameSounds;
using audio::SoundManager;
using engine::Audio;
using engine::SilentAudio;

// Bare names without a folder. The backend lists a clip under its full path, so "ui_click" shows
// up there as "sounds/ui/ui_click" and "music_airport" as "music/music_airport".
constexpr std::string_view kEffect = "ui_click";
constexpr std::string_view kOther = "sfx_confirm";
constexpr std::string_view kMusic = "music_airport";
constexpr std::string_view kMusic2 = "music_loading";

class SoundManagerTest : public testing_support::EngineTest {
protected:
    // The raw pointer is taken before the move, since `backend` is null afterwards. The backend is
    // in place before Start, so the manager meets the silent one from the beginning.
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<SilentAudio>();
        silent = backend.get();
        Audio::SetBackend(std::move(backend));
        sound.Start();
    }
    // The manager shuts down while the scene and the backend still exist. The backend goes last,
    // so it is still there while the engine fixture is torn down; `silent` must not be used after
    // that.
    void TearDown() override {
        sound.Shutdown();
        EngineTest::TearDown();
        Audio::SetBackend(nullptr);
    }
    // Counts the plays since the backend was made, by the end of the clip's path: for "ui_click"
    // the last 8 characters of "sounds/ui/ui_click" are compared. The count keeps growing through
    // a test, so expectations are totals, not differences.
    size_t Plays(std::string_view name) const {
        size_t n = 0;
        // The size is compared first: for a clip shorter than the name, the unsigned subtraction
        // would wrap and compare would throw.
        for (const std::string& clip : silent->PlayedClips())
            if (clip.size() >= name.size() && clip.compare(clip.size() - name.size(), name.size(), name) == 0) ++n;
        return n;
    }
    // Null while the music's name is merely recorded and has no loop yet, as with the music
    // switched off before the first PlayMusic.
    engine::AudioSource* MusicSource() const {
        const audio::PlayingSound* music = sound.FindLoop(sound.CurrentMusic());
        return music ? music->Source() : nullptr;
    }
    // Steps the fades by `seconds` in frames of 1/60 s.
    void Run(float seconds) {
        // Adding 1/60 in floats can give one frame more or less than expected, so a value read in
        // mid-fade needs a tolerance; a run somewhat longer than the fade reaches the exact end.
        for (float t = 0; t < seconds; t += 1.0f / 60) sound.Update(1.0f / 60);
    }

    // Not owned: Audio holds the backend. A test that sets another backend has to point this at
    // the new one before it calls Plays.
    SilentAudio* silent = nullptr;
    SoundManager sound;
};

TEST_F(SoundManagerTest, StartFindsOrMakesTheHostAndShutdownDestroysIt) {
    ASSERT_NE(sound.Host(), nullptr);
    EXPECT_EQ(sound.Host()->Name(), SoundManager::kHostName);
    SoundManager second;
    second.Start();
    EXPECT_EQ(second.Host(), sound.Host()) << "a second manager takes the host the scene has";
    // The second manager lets go of the shared host before the first one shuts down and destroys
    // it.
    second.SetHost(nullptr);

    sound.Shutdown();
    EXPECT_EQ(sound.Host(), nullptr);
    sound.PlaySound(kEffect);
    EXPECT_EQ(Plays(kEffect), 0u) << "without a host nothing plays";
}

TEST_F(SoundManagerTest, SoundOffPlaysNothingAndLeavesTheFollowerGate) {
    sound.SetSoundOn(false);
    // The follower is the sound that would lower the gate, so a gate still up afterwards shows
    // that the switch is asked before the gate.
    sound.PlaySound(SoundManager::kGateFollower);
    sound.PlaySound(kEffect);
    EXPECT_TRUE(silent->PlayedClips().empty());
    EXPECT_TRUE(sound.FollowerGate()) << "a dropped request does not touch the gate";
    EXPECT_FALSE(sound.IsRegistered(kEffect)) << "nothing is even loaded";
}

// The gate in steps: it starts up, the first follower is dropped and lowers it, the second plays
// (1). The leader raises it again, the third follower is dropped (still 1) and the fourth plays
// (2).
TEST_F(SoundManagerTest, FollowerGateSwallowsTheFirstFollowerAndTheOneAfterEachLeader) {
    sound.PlaySound(SoundManager::kGateFollower);
    EXPECT_EQ(Plays(SoundManager::kGateFollower), 0u) << "the gate starts up";
    EXPECT_FALSE(sound.FollowerGate());
    sound.PlaySound(SoundManager::kGateFollower);
    EXPECT_EQ(Plays(SoundManager::kGateFollower), 1u);

    sound.PlaySound(SoundManager::kGateLeader);
    EXPECT_EQ(Plays(SoundManager::kGateLeader), 1u);
    EXPECT_TRUE(sound.FollowerGate());
    // Lets the earlier follower run out. Otherwise the next one could be dropped because it still
    // sounds, and the test would not show that the gate did it.
    silent->Update(5.0f);
    sound.PlaySound(SoundManager::kGateFollower);
    EXPECT_EQ(Plays(SoundManager::kGateFollower), 1u) << "the follower right after a leader is silent";
    silent->Update(5.0f);
    sound.PlaySound(SoundManager::kGateFollower);
    EXPECT_EQ(Plays(SoundManager::kGateFollower), 2u);
}

TEST_F(SoundManagerTest, AnEffectNeverOverlapsItselfAndReusesItsFinishedSource) {
    sound.PlaySound(kEffect);
    ASSERT_EQ(Plays(kEffect), 1u);
    // Taken after the first play, so it already includes the effect's own source; a replay must
    // leave it unchanged, and a different effect must add one.
    const size_t sources = silent->SourceCount();
    sound.PlaySound(kEffect);
    EXPECT_EQ(Plays(kEffect), 1u) << "dropped while the first play still sounds";

    silent->Update(1.0f);  // the click has ended
    sound.PlaySound(kEffect);
    EXPECT_EQ(Plays(kEffect), 2u);
    EXPECT_EQ(silent->SourceCount(), sources) << "the same source plays again";
    EXPECT_EQ(sound.PoolSize(kEffect), 1u);

    sound.PlaySound(kOther);
    EXPECT_EQ(Plays(kOther), 1u) << "another effect has its own source";
    EXPECT_EQ(silent->SourceCount(), sources + 1);
}

TEST_F(SoundManagerTest, MultiPlaysOverlapUnlessOnceAtATime) {
    sound.PlaySoundMulti(kOther);
    sound.PlaySoundMulti(kOther);
    EXPECT_EQ(Plays(kOther), 2u);
    EXPECT_EQ(sound.PoolSize(kOther), 2u) << "a second source while the first plays";

    // The arguments after the name are loop, volume and once at a time; the last one makes this
    // request give way to a play still running.
    sound.PlaySoundMulti(kOther, false, 1.0f, true);
    EXPECT_EQ(Plays(kOther), 2u) << "once at a time: dropped while the oldest plays";
    EXPECT_EQ(sound.PoolSize(kOther), 2u);

    silent->Update(5.0f);
    // Both finished sources still count here. The next play removes one and uses the other again,
    // hence one source less afterwards and a pool of 1.
    const size_t sources = silent->SourceCount();
    sound.PlaySoundMulti(kOther);
    EXPECT_EQ(Plays(kOther), 3u);
    EXPECT_EQ(sound.PoolSize(kOther), 1u) << "finished sources are taken back, one kept";
    EXPECT_EQ(silent->SourceCount(), sources - 1);
}

// While the music is off, PlayMusic keeps the name but makes no source. Switching on then has to
// start the recorded track from volume 0.
TEST_F(SoundManagerTest, MusicOffOnlyRecordsAndSwitchingItOnFadesInToPointSix) {
    sound.SetMusicOn(false);
    sound.PlayMusic(kMusic);
    EXPECT_EQ(sound.CurrentMusic(), kMusic);
    EXPECT_EQ(Plays(kMusic), 0u);
    EXPECT_EQ(sound.FindLoop(kMusic), nullptr);

    sound.SetMusicOn(true);
    ASSERT_NE(MusicSource(), nullptr);
    EXPECT_TRUE(MusicSource()->Loop());
    EXPECT_FLOAT_EQ(MusicSource()->Volume(), 0.0f);
    Run(0.5f);
    // Half of the target 0.6 is 0.3; the tolerance of 0.02 covers a frame or two, at 0.01 a frame.
    EXPECT_NEAR(MusicSource()->Volume(), 0.3f, 0.02f) << "half way through the one-second fade";
    // 1.1 seconds have now passed in total, beyond the fade's end, so the volume sits exactly on
    // the target and the fading flag is down.
    Run(0.6f);
    EXPECT_FLOAT_EQ(MusicSource()->Volume(), SoundManager::kMusicResumeVolume);
    EXPECT_FALSE(sound.FindLoop(kMusic)->fading);
}

TEST_F(SoundManagerTest, PlayMusicFadesInToPointSevenAndRestartsAPlayingTrack) {
    sound.PlayMusic(kMusic);
    Run(1.2f);
    EXPECT_FLOAT_EQ(sound.MusicVolume(), SoundManager::kMusicVolume);

    // No frame runs between this call and the volume check, so a new fade-in from 0 would be
    // noticed.
    sound.PlayMusic(kMusic);
    EXPECT_EQ(Plays(kMusic), 2u) << "started again from the beginning";
    EXPECT_FLOAT_EQ(sound.MusicVolume(), SoundManager::kMusicVolume) << "at its old volume";

    sound.PlayMusic("");
    EXPECT_EQ(sound.CurrentMusic(), kMusic) << "a missing name changes nothing";
    EXPECT_TRUE(sound.IsMusicPlaying());

    sound.PlayMusic(kMusic2);
    EXPECT_EQ(sound.CurrentMusic(), kMusic2);
    // The stopped track can still be found as a loop; it has lost its playback, not its entry.
    EXPECT_FALSE(sound.FindLoop(kMusic)->Source()->IsPlaying()) << "the old track stops";
}

TEST_F(SoundManagerTest, MusicOffStopsAtOnceAndOnResumesFromTheStart) {
    sound.PlayMusic(kMusic);
    Run(1.2f);
    sound.SetMusicOn(false);
    EXPECT_FALSE(sound.IsMusicPlaying()) << "no fade";
    ASSERT_NE(MusicSource(), nullptr) << "the source stays on the host";
    // If a repeated switch-off were handled as a change, it could disturb the stored state; the
    // count of 2 plays below allows for a single restart.
    sound.SetMusicOn(false);  // no change

    sound.SetMusicOn(true);
    EXPECT_TRUE(sound.IsMusicPlaying());
    EXPECT_EQ(Plays(kMusic), 2u);
    // Here the source survived the switch-off, so it goes on at 0.7 without a fade. A track that
    // was merely recorded fades in to 0.6 instead.
    EXPECT_FLOAT_EQ(MusicSource()->Volume(), SoundManager::kMusicVolume) << "resumed at its old volume";
}

TEST_F(SoundManagerTest, SoundOffFadesOtherLoopsOutAndKeepsTheMusic) {
    sound.PlayMusic(kMusic);
    sound.PlaySound(kOther, true, 0.8f);
    Run(1.2f);
    ASSERT_NE(sound.FindLoop(kOther), nullptr);
    engine::AudioSource* loop = sound.FindLoop(kOther)->Source();
    ASSERT_FLOAT_EQ(loop->Volume(), 0.8f);

    sound.SetSoundOn(false);
    sound.Update(0.25f);
    // The ramp is 1 - 0.25 = 0.75 and takes no account of the loop's own 0.8; scaled from there it
    // would be 0.6.
    EXPECT_NEAR(loop->Volume(), 0.75f, 1e-4f) << "a fade-out ramps down from full volume";
    Run(1.0f);
    // Looked up by name again, not through `loop`, whose source may be gone once the fade has
    // ended.
    EXPECT_EQ(sound.FindLoop(kOther), nullptr) << "gone once faded";
    EXPECT_TRUE(sound.IsMusicPlaying());
}

TEST_F(SoundManagerTest, ClearKeepsTheMusicPlayingAndItsClipLoaded) {
    sound.PlayMusic(kMusic);
    sound.PlaySound(kEffect);
    sound.PlaySound(kOther, true);
    ASSERT_TRUE(sound.IsRegistered(kEffect));

    // Three kinds of sound are loaded at this point: the music, a one-shot and a loop that is not
    // music.
    sound.Clear();
    EXPECT_TRUE(sound.IsRegistered(kMusic));
    EXPECT_TRUE(silent->HasClip("music/" + std::string(kMusic)));
    EXPECT_FALSE(sound.IsRegistered(kEffect));
    EXPECT_FALSE(silent->HasClip("sounds/ui/" + std::string(kEffect))) << "unloaded from the backend";
    EXPECT_TRUE(sound.IsMusicPlaying());

    silent->Update(1.0f);
    sound.PlaySound(kEffect);
    // One play from before Clear and one after it: the backend's list of plays outlives the
    // unloaded clip.
    EXPECT_EQ(Plays(kEffect), 2u) << "an unloaded clip loads again on the next request";
}

TEST_F(SoundManagerTest, AMissingClipIsTriedAgainNextTime) {
    constexpr std::string_view kLate = "test_late_clip";
    sound.PlaySound(kLate);
    // A failed search must not be remembered, or the clip added below would stay unheard.
    EXPECT_FALSE(sound.IsRegistered(kLate));
    EXPECT_EQ(Plays(kLate), 0u);

    // The last of the folders is looked in too.
    engine::AudioClipStore::AddIfMissing("music/" + std::string(kLate), [] { return engine::synth::Click(); });
    // The clip lies under "music/" but is asked for as an effect, so the search goes by name
    // through the folders, whatever kind of sound is wanted.
    sound.PlaySound(kLate);
    EXPECT_TRUE(sound.IsRegistered(kLate));
    EXPECT_EQ(Plays(kLate), 1u);
}

TEST_F(SoundManagerTest, AReplacedBackendLoadsTheClipAgain) {
    sound.PlaySound(kEffect);
    auto next = std::make_unique<SilentAudio>();
    SilentAudio* replacement = next.get();
    Audio::SetBackend(std::move(next));
    // From here Plays counts on the new backend, which starts at 0; the pointer to the replaced
    // one must not be used any more.
    silent = replacement;

    // The first request after the change finds a registration that belongs to the old backend,
    // drops it and stays silent. It takes the second request to load and play.
    sound.PlaySound(kEffect);
    EXPECT_EQ(Plays(kEffect), 0u) << "the clip the old backend held is forgotten";
    EXPECT_FALSE(sound.IsRegistered(kEffect));
    sound.PlaySound(kEffect);
    EXPECT_EQ(Plays(kEffect), 1u);
}

TEST_F(SoundManagerTest, AVoiceCutsOffThePreviousVoice) {
    sound.PlayVoice(kOther);
    const size_t sources = silent->SourceCount();
    // No time passes between the two voices, so the first one is still sounding when the second
    // takes over its source.
    sound.PlayVoice(kEffect);
    EXPECT_EQ(Plays(kOther), 1u);
    EXPECT_EQ(Plays(kEffect), 1u);
    EXPECT_EQ(silent->SourceCount(), sources) << "one voice source";

    // Voices obey the sound switch too: the total for this clip stays at the 1 from above.
    sound.SetSoundOn(false);
    sound.PlayVoice(kOther);
    EXPECT_EQ(Plays(kOther), 1u);
}

TEST_F(SoundManagerTest, EveryGameSoundLoads) {
    // The names are spelled out, so a clip that no longer loads fails under its own name in the
    // trace. Register loads without playing.
    for (std::string_view name : {"ui_click", "sfx_click", "sfx_coin", "toast_complete", "sfx_confirm", "sfx_hire",
                                  "sfx_upgrade", "sfx_new_flight", "sfx_level_up", "sfx_error", "sfx_celebrate",
                                  "sfx_harvest", "music_airport", "music_loading"}) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(sound.Register(name));
    }
    EXPECT_EQ(GameSounds::kUiClick, "ui_click");
}

}  // namespace
