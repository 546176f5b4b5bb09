/*
 * Sets up everything in one constructor, in order: configuration and texts, then the clock and the
 * controller, a new game, and last the UI root. Addresses of its members are registered through
 * static setters, so the object has to stay in place and outlive the views that read through them.
 */
#pragma once
// The game's data, a company controller with a new game and an empty UI root, for the
// benchmarks of one screen's view: what the view reads without the whole game running.

#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfigDatabase.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "model/ModelCompanyQueries.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/UiHost.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"

namespace bench {

class UiCompanyWorld {
public:
    explicit UiCompanyWorld(uint32_t seed) {
        engine::Log::SetStderr(false);
        engine::Preferences::UseMemory();
        // Seeded before StartNewGame, so that draws from the shared generator during setup repeat
        // for the same seed.
        engine::Random::Shared().Seed(seed);
        engine::Files::SetContentDir(AIRPORT_DATA_DIR);
        config::ConfigDatabase::SetShared(&db_);
        services::Localization::SetShared(&texts_);
        db_.Reload();
        db_.Build(nullptr);
        texts_.LoadJson();
        config::CompanyQueries::SetCurrent(&companyQueries_);
        clock_.Start();
        model::ModelServices::SetClock(&clock_);
        registry_.SetClock(&clock_);
        registry_.AddController(std::make_unique<model::CompanyController>());
        // The registry owns the controller; this pointer is borrowed and good only as long as
        // registry_ keeps it.
        controller_ = dynamic_cast<model::CompanyController*>(
            registry_.GetController(model::ControllerRegistry::kCompanyControllerId));
        controller_->StartNewGame();
        ui::UiServices::SetCompany(controller_);
        ui::RegisterCommonUiBehaviours();
        ui::RegisterFrameworkBehaviours();
        uiRoot_ = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot_->AddComponent<engine::UiRoot>();
    }

    const config::ConfigDatabase& Config() const { return db_; }
    model::CompanyController& Controller() { return *controller_; }
    engine::GameObject* UiRoot() { return uiRoot_; }

private:
    // Members are destroyed in reverse order, so registry_ and its controller go while the clock,
    // queries, texts and configuration still exist; keep that order when adding a member.
    config::ConfigDatabase db_;
    services::Localization texts_;
    model::ModelCompanyQueries companyQueries_;
    services::GameClock clock_;
    model::ControllerRegistry registry_;
    model::CompanyController* controller_ = nullptr;
    engine::GameObject* uiRoot_ = nullptr;
};

}  // namespace bench
