/*
 * Turns play requests by clip name into AudioSource components on one host object. A request
 * passes the switches, then ClipFor checks the host and loads the clip if needed, and the play
 * ends in a named loop, a per-name pool of one-shot sources, the single voice source or the
 * caller's own source. Loops change volume only while Update steps them, and a faded-out loop
 * leaves the map there. Start has to run, or SetHost be given a host, before a request can sound.
 * Music shares the loop map with looping effects and is told apart by currentMusic_.
 */
#include "audio/SoundManager.h"

#include "audio/GameSounds.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClipStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace audio {
namespace {

constexpr std::string_view kNoHostLog = "Sound: no host object; \"{0}\" not played";
constexpr std::string_view kNoClipLog = "Sound: no clip \"{0}\" in any sound folder";
constexpr std::string_view kNotReadyLog = "Sound: clip \"{0}\" is not ready to loop";

// Replaces the first {0} with the name; a format without the mark comes back unchanged.
std::string Line(std::string_view format, std::string_view name) {
    std::string line(format);
    const size_t at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, name);
    return line;
}

}  // namespace

// ---- PlayingSound ----------------------------------------------------------------------

bool PlayingSound::Begin(engine::GameObject& host, std::string soundName, float volume, std::string_view clip) {
    name = std::move(soundName);
    // Checked before the component is added, so a failed start leaves no source on the host.
    if (!engine::Audio::Backend().HasClip(clip)) {
        engine::Log::Debug(Line(kNotReadyLog, clip));
        return false;
    }
    engine::AudioSource* source = host.AddComponent<engine::AudioSource>();
    source->SetVolume(0.0f);
    source->SetLoop(true);
    source->SetClip(std::string(clip));
    source->Play();
    source_ = source;
    targetVolume = volume;
    fading = true;
    elapsed = 0.0f;
    return true;
}

bool PlayingSound::IsFinished() const { return !source_; }

engine::AudioSource* PlayingSound::Source() const { return source_.Get(); }

void PlayingSound::FadeOut() {
    if (!source_) return;
    fading = true;
    targetVolume = 0.0f;
    elapsed = 0.0f;
}

void PlayingSound::Stop() {
    if (engine::AudioSource* source = source_.Get()) source->Stop();
}

void PlayingSound::Resume() {
    if (engine::AudioSource* source = source_.Get()) source->Play();
}

void PlayingSound::Step(float seconds) {
    engine::AudioSource* source = source_.Get();
    if (!fading || !source) return;
    elapsed += seconds;
    // The end is a snap to the target: once elapsed has passed the duration, the exact volume is
    // set whatever the frame length was.
    if (elapsed > fadeDuration) {
        fading = false;
        source->SetVolume(targetVolume);
        // Only a target under 0.01 counts as a fade-out and destroys the source. Resetting the
        // reference makes IsFinished true, which is how SoundManager::Update learns that the entry
        // can go.
        if (targetVolume < kSilentVolume) {
            source->Stop();
            engine::DestroyImmediate(source);
            source_.Reset();
        }
        return;
    }
    // The direction follows from the target and the present volume. Fading in to 0.7 over 1 second
    // gives 0.35 at half a second; fading out gives 0.5 at the same point.
    if (targetVolume > source->Volume()) {
        source->SetVolume(targetVolume * elapsed / fadeDuration);
    } else {
        // A fade-out ramps down from full volume, whatever the volume was before.
        source->SetVolume((fadeDuration - elapsed) / fadeDuration);
    }
}

// ---- SoundManager: life cycle ----------------------------------------------------------

SoundManager::~SoundManager() {
    // Sources go with their host; a host that outlives the manager keeps none of its.
    for (auto& [name, loop] : loops_) DestroySource(loop.Source());
    for (auto& [name, pool] : pools_)
        for (auto& source : pool) DestroySource(source.Get());
    DestroySource(voiceSource_.Get());
}

