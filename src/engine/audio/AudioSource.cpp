/*
 * Keeps the clip, volume and loop flag itself and copies them to a source in the current audio
 * backend, which is created only when Play needs one. Setters store first and forward only to a
 * live source, so earlier settings reach a new one through Source(). An id is valid only together
 * with the generation it was made under.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace engine {

AudioSource::~AudioSource() { Release(); }

bool AudioSource::HasLiveSource() const { return id_ != 0 && generation_ == Audio::Generation(); }

AudioSourceId AudioSource::Source() {
    if (HasLiveSource()) return id_;
    AudioBackend& backend = Audio::Backend();
    id_ = backend.CreateSource();
    generation_ = Audio::Generation();
    backend.SetClip(id_, clip_);
    backend.SetVolume(id_, volume_);
    backend.SetLoop(id_, loop_);
    return id_;
}

void AudioSource::Release() {
    // An id from an earlier generation is just dropped, because the current backend did not issue
    // it.
    if (HasLiveSource()) Audio::Backend().DestroySource(id_);
    id_ = 0;
}

void AudioSource::SetClip(std::string clip) {
    clip_ = std::move(clip);
    if (HasLiveSource()) Audio::Backend().SetClip(id_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (HasLiveSource()) Audio::Backend().SetVolume(id_, volume_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (HasLiveSource()) Audio::Backend().SetLoop(id_, loop_);
}

void AudioSource::Play() {
    // Otherwise Play on a destroyed behaviour would create a fresh backend source.
    if (IsDestroyed()) return;
    Audio::Backend().Play(Source());
}

void AudioSource::Stop() {
    if (HasLiveSource()) Audio::Backend().Stop(id_);
}

bool AudioSource::IsPlaying() const { return HasLiveSource() && Audio::Backend().IsPlaying(id_); }

void AudioSource::Configure(const Json& fields) {
    SetClip(json::GetString(fields, "clip", clip_));
    SetVolume(json::GetFloat(fields, "volume", volume_));
    SetLoop(json::GetBool(fields, "loop", loop_));
}

}  // namespace engine
