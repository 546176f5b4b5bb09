// The main HUD's tutorial triggers: which guide starts when the HUD shows, by the
// company's level and the state of its first two routes.

#include "config/FixedIds.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "ui/common/UIUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/screens/hud/HudNames.h"
#include "ui/screens/hud/HudWorld.h"
#include "ui/screens/hud/MainHudFrame.h"

namespace hud {

namespace {

// Relies on IsGuideDone being true when no guides exist, so nothing starts then. The direct
// StartGuide calls below skip this check and depend on the game's state to stop them repeating.
void StartIfUndone(int32_t guideId) {
    if (!world::IsGuideDone(guideId)) world::StartGuide(guideId);
}

// The scene object built for a placed object, or null.
scene::Facility* FacilityOf(const model::PBContainerObject& container) {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    if (!manager) return nullptr;
    const scene::FacilityCategory category = manager->CategoryOfType(container.type);
    // Compares addresses, so the facility must hold this very record; an equal copy would not
    // match. Null entries are passed over.
    for (const auto& facility : manager->FacilitiesOf(category))
        if (facility && facility->GetContainer() == &container) return facility.Get();
    return nullptr;
}
}  // namespace

// Picks at most one guide from the company's level, for levels 1 to 4. An inactive frame or an
// open dialog ends it at once, and a running guide keeps another from being chosen.
void MainHudFrame::CheckGuideTriggers() {
    if (!isActive || ui::UIUtil::IsAnyDialog()) return;
    SendToRoot(view::kCheck2ActivateNBG);
    model::PBViewCompany* company = model::ModelServices::LiveCompany();
    if (company && !world::IsGuiding()) {
        switch (company->currentLevel) {
            case 1: LevelOneGuides(*company); break;
            case 2: LevelTwoGuides(*company); break;
            case 3: LevelThreeGuides(); break;
            case 4: LevelFourGuides(*company); break;
            default: break;
        }
    }
    // Asked again because the level's method may have just started a guide. A guide that was
    // running before the call gets the same two view operations.
    if (world::IsGuiding()) {
        SendToRoot(view::kCloseTutorial);
        SendToRoot(view::kGuideHint);
    }
}

void MainHudFrame::LevelOneGuides(const model::PBViewCompany& company) {
    const model::PBRoute* first = company.FindRoute(config::ids::kFirstRoute);
    if (!first) return;
    const bool pilot = first->GetPilot() != nullptr;
    const bool hostess = first->GetAttendant() != nullptr;
    const int32_t active = first->GetActiveFlightCount();
    // The missing crew member decides: without a pilot the pilot guide comes first, and with one
    // the attendant guide follows.
    if (active == 0 && !hostess) {
        if (!pilot) world::StartGuide(config::ids::kFirstPilotGuide);
        else world::StartGuide(config::ids::kFirstAttendantGuide);
        return;
    }
    if (active == 0 && pilot && hostess) {
        world::StartGuide(config::ids::kStartFirstFlightGuide);
        return;
    }
    // The route flies already, or has a hostess but no pilot: the take-off steps.
    if (first->GetTotalTakeOffs() == 1) {
        if (active == 1) {
            world::StartGuide(config::ids::kFirstPassengersGuide);
            return;
        }
        // Returns whichever guide is done, so the second route is not looked at. With one take-off
        // and two active flights, the second-flight guide comes first and the shop guide after it.
        if (active == 2) {
            if (!world::IsGuideDone(config::ids::kSecondFlightGuide)) world::StartGuide(config::ids::kSecondFlightGuide);
            else StartIfUndone(config::ids::kShopGuide);
            return;
        }
    }
    // Reached, for example, after two take-offs, or with one take-off and three active flights.
    const model::PBRoute* second = company.FindRoute(config::ids::kSecondRoute);
    if (!second) return;
    if (second->GetActiveFlightCount() > 0) StartIfUndone(config::ids::kSecondRouteFlyingGuide);
    else StartIfUndone(config::ids::kSecondFlightGuide);
}

void MainHudFrame::LevelTwoGuides(const model::PBViewCompany& company) {
    const model::PBRoute* second = company.FindRoute(config::ids::kSecondRoute);
    // Returns even if the idle guide is done, so an idle second route holds back the hourly income
    // guide. A company without that route goes straight on to it.
    if (second && second->GetActiveFlightCount() == 0) {
        StartIfUndone(config::ids::kSecondRouteIdleGuide);
        return;
    }
    if (!company.FindObject(config::ids::kHourlyIncomeObject, 1)) world::StartGuide(config::ids::kHourlyIncomeGuide);
}

void MainHudFrame::LevelThreeGuides() {
    ui::GuiManager* gui = Manager();
    // A missing GUI manager counts as the reward frame being closed.
    if (world::IsGuideDone(config::ids::kBeforeLevelThreeGuide) && !(gui && gui->IsFrameOpen(ui::FrameIdTable::RewardClaim)))
        world::StartGuide(config::ids::kLevelThreeGuide);
}

void MainHudFrame::LevelFourGuides(model::PBViewCompany& company) {
    if (!world::IsGuideDone(config::ids::kBeforeDeskUpgradeGuide)) return;
    model::PBContainerObject* desk = company.FindObject(config::ids::kCheckInDesk, 1);
    // A queue level of 2 or more means the upgrade is already there, so no guide starts.
    if (!desk || desk->GetChildLevel(config::ids::kQueuePlaces) > 1) return;
    // A balance equal to the limit is topped up too.
    if (company.cash <= kLowCashForGuide) {
        // The guide has the player buy the upgrade: make sure the coins are there.
        if (model::CompanyController* controller = world::Controller()) controller->StoreCash(kGuideCash);
        else company.SetCash(kGuideCash);
    }
    // The camera moves before the guide starts; without a scene object or camera the guide still
    // starts.
    if (scene::Facility* building = FacilityOf(*desk))
        if (auto* camera = scene::CameraRig::Shared().AirportController()) camera->FocusOn(building->transform().Position());
    world::StartGuide(config::ids::kDeskUpgradeGuide);
}

}  // namespace hud