void SoundManager::Start() {
    // Runs on every Start, even when a host is already set.
    GameSounds::Install();
    if (host_) return;
    engine::GameObject* host = engine::GameObject::Find(kHostName, true);
    if (!host) {
        host = engine::GameObject::Create(std::string(kHostName));
        // Keeps the sources, and with them the music, across a level change. A host that was found
        // rather than made keeps its own setting.
        host->SetSurviveLevelLoad(true);
    }
    host_ = host;
}

void SoundManager::Update() { Update(engine::Time::deltaTime); }

void SoundManager::Update(float seconds) {
    if (loops_.empty()) return;
    finishedLoops_.clear();
    // Finished names are gathered first and erased afterwards, because erasing inside this loop
    // would invalidate its iterator. The list is a member so that its storage is reused from frame
    // to frame.
    for (auto& [name, loop] : loops_) {
        loop.Step(seconds);
        if (loop.IsFinished()) finishedLoops_.push_back(name);
    }
    for (const std::string& name : finishedLoops_) loops_.erase(name);
}

void SoundManager::Shutdown() {
    Clear();
    if (engine::GameObject* host = host_.Get()) engine::DestroyImmediate(host);
    host_.Reset();
}

void SoundManager::DestroySource(engine::AudioSource* source) {
    if (source) engine::DestroyImmediate(source);
}

// ---- play requests ---------------------------------------------------------------------

bool SoundManager::PassesGate(std::string_view name) {
    // With effects off the gate is left as it was. Music does not come through here, so this
    // switch does not silence it.
    if (!soundOn_) return false;
    // A coin request raises the gate and plays. The next click is swallowed and lowers the gate,
    // and the click after that plays. Other names pass without touching it.
    if (name == kGateLeader) {
        followerGate_ = true;
    } else if (name == kGateFollower && followerGate_) {
        followerGate_ = false;
        return false;
    }
    return true;
}

void SoundManager::PlaySound(std::string_view name, bool loop, float volume, bool onceAtATime) {
    (void)onceAtATime;  // an effect never overlaps itself on this path
    if (PassesGate(name)) Play2(name, loop, volume);
}

void SoundManager::PlaySoundMulti(std::string_view name, bool loop, float volume, bool onceAtATime) {
    if (PassesGate(name)) Play3(name, loop, volume, onceAtATime);
}

// The returned pointer refers to the entry in clips_ and holds until that entry is erased by
// Unregister or Clear.
const std::string* SoundManager::ClipFor(std::string_view name) {
    if (!host_) {
        engine::Log::Debug(Line(kNoHostLog, name));
        return nullptr;
    }
    if (!Register(name)) return nullptr;
    auto clip = clips_.find(name);
    if (clip == clips_.end()) return nullptr;
    // A clip the backend no longer holds (a backend was replaced) is loaded again on the
    // next request.
    if (!engine::Audio::Backend().HasClip(clip->second)) {
        // Without this the stale entry would stay, and Register would go on answering true for it
        // without asking the backend.
        Unregister(name);
        return nullptr;
    }
    return &clip->second;
}

// Does not look at the switches; callers do that first. A loop that already has an entry is
// started again at its present volume, and the volume passed in is used only for a new one.
void SoundManager::Play2(std::string_view name, bool loop, float volume) {
    const std::string* clip = ClipFor(name);
    if (!clip) return;
    if (!loop) {
        PlayPooled(name, volume, *clip, PoolRule::NeverOverlap);
        return;
    }
    auto existing = loops_.find(name);
    if (existing != loops_.end()) existing->second.Resume();
    else BeginLoop(name, volume, *clip);
}

void SoundManager::Play3(std::string_view name, bool loop, float volume, bool onceAtATime) {
    const std::string* clip = ClipFor(name);
    if (!clip) return;
    if (loop) {
        // Unlike Play2, a loop that already has an entry is left as it is, even if it was stopped.
        if (loops_.find(name) == loops_.end()) BeginLoop(name, volume, *clip);
        return;
    }
    PlayPooled(name, volume, *clip, onceAtATime ? PoolRule::OnceAtATime : PoolRule::Overlap);
}

