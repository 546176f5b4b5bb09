#pragma once
// The sound files of the game as the built-in resource store holds them: a clip under a
// resource path, made when it is first asked for (clips are synthesised, not read from
// disk) and kept. A backend gets a clip only when a caller loads it into it.

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClipStore {
public:
    using Maker = std::function<AudioClip()>;

    // Puts a clip maker under `path`, unless the path holds one already (true when added).
    static bool AddIfMissing(std::string path, Maker maker);
    static bool Has(std::string_view path);
    // The clip under `path` (made on first use), or null when the store has none.
    static const AudioClip* Find(std::string_view path);
    // Loads the clip under `path` into the current backend as a clip named `path`; false
    // when the store has none. A backend that holds it already is left as it is.
    static bool LoadIntoBackend(std::string_view path);
    // Forgets every entry (tests).
    static void Clear();
};

}  // namespace engine
