/*
 * Registers synthesised clips in AudioClipStore under resource paths. Install hands over a path
 * with a maker for each clip: fixed clips go through AddRenamed with a plain function, the short
 * effects come from the Effects table as note lists. SoundManager later rebuilds the same path by
 * putting its own folder prefixes before a requested name, so both sides have to spell folder and
 * name alike. SoundManager::Start calls Install ahead of its own lookups.
 */
#include "audio/GameSounds.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClipStore.h"
#include "engine/audio/ClipSynth.h"

namespace audio {
namespace {

using engine::AudioClip;
using engine::synth::Note;

// The folder ends in a slash because Install joins it to the name with nothing between, and it has
// to be one of SoundManager::kClipPrefixes or the name is not found there. The views point at
// string literals, so they stay valid for the whole run.
struct Effect {
    std::string_view folder;
    std::string_view name;
    std::vector<Note> notes;
};

// Short plucked figures: rising for success, falling for refusal.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects{
        {"sounds/ui/", "toast_complete", {{0.0f, 0.12f, 79, 0.8f, 10.0f}, {0.08f, 0.3f, 84, 1.0f, 8.0f}}},
        {"sounds/effects/", "sfx_confirm", {{0.0f, 0.1f, 76, 0.8f, 12.0f}, {0.06f, 0.22f, 81, 1.0f, 9.0f}}},
        {"sounds/effects/", "sfx_hire", {{0.0f, 0.12f, 72, 0.8f, 10.0f}, {0.08f, 0.12f, 76, 0.8f, 10.0f}, {0.16f, 0.3f, 79, 1.0f, 7.0f}}},
        {"sounds/effects/", "sfx_upgrade", {{0.0f, 0.1f, 67, 0.8f, 10.0f}, {0.07f, 0.1f, 71, 0.8f, 10.0f}, {0.14f, 0.1f, 74, 0.8f, 10.0f}, {0.21f, 0.35f, 79, 1.0f, 6.0f}}},
        {"sounds/effects/", "sfx_new_flight", {{0.0f, 0.25f, 64, 0.9f, 5.0f}, {0.12f, 0.4f, 71, 1.0f, 4.0f}}},
        {"sounds/effects/", "sfx_level_up", {{0.0f, 0.12f, 72, 0.8f, 8.0f}, {0.1f, 0.12f, 76, 0.8f, 8.0f}, {0.2f, 0.12f, 79, 0.8f, 8.0f}, {0.3f, 0.5f, 84, 1.0f, 4.0f}}},
        {"sounds/effects/", "sfx_error", {{0.0f, 0.14f, 62, 1.0f, 10.0f}, {0.12f, 0.22f, 58, 1.0f, 9.0f}}},
        {"sounds/events/", "sfx_celebrate", {{0.0f, 0.1f, 79, 0.8f, 9.0f}, {0.08f, 0.1f, 84, 0.8f, 9.0f}, {0.16f, 0.1f, 88, 0.8f, 9.0f}, {0.24f, 0.45f, 91, 1.0f, 5.0f}}},
        {"sounds/effects/", "sfx_harvest", {{0.0f, 0.18f, 69, 1.0f, 9.0f}, {0.1f, 0.25f, 76, 0.9f, 8.0f}}},
        // The training games: the plate game and the slot machine.
        {"sounds/effects/", "pair_pick", {{0.0f, 0.08f, 81, 0.7f, 14.0f}}},
        {"sounds/effects/", "pair_match", {{0.0f, 0.1f, 76, 0.8f, 10.0f}, {0.07f, 0.2f, 83, 0.9f, 8.0f}}},
        {"sounds/effects/", "pair_time_up", {{0.0f, 0.2f, 60, 1.0f, 6.0f}, {0.18f, 0.35f, 55, 1.0f, 5.0f}}},
        {"sounds/effects/", "pair_result_best", {{0.0f, 0.1f, 72, 0.8f, 9.0f}, {0.08f, 0.1f, 79, 0.8f, 9.0f}, {0.16f, 0.4f, 84, 1.0f, 5.0f}}},
        {"sounds/effects/", "pair_result", {{0.0f, 0.12f, 72, 0.8f, 9.0f}, {0.1f, 0.3f, 76, 0.9f, 6.0f}}},
        {"sounds/effects/", "slot_stop", {{0.0f, 0.06f, 64, 0.9f, 18.0f}}},
        {"sounds/effects/", "slot_win_big", {{0.0f, 0.1f, 76, 0.8f, 9.0f}, {0.08f, 0.1f, 81, 0.8f, 9.0f}, {0.16f, 0.1f, 86, 0.8f, 9.0f}, {0.24f, 0.45f, 88, 1.0f, 5.0f}}},
        {"sounds/effects/", "slot_win", {{0.0f, 0.12f, 74, 0.8f, 9.0f}, {0.1f, 0.3f, 79, 0.9f, 6.0f}}},
        {"sounds/effects/", "slot_lose", {{0.0f, 0.16f, 62, 0.9f, 8.0f}, {0.14f, 0.3f, 57, 0.9f, 6.0f}}},
    };
    return effects;
}

void AddRenamed(std::string path, AudioClip (*make)(int)) {
    // The maker runs after this call has returned, so the lambda holds the function pointer by
    // value.
    engine::AudioClipStore::AddIfMissing(std::move(path), [make] { return make(engine::synth::kSampleRate); });
}

}  // namespace

void GameSounds::Install() {
    AddRenamed("sounds/ui/" + std::string(kUiClick), &engine::synth::Click);
    AddRenamed("sounds/scene/" + std::string(kSceneClick), &engine::synth::Click);
    // This name has to stay equal to SoundManager::kGateLeader, or the coin chime no longer raises
    // the follower gate.
    AddRenamed("sounds/scene/sfx_coin", &engine::synth::CoinChime);
    AddRenamed("music/" + std::string(kAirportMusic), &engine::synth::MusicLoop);
    AddRenamed("music/" + std::string(kLoadingMusic), &engine::synth::MusicLoop);
    for (const Effect& effect : Effects()) {
        const std::string path = std::string(effect.folder) + std::string(effect.name);
        // The lambda owns copies of the name and the notes, so a later load does not depend on the
        // table row.
        engine::AudioClipStore::AddIfMissing(path, [name = std::string(effect.name), notes = effect.notes] {
            return engine::synth::Notes(name, notes);
        });
    }
}

}  // namespace audio