// Dereferences the host, so it may only be called after ClipFor has succeeded. An entry is stored
// only when Begin succeeds.
void SoundManager::BeginLoop(std::string_view name, float volume, const std::string& clip) {
    PlayingSound sound;
    if (sound.Begin(*host_, std::string(name), volume, clip)) loops_.insert_or_assign(std::string(name), std::move(sound));
}

void SoundManager::PlayPooled(std::string_view name, float volume, const std::string& clip, PoolRule rule) {
    auto found = pools_.find(name);
    if (found == pools_.end()) found = pools_.emplace(std::string(name), Pool{}).first;
    Pool& pool = found->second;
    // Walk from the oldest source: a finished one is taken for this play (the one taken
    // before it goes), and a playing one ends the walk.
    engine::AudioSource* reusable = nullptr;
    // Take a pool of finished A, finished B and playing C. A is destroyed once B is taken, and C
    // ends the walk. With Overlap, B plays again and goes behind C; under the other two rules B is
    // destroyed and the request is dropped. New plays join at the back, which keeps the pool in
    // starting order.
    while (!pool.empty()) {
        engine::AudioSource* oldest = pool.front().Get();
        if (oldest && oldest->IsPlaying()) {
            if (rule == PoolRule::Overlap) break;
            // Dropped: a finished source taken on the way goes rather than staying on
            // the host outside every pool.
            DestroySource(reusable);
            return;
        }
        DestroySource(reusable);
        reusable = oldest;
        pool.pop_front();
    }
    engine::AudioSource* source = reusable ? reusable : NewSource(clip);
    Configure(*source, clip, volume);
    source->Play();
    pool.emplace_back(source);
}

engine::AudioSource* SoundManager::NewSource(const std::string& clip) {
    engine::AudioSource* source = host_->AddComponent<engine::AudioSource>();
    source->SetClip(clip);
    return source;
}

void SoundManager::Configure(engine::AudioSource& source, const std::string& clip, float volume) {
    // The voice source and a caller's source may still hold another clip; a pooled source normally
    // has the right one already.
    if (source.Clip() != clip) source.SetClip(clip);
    source.SetLoop(false);
    source.SetVolume(volume);
}

void SoundManager::PlayVoice(std::string_view name, float volume) {
    if (!soundOn_) return;
    const std::string* clip = ClipFor(name);
    // Leaving here, before the old voice is touched, lets it play on when the new clip cannot be
    // had.
    if (!clip) return;
    engine::AudioSource* voice = voiceSource_.Get();
    if (voice && voice->IsPlaying()) voice->Stop();
    if (!voice) {
        voice = host_->AddComponent<engine::AudioSource>();
        voiceSource_ = voice;
    }
    Configure(*voice, *clip, volume);
    voice->Play();
}

// A looping request goes to the host and does not use the source, yet a null source still drops
// it. For a one-shot the caller keeps ownership; its clip, loop flag and volume are overwritten.
void SoundManager::Play3DSnd(std::string_view name, engine::AudioSource* source, bool loop, float volume) {
    if (!soundOn_ || !source) return;
    const std::string* clip = ClipFor(name);
    if (!clip) return;
    if (loop) {
        if (loops_.find(name) == loops_.end()) BeginLoop(name, volume, *clip);
        return;
    }
    Configure(*source, *clip, volume);
    source->Play();
}

// ---- music and switches ----------------------------------------------------------------

void SoundManager::PlayMusic(std::string_view name) {
    if (musicOn_) {
        if (name.empty()) return;
        // The old track is stopped but keeps its loop entry, so choosing it again resumes that
        // source from the beginning instead of adding another.
        if (!currentMusic_.empty()) StopLoop(currentMusic_);
        currentMusic_.clear();
        Play2(name, true, kMusicVolume);
    }
    // Stored even if the track could not start, so SetMusicOn can try it again later. With music
    // off, an empty name clears the remembered track.
    currentMusic_ = std::string(name);
}

void SoundManager::SetMusicOn(bool on) {
    if (on == musicOn_) return;
    musicOn_ = on;
    if (!on) {
        // currentMusic_ is kept, which is what lets switching on again find the track.
        StopLoop(currentMusic_);
        return;
    }
    if (!currentMusic_.empty()) Play2(currentMusic_, true, kMusicResumeVolume);
}

