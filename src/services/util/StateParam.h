#pragma once
// The parameters handed to a game state when it is entered. Most are markers.

#include <cstdint>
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

}  // namespace core
