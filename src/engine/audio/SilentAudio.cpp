/*
 * Simulates playback by bookkeeping alone: clip names map to lengths in seconds, and source ids
 * map to a small state record. Play copies the clip's length into the source, and Update counts it
 * down until the source stops. Calls with an unknown id change nothing, and queries on one return
 * false or 0.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

void SilentAudio::AddClip(const AudioClip& clip) {
    // Adding a name again replaces its length, and sources set to that clip stop, since their
    // remaining time came from the old one.
    clipSeconds_[clip.name] = clip.Seconds();
    for (auto& [id, source] : sources_)
        if (source.clip == clip.name) source.playing = false;
}

bool SilentAudio::HasClip(std::string_view name) const { return clipSeconds_.find(name) != clipSeconds_.end(); }

void SilentAudio::RemoveClip(std::string_view name) {
    auto it = clipSeconds_.find(name);
    if (it == clipSeconds_.end()) return;
    for (auto& [id, source] : sources_)
        if (source.clip == name) source.playing = false;
    clipSeconds_.erase(it);
}

AudioSourceId SilentAudio::CreateSource() {
    // Ids start at 1 and are not reused after DestroySource, so 0 can mean "no source" to callers
    // such as AudioSource.
    AudioSourceId id = nextId_++;
    sources_[id] = Source{};
    return id;
}

void SilentAudio::DestroySource(AudioSourceId id) { sources_.erase(id); }

SilentAudio::Source* SilentAudio::Find(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

const SilentAudio::Source* SilentAudio::Find(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

void SilentAudio::SetClip(AudioSourceId id, std::string_view clip) {
    if (Source* s = Find(id)) {
        s->clip = std::string(clip);
        // A changed clip needs a new Play, even when the name is the same.
        s->playing = false;
    }
}

void SilentAudio::SetVolume(AudioSourceId id, float volume) {
    if (Source* s = Find(id)) s->volume = std::clamp(volume, 0.0f, 1.0f);
}

void SilentAudio::SetLoop(AudioSourceId id, bool loop) {
    if (Source* s = Find(id)) s->loop = loop;
}

void SilentAudio::Play(AudioSourceId id) {
    Source* s = Find(id);
    if (!s) return;
    auto clip = clipSeconds_.find(s->clip);
    // A failed Play also ends what the source was playing, and it is not added to the played list.
    if (clip == clipSeconds_.end()) {
        Log::Warning("audio: no clip named \"" + s->clip + "\" to play");
        s->playing = false;
        return;
    }
    s->playing = true;
    // Playing again restarts the countdown from the full length.
    s->remaining = clip->second;
    played_.push_back(s->clip);
}

void SilentAudio::Stop(AudioSourceId id) {
    if (Source* s = Find(id)) s->playing = false;
}

bool SilentAudio::IsPlaying(AudioSourceId id) const {
    const Source* s = Find(id);
    return s && s->playing;
}

void SilentAudio::Update(float realSeconds) {
    for (auto& [id, s] : sources_) {
        // A looping source keeps its remaining time untouched, so clearing the flag later lets it
        // run out from there. A 0.45 s one-shot survives one update of 0.3 s and stops on the
        // second.
        if (!s.playing || s.loop) continue;
        s.remaining -= realSeconds;
        if (s.remaining <= 0.0f) s.playing = false;
    }
}

void SilentAudio::Finish(AudioSourceId id) {
    if (Source* s = Find(id)) s->playing = false;
}

float SilentAudio::Volume(AudioSourceId id) const {
    const Source* s = Find(id);
    return s ? s->volume : 0.0f;
}

bool SilentAudio::Loop(AudioSourceId id) const {
    const Source* s = Find(id);
    return s && s->loop;
}

}  // namespace engine