void SoundManager::SetSoundOn(bool on) {
    if (on == soundOn_) return;
    soundOn_ = on;
    if (on) return;
    // Has to come before the pools are cleared: it destroys finished sources at the front of each
    // pool, and clearing drops only the references. The voice source is not touched.
    StopLoopsButMusic();
    // Sources still playing finish on their own; the pools start afresh.
    pools_.clear();
}

void SoundManager::StopLoop(std::string_view name) {
    if (name.empty()) return;
    auto loop = loops_.find(name);
    if (loop != loops_.end()) loop->second.Stop();
}

// Loops are only set fading here; their sources go during later Update calls. Earlier music tracks
// that were merely stopped count as other loops and go the same way.
void SoundManager::StopLoopsButMusic() {
    for (auto& [name, loop] : loops_)
        if (name != currentMusic_) loop.FadeOut();
    for (auto& [name, pool] : pools_) {
        while (!pool.empty()) {
            engine::AudioSource* oldest = pool.front().Get();
            if (oldest && oldest->IsPlaying()) break;
            DestroySource(oldest);
            pool.pop_front();
        }
    }
}

// ---- clips -----------------------------------------------------------------------------

bool SoundManager::Register(std::string_view name) {
    if (clips_.find(name) != clips_.end()) return true;
    // The first folder that loads wins, so sfx_coin is tried under sounds/ui/ and sounds/effects/
    // before sounds/scene/ has it. A miss is not remembered: the next request searches all folders
    // and logs again.
    for (std::string_view prefix : kClipPrefixes) {
        std::string path = std::string(prefix) + std::string(name);
        if (!engine::AudioClipStore::LoadIntoBackend(path)) continue;
        clips_.insert_or_assign(std::string(name), std::move(path));
        return true;
    }
    engine::Log::Debug(Line(kNoClipLog, name));
    return false;
}

void SoundManager::Unregister(std::string_view name) {
    auto clip = clips_.find(name);
    if (clip == clips_.end()) return;
    // The backend is told first, since the path it needs is lost with the entry.
    engine::Audio::Backend().RemoveClip(clip->second);
    clips_.erase(clip);
}

void SoundManager::Clear() {
    StopLoopsButMusic();
    std::string musicClip;
    // Copied, because clearing clips_ destroys the original string. It stays empty when there is
    // no registered music, and then every clip is unloaded.
    if (auto music = clips_.find(currentMusic_); !currentMusic_.empty() && music != clips_.end()) musicClip = music->second;
    for (auto& [name, clip] : clips_)
        if (clip != musicClip) engine::Audio::Backend().RemoveClip(clip);
    clips_.clear();
    if (!musicClip.empty() && engine::Audio::Backend().HasClip(musicClip)) clips_.emplace(currentMusic_, musicClip);
}

// ---- views -----------------------------------------------------------------------------

engine::GameObject* SoundManager::Host() const { return host_.Get(); }

// Sources already made stay on the previous host; only new ones are added to this one.
void SoundManager::SetHost(engine::GameObject* host) { host_ = host; }

// Also finds a stopped loop. The pointer holds until Update erases the entry.
const PlayingSound* SoundManager::FindLoop(std::string_view name) const {
    auto loop = loops_.find(name);
    return loop == loops_.end() ? nullptr : &loop->second;
}

// Counts finished sources too, until a later play or a switch-off takes them out.
size_t SoundManager::PoolSize(std::string_view name) const {
    auto pool = pools_.find(name);
    return pool == pools_.end() ? 0 : pool->second.size();
}

bool SoundManager::IsMusicPlaying() const {
    const PlayingSound* music = currentMusic_.empty() ? nullptr : FindLoop(currentMusic_);
    return music && music->Source() && music->Source()->IsPlaying();
}

float SoundManager::MusicVolume() const {
    // IsMusicPlaying has already shown that the loop and its source exist, so the chain needs no
    // checks of its own.
    return IsMusicPlaying() ? FindLoop(currentMusic_)->Source()->Volume() : 0.0f;
}

}  // namespace audio
