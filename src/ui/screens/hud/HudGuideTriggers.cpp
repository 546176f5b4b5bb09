// The main HUD's tutorial triggers: which guide starts when the HUD shows, by the
// company's level and the state of its first two routes.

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
// Guides of the level-1 tutorial and the later levels.
constexpr int32_t kGuideFirstCrewPilot = 50001;
constexpr int32_t kGuideFirstCrewHostess = 50002;
constexpr int32_t kGuideFirstFlight = 50003;
constexpr int32_t kGuideFirstTakeOff = 51002;
constexpr int32_t kGuideSecondFlight = 51006;
constexpr int32_t kGuideShop = 51003;
constexpr int32_t kGuideSecondRouteFlying = 51009;
constexpr int32_t kGuideHourlyIncome = 51005;
constexpr int32_t kGuideSecondRouteIdle = 51011;
constexpr int32_t kGuideLevelThree = 51004;
constexpr int32_t kGuideLevelThreeAfter = 52008;
constexpr int32_t kGuideDeskUpgrade = 51010;
constexpr int32_t kGuideDeskUpgradeAfter = 52007;

void StartIfUndone(int32_t guideId) {
    if (!world::IsGuideDone(guideId)) world::StartGuide(guideId);
}

// The scene object built for a placed object, or null.
scene::Facility* FacilityOf(const model::PBContainerObject& container) {
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    if (!manager) return nullptr;
    const scene::FacilityCategory category = manager->CategoryOfType(container.type);
    for (const auto& facility : manager->FacilitiesOf(category))
        if (facility && facility->GetContainer() == &container) return facility.Get();
    return nullptr;
}
}  // namespace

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
    if (world::IsGuiding()) {
        SendToRoot(view::kCloseTutorial);
        SendToRoot(view::kGuideHint);
    }
}

void MainHudFrame::LevelOneGuides(const model::PBViewCompany& company) {
    const model::PBRoute* first = company.FindRoute(ids::kFirstRoute);
    if (!first) return;
    const bool pilot = first->GetPilot() != nullptr;
    const bool hostess = first->GetAttendant() != nullptr;
    const int32_t active = first->GetActiveFlightCount();
    if (active == 0 && !hostess) {
        if (!pilot) world::StartGuide(kGuideFirstCrewPilot);
        else world::StartGuide(kGuideFirstCrewHostess);
        return;
    }
    if (active == 0 && pilot && hostess) {
        world::StartGuide(kGuideFirstFlight);
        return;
    }
    // The route flies already, or has a hostess but no pilot: the take-off steps.
    if (first->GetTotalTakeOffs() == 1) {
        if (active == 1) {
            world::StartGuide(kGuideFirstTakeOff);
            return;
        }
        if (active == 2) {
            if (!world::IsGuideDone(kGuideSecondFlight)) world::StartGuide(kGuideSecondFlight);
            else StartIfUndone(kGuideShop);
            return;
        }
    }
    const model::PBRoute* second = company.FindRoute(ids::kSecondRoute);
    if (!second) return;
    if (second->GetActiveFlightCount() > 0) StartIfUndone(kGuideSecondRouteFlying);
    else StartIfUndone(kGuideSecondFlight);
}

void MainHudFrame::LevelTwoGuides(const model::PBViewCompany& company) {
    const model::PBRoute* second = company.FindRoute(ids::kSecondRoute);
    if (second && second->GetActiveFlightCount() == 0) {
        StartIfUndone(kGuideSecondRouteIdle);
        return;
    }
    if (!company.FindObject(ids::kHourlyIncomeObject, 1)) world::StartGuide(kGuideHourlyIncome);
}

void MainHudFrame::LevelThreeGuides() {
    ui::GuiManager* gui = Manager();
    if (world::IsGuideDone(kGuideLevelThreeAfter) && !(gui && gui->IsFrameOpen(ui::FrameIdTable::RewardClaim)))
        world::StartGuide(kGuideLevelThree);
}

void MainHudFrame::LevelFourGuides(model::PBViewCompany& company) {
    if (!world::IsGuideDone(kGuideDeskUpgradeAfter)) return;
    model::PBContainerObject* desk = company.FindObject(ids::kCheckInDeskObject, 1);
    if (!desk || desk->GetChildLevel(ids::kDeskChildObject) > 1) return;
    if (company.cash <= kLowCashForGuide) {
        // The guide has the player buy the upgrade: make sure the coins are there.
        if (model::CompanyController* controller = world::Controller()) controller->StoreCash(kGuideCash);
        else company.SetCash(kGuideCash);
    }
    if (scene::Facility* building = FacilityOf(*desk))
        if (auto* camera = scene::CameraRig::Shared().AirportController()) camera->FocusOn(building->transform().Position());
    world::StartGuide(kGuideDeskUpgrade);
}

}  // namespace hud
