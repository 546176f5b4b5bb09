#pragma once
// The parameters handed to a game state when it is entered. Most are markers.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace core {

class StateParam {
public:
    virtual ~StateParam() = default;
};

class PrepareParam : public StateParam {};
class BundleLoadParam : public StateParam {};
class LoginParam : public StateParam {};
class SceneParam : public StateParam {};
class BattleParam : public StateParam {};

// For the level-load state: the level to load and the state the load leads to.
class LevelLoadParam : public StateParam {
public:
    LevelLoadParam(std::string levelName, int32_t targetStateId, bool unused = false)
        : levelName(std::move(levelName)), targetStateId(targetStateId) {
        (void)unused;
    }

    std::string levelName;
    int32_t targetStateId;
};

// The look of the transition's cover.
enum class TransitionKind : int32_t { Gate = 0, Cloud = 1, Normal = 2, Fan = 3 };

// For the transition state: the cover to show, the level to load (none: no load) and the
// state the transition leads to, with its parameter.
class TransitionParam : public StateParam {
public:
    TransitionParam(TransitionKind kind, int32_t targetStateId, std::optional<std::string> levelName,
                    std::shared_ptr<StateParam> targetParam, bool waitForTarget)
        : kind(kind),
          targetStateId(targetStateId),
          levelName(std::move(levelName)),
          targetParam(std::move(targetParam)),
          waitForTarget(waitForTarget) {}

    TransitionKind kind;
    // The cover templates, one per kind in the kind's order.
    std::array<std::string, 4> templateNames{"transition_gate", "transition_cloud", "transition_normal",
                                             "transition_fan"};
    int32_t targetStateId;
    std::optional<std::string> levelName;
    std::shared_ptr<StateParam> targetParam;
    // Keep the cover until the target reports that it is ready.
    bool waitForTarget;

    // The template of this kind; empty for a kind outside the table.
    std::string GetTemplateName() const {
        const auto index = static_cast<size_t>(kind);
        return index < templateNames.size() ? templateNames[index] : std::string();
    }
};

}  // namespace core
