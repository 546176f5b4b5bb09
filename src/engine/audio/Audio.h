#pragma once
// The process-wide audio backend: SilentAudio until the app installs another one. The
// backend is chosen once at start; sources made on an earlier backend are dropped.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Audio {
public:
    static AudioBackend& Backend();
    // Installs a backend (null installs a fresh SilentAudio) and bumps the generation.
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Changes each time the backend is replaced, so holders of source ids can tell.
    static uint64_t Generation();
    // Synthesises the standard clips (ClipSynth) into the current backend.
    static void AddStandardClips();
};

}  // namespace engine
