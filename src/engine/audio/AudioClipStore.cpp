/*
 * Maps each path to a maker function and runs it only when the clip is first looked up, keeping
 * the result for later lookups and for loading into the backend.
 */
#include "engine/audio/AudioClipStore.h"

#include <map>
#include <optional>

#include "engine/audio/Audio.h"

namespace engine {
namespace {

struct Entry {
    AudioClipStore::Maker maker;
    std::optional<AudioClip> clip;
};

std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

}  // namespace

bool AudioClipStore::AddIfMissing(std::string path, Maker maker) {
    if (path.empty() || !maker) return false;
    // An existing entry stays untouched, so the first maker registered for a path wins and a
    // duplicate returns false.
    return Entries().try_emplace(std::move(path), Entry{std::move(maker), std::nullopt}).second;
}

bool AudioClipStore::Has(std::string_view path) { return Entries().find(path) != Entries().end(); }

const AudioClip* AudioClipStore::Find(std::string_view path) {
    auto it = Entries().find(path);
    if (it == Entries().end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.clip) {
        entry.clip = entry.maker();
        // Named after its path, whatever the maker chose, because LoadIntoBackend asks the backend
        // for it by path.
        entry.clip->name = it->first;
    }
    return &*entry.clip;
}

bool AudioClipStore::LoadIntoBackend(std::string_view path) {
    AudioBackend& backend = Audio::Backend();
    if (backend.HasClip(path)) return true;
    const AudioClip* clip = Find(path);
    if (!clip) return false;
    backend.AddClip(*clip);
    return backend.HasClip(path);
}

void AudioClipStore::Clear() { Entries().clear(); }

}  // namespace engine
