/*
 * Owns the current backend in a function-local static made on first use, so Backend() has an
 * object to return even before SetBackend is called.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/ClipSynth.h"
#include "engine/audio/SilentAudio.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& Current() {
    static std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    return backend;
}
uint64_t gGeneration = 1;

}  // namespace

AudioBackend& Audio::Backend() { return *Current(); }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    // Counts for null too, since that also replaces the backend.
    ++gGeneration;
}

uint64_t Audio::Generation() { return gGeneration; }

void Audio::AddStandardClips() {
    for (const AudioClip& clip : synth::StandardClips()) Backend().AddClip(clip);
}

}  // namespace engine
