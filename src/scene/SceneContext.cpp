/*
 * Gives scene code static access to the clock, company, configuration, guides and GUI without
 * holding any state. The getters ask the owning service again on each call, so a replaced company
 * or clock is picked up at once. The clock, company, GUI and guide manager may be absent: the
 * queries and actions built on them then return a default or do nothing, while callers of Company,
 * Gui and Guides must handle null themselves.
 */
#include "scene/SceneContext.h"

#include <memory>

#include "config/ConfigDatabase.h"
#include "core/guides/GuideManager.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiRoot.h"
#include "model/ModelServices.h"
#include "model/records/PBViewUser.h"
#include "scene/SceneHost.h"
#include "services/clock/GameClock.h"
#include "services/localization/Localization.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace scene {
namespace {
// Without a clock the scene reads noon: Hour gives 12 and Minute gives 0.
constexpr int32_t kHourWithoutClock = 12;
}

int32_t SceneContext::SpeedMultiplier() {
    const services::GameClock* clock = model::ModelServices::Clock();
    return clock ? clock->Speed() : services::GameClock::kSpeedNormal;
}

bool SceneContext::IsPaused() {
    const services::GameClock* clock = model::ModelServices::Clock();
    return clock && clock->IsPaused();
}

int32_t SceneContext::Hour() {
    const services::GameClock* clock = model::ModelServices::Clock();
    return clock ? clock->Hour() : kHourWithoutClock;
}

int32_t SceneContext::Minute() {
    const services::GameClock* clock = model::ModelServices::Clock();
    return clock ? clock->Minute() : 0;
}

model::PBViewCompany* SceneContext::Company() { return model::ModelServices::LiveCompany(); }

model::PBViewUser* SceneContext::User() { return model::ModelServices::User(); }

int32_t SceneContext::CompanyLevel() {
    const model::PBViewCompany* company = Company();
    return company ? company->currentLevel : 0;
}

const config::ConfigDatabase& SceneContext::Config() { return config::ConfigDatabase::Shared(); }

std::string SceneContext::Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

bool SceneContext::CanResponseClick() { return true; }

bool SceneContext::PointerOverUi() {
    engine::GameObject* hovered = engine::UiEventSystem::HoveredObject();
    // A hover that lands on the UiRoot object itself does not count as UI; only hovered objects
    // without that component do.
    return hovered && !hovered->GetComponent<engine::UiRoot>();
}

bool SceneContext::RecentUiClick() {
    const ui::GuiManager* gui = Gui();
    return gui && gui->SceneClickGuard();
}

void SceneContext::PostUiMessage(std::string_view name, int32_t value) {
    // Without a GUI the message is dropped, not kept for later.
    if (ui::GuiManager* gui = Gui()) gui->Post(std::make_unique<ui::ValueMessage>(name, value));
}

void SceneContext::PlaySound(std::string_view name) {
    SceneServices::Host().PlaySound(name);
}

ui::GuiManager* SceneContext::Gui() { return ui::UiServices::Host().Gui(); }

core::GuideManager* SceneContext::Guides() {
    return SceneServices::Host().Guides();
}

bool SceneContext::IsGuiding() {
    const core::GuideManager* guides = Guides();
    return guides && guides->IsGuiding();
}

// With guide 7 pending and none running, 7 is started and then advanced once. If guide 9 is
// running, 7 is neither started nor advanced. The running guide is read again after StartGuide, so
// the advance goes only to the requested one.
void SceneContext::CompleteGuide(int32_t guideId) {
    core::GuideManager* guides = Guides();
    if (!guides || !IsGuidePending(guideId)) return;
    if (!guides->IsGuiding()) guides->StartGuide(guideId);
    if (guides->IsGuiding() && guides->CurrentGuideId() == guideId) guides->AdvanceGuide();
}

// Not the opposite of IsGuideDone: with no manager, or with guides disabled and this one not done,
// both return false.
bool SceneContext::IsGuidePending(int32_t guideId) {
    const core::GuideManager* guides = Guides();
    return guides && guides->guideEnabled && !guides->IsGuideDone(guideId);
}

bool SceneContext::IsGuideDone(int32_t guideId) {
    const core::GuideManager* guides = Guides();
    return guides && guides->IsGuideDone(guideId);
}

}  // namespace scene
