#pragma once
// One step of a tutorial guide, built from a guide-step row of the configuration: what
// the step points at, in which game state it runs, how it restricts the player's input
// and which scenario its hint plays. Steps are kept by the guide manager and reused each
// time their guide runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace config {
struct GuideDetailConf;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace core {

// The step kinds (`passType`): how the target is found, what input stays on and whether
// the hint frame opens. Any other value finds the target below the UI root (else
// anywhere), leaves the input alone and opens the hint.
struct GuideKinds {
    static constexpr int32_t kFixedAnchor = 1;       // the fixed hint anchor; input unchanged
    static constexpr int32_t kClickHintOnly = 4;     // as any other, with the pointer to the second name
    static constexpr int32_t kTargetAndScene = 5;    // only the target's collider; scene input on
    static constexpr int32_t kTargetOnly = 6;        // only the target's collider; scene input off
    static constexpr int32_t kSceneTarget = 7;       // found anywhere by name; scene input off
    static constexpr int32_t kTwoTargets = 8;        // found anywhere; scene input on; second name counts
    static constexpr int32_t kBlockAll = 9;          // every UI collider off, scene input off, no hint
    static constexpr int32_t kWatchOnly = 10;        // input unchanged, no hint
    static constexpr int32_t kTargetOnlyAlt = 11;    // as kind 6
};

// The object names and texts the guides agree on with the screens.
struct GuideNames {
    // The child of the UI root that kind-1 steps point at (the hint's resting place).
    static constexpr std::string_view kFixedAnchorPath = "GuideAnchor";
    // A target whose name holds this text has its collider switched on when found: a
    // widget that only reacts while a guide points at it.
    static constexpr std::string_view kGuideOnlyMarker = "GuideOnly";
    // A target whose name holds this text is a main HUD tab button; the character at
    // kTabDigitIndex is its tab number plus one ("HudTab1" is tab 0).
    static constexpr std::string_view kTabMarker = "HudTab";
    static constexpr size_t kTabDigitIndex = 6;
    // `nameTarget1` of a step that points at nothing.
    static constexpr std::string_view kNoTarget = "";
    // Joins a parent's and a child's name into the path a click reports.
    static constexpr std::string_view kPathJoin = "/";
    // Buttons that stay usable during a training battle (the second only below a parent
    // whose name holds kTrainingParentText).
    static constexpr std::string_view kTrainingPauseButton = "BtnPause";
    static constexpr std::string_view kTrainingSkipButton = "BtnSkip";
    static constexpr std::string_view kTrainingParentText = "Battle";
};

struct GuideStep {
    std::string nameTarget1;
    int32_t passType = 0;
    int32_t gameStateId = 0;
    int32_t scenarioId = 0;
    std::string nameTarget2;
    bool bDarkScreen = false;
    bool active4UI = false;
    int32_t frameID = 0;
    int32_t tabID = 0;
    int32_t cafeLevel = 0;
    bool bOnlyOnce = false;
    bool hintShown = false;

    static GuideStep FromRow(const config::GuideDetailConf& row);

    // The object the step points at, or null while it does not exist. A UI target below
    // the root whose name holds the guide-only marker gets its collider switched on.
    engine::Transform* FindTarget() const;
    // The step names a target of its own.
    bool HasTarget() const { return nameTarget1 != GuideNames::kNoTarget; }
    // The tab number plus one that a HUD tab target names, when its name carries the tab
    // marker and a digit at the agreed place; none otherwise (short or odd names).
    std::optional<int32_t> TargetTabDigit() const;
};

// The UI root object that UI targets are paths below, or null when no UI is up.
engine::GameObject* FindUiRoot();

}  // namespace core
