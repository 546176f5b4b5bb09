#pragma once
// The game core's answers to what the tutorial guides ask of the running game: the
// world's guide manager, configuration, frames and state, the scene input, the clock,
// the company controller and the unattended flag. Installed by the hub at start.

#include "core/guides/GuideHost.h"

namespace core {

class GameGuideHost final : public GuideHost {
public:
    GuideManager* WorldGuides() override;
    config::ConfigDatabase* WorldConfig() override;
    ui::GuiManager* WorldGui() override;
    int32_t CurrentStateId() const override;
    bool InTrainingBattle() const override;
    void SetSceneInput(bool enabled) override;
    void SetClockPaused(bool paused) override;
    model::CompanyController* Company() override;
    bool Unattended() const override;
};

class GameGuideHooks {
public:
    static void Install();
    static void Uninstall();
};

}  // namespace core
