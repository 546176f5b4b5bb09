#pragma once
// State 1: prepares the game (the text table, the configuration and the screens that
// persist for the whole run), then sends it through the login level to the bundle
// load, and opens the login screen while that level loads.

#include <string_view>

#include "services/localization/ShownText.h"
#include "services/states/GameState.h"

namespace core {

class PrepareState : public GameState {
public:
    static constexpr int32_t kLoginFrameId = 8;
    static constexpr std::string_view kEnterLog = "Prepare: preparing the game";
    static constexpr std::string_view kPrepareLog = "Prepare: loading texts, configuration and screens";
    static constexpr std::string_view kPreparedLog = "Prepare: done";
    // The status line while the game prepares.
    static constexpr services::ShownText kStatusText{"loading.prepare", "Preparing the game..."};

    PrepareState();
    engine::Task Enter(std::shared_ptr<StateParam> param) override;

    // The preparation: texts, configuration, then the frames of the three build groups.
    // A failure ends the task with it.
    static engine::Task GamePrepare();
};

}  // namespace core
