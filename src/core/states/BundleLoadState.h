#pragma once
// State 4: holds the loading screen for a short wait, then moves on through the login
// level to the login state.

#include <string_view>

#include "services/localization/ShownText.h"
#include "services/states/GameState.h"

namespace core {

class BundleLoadState : public GameState {
public:
    static constexpr float kWaitSeconds = 2.0f;
    static constexpr services::ShownText kStatusText{"loading.bundle", "Loading..."};

    BundleLoadState();
    engine::Task Enter(std::shared_ptr<StateParam> param) override;
    // Leaves on the first tick after more than the wait has passed.
    void Tick() override;

    // Frame time since the last end of the wait; set back only when the wait ends.
    float bundleElapsed = 0;
    float bundleWait = kWaitSeconds;

private:
    void BundleLoadOver();
};

}  // namespace core
