// A facility upgraded and an object built in the running game, by the mouse through the
// screens' hit tests: a tap on the check-in desk in the airport opens its detail with
// its routes and parts; upgrading a part pays, shows the part in the airport and saves
// slot 0; closing gives the camera and the HUD back. The HUD's build button opens the
// build list, whose entry builds the next boarding gate: it stands in the airport with
// the objects that come with it when the list closes. Both screens are drawn offscreen,
// probed by pixels and written as PNGs.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "config/ConfigDatabase.h"
#include "config/FixedIds.h"
#include "config/WorldRecords.h"
#include "engine/base/Files.h"
#include "engine/ui/Widget.h"
#include "model/records/PBContainerObject.h"
#include "model/records/PBViewUser.h"
#include "scene/AirportSceneManager.h"
#include "scene/camera/CameraRig.h"
#include "scene/facilities/Facility.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/WholeGame.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/screens/facility/DecorationFrame.h"
#include "ui/screens/facility/DecorationList.h"
#include "ui/screens/facility/FacilityDetailFrame.h"
#include "ui/screens/facility/FacilityDetailView.h"

namespace {

using engine::Rgba8;
using ui::FrameIdTable;

constexpr int32_t kCounters = 11002;

class FacilityFlowTest : public testing_support::WholeGameTest {
protected:
    // A company on the third level with coins to spend and the build list open to it.
    void ACompanyWithMeans() {
        Company().currentLevel = 3;
        Company().cash = 200000;
        model::ModelServices::User()->bConstruction = true;
        // The HUD shows the company as it is when it opens.
        Gui().CloseFrame(FrameIdTable::MainHud);
        Frames(2);
        Gui().OpenFrame(FrameIdTable::MainHud);
        Frames(10);
        CloseOfferedSignInBoard();
        UnfoldHud();
    }
    static scene::Facility* CheckInDesk() {
        for (const auto& facility : scene::AirportSceneManager::Instance()->FacilitiesOf(scene::FacilityCategory::checkInDesk))
            if (facility && !facility->bLocked) return facility.Get();
        return nullptr;
    }
    // A built facility of the object at that level, anywhere in the airport.
    static scene::Facility* BuiltFacility(int32_t objectId, int32_t level) {
        scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
        for (int c = static_cast<int>(scene::FacilityCategory::entranceGate); c <= static_cast<int>(scene::FacilityCategory::exit); ++c)
            for (const auto& f : manager->FacilitiesOf(static_cast<scene::FacilityCategory>(c)))
                if (f && !f->bLocked && f->GetObjectConfig() && f->GetObjectConfig()->id == objectId && f->GetLevelConfig() &&
                    f->GetLevelConfig()->level == level)
                    return f.Get();
        return nullptr;
    }
    static facility::FacilityDetailView* DetailView() {
        engine::GameObject* root = Gui().GetFrame(FrameIdTable::FacilityDetail)->Root();
        return root ? root->GetComponent<facility::FacilityDetailView>() : nullptr;
    }
    // The pixel under the middle of a widget, moved by an offset in UI units.
    static Rgba8 PixelAt(const engine::Image& img, engine::GameObject& object, engine::Vec2 offset = {}) {
        const engine::Vec2 c = AimedWidget(object)->RootRect().Center();
        return img.At(static_cast<int>(kScreenWidth / 2 + c.x + offset.x), static_cast<int>(kScreenHeight / 2 - c.y - offset.y));
    }
    static bool Near(Rgba8 p, engine::Color c) {
        auto close = [](uint8_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255)) < 40; };
        return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
    }
    static int32_t SavedCountersLevel() {
        const auto bytes = engine::Files::ReadBytes(services::SavePaths::UserFile(0));
        if (!bytes) return -1;
        const auto user = services::DecodeUser(*bytes);
        if (user.status != services::DecodeStatus::Decoded) return -1;
        const model::PBContainerObject* desk = user.record->myCompany->FindObject(config::ids::kCheckInDesk, 1);
        return desk ? desk->GetChildLevel(kCounters) : -1;
    }
};

TEST_F(FacilityFlowTest, TheDeskTappedInTheAirportUpgradesAPartAndTheBuildListBuildsTheNextGate) {
    BootToTheAirport(false);
    SkipGuides();
    ACompanyWithMeans();

    // ---- the check-in desk, tapped in the scene ----
    scene::Facility* desk = CheckInDesk();
    ASSERT_NE(desk, nullptr);
    model::PBContainerObject* record = desk->GetContainer();
    ASSERT_NE(record, nullptr);
    const int32_t countersBefore = record->GetChildLevel(kCounters);
    ASSERT_EQ(countersBefore, 1);
    engine::Camera* camera = scene::CameraRig::Shared().Camera();
    ASSERT_NE(camera, nullptr);
    const engine::Vec3 cameraBefore = camera->transform().Position();
    const engine::Vec3 at = camera->WorldToScreenPoint(desk->transform().Position());
    Frames(40);  // past the scene-click guard of the last HUD click
    MouseClickAt({at.x, at.y}, 40);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::FacilityDetail); }, 60));
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::MainHud));
    EXPECT_EQ(scene::AirportSceneManager::DetailTarget(), desk);
    Frames(40);  // the tiles pop in
    facility::FacilityDetailView* view = DetailView();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->items.size(), record->children.size());
    // Its routes as lines, or the one line for none.
    EXPECT_EQ(view->RouteLines().empty(), view->lb_currentParam->ActiveSelf());
    EXPECT_EQ(view->RouteLines().size(), record->GetServedRouteIds().value_or(std::vector<int32_t>{}).size());

    engine::Image detail = Screenshot("facility_detail");
    // The first part is selected (its tile yellow at the corner, the second blue), the
    // window is light and its upgrade button orange.
    engine::GameObject& first = view->items[0]->gameObject();
    engine::GameObject& second = view->items[1]->gameObject();
    EXPECT_TRUE(Near(PixelAt(detail, first, {-50, 50}), ui::ConfigChildItem::kHighlightBgColor));
    EXPECT_TRUE(Near(PixelAt(detail, second, {-50, 50}), ui::ConfigChildItem::kNormalBgColor));
    engine::GameObject* upgrade = InFrame(FrameIdTable::FacilityDetail, "Upgrade");
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(Near(PixelAt(detail, *upgrade, {-95, 0}), {0.99f, 0.6f, 0.2f, 1}));
    EXPECT_TRUE(Near(PixelAt(detail, *InFrame(FrameIdTable::FacilityDetail, "Window"), {-420, -120}), {0.95f, 0.96f, 0.98f, 1}));

    // ---- the counters upgraded by the mouse ----
    ASSERT_EQ(view->items[1]->childId, kCounters);
    MouseClick(second);
    EXPECT_EQ(facility::FacilityDetailFrame::Instance()->selectedChildType, kCounters);
    const int64_t cash = Company().cash;
    const int32_t price = config::ConfigDatabase::Shared().GetObjectLevel(kCounters, 2)->upgradeCost;
    MouseClick(*upgrade, 30);
    EXPECT_EQ(record->GetChildLevel(kCounters), 2);
    EXPECT_EQ(Company().cash, cash - price);
    // The second counter stands at the desk in place of the first.
    ASSERT_GE(desk->childrenObjs1.size(), 2u);
    EXPECT_FALSE(desk->childrenObjs1[0]->ActiveSelf());
    EXPECT_TRUE(desk->childrenObjs1[1]->ActiveSelf());
    EXPECT_TRUE(FramesUntil([] { return SavedCountersLevel() == 2; }, 120)) << "slot 0 holds " << SavedCountersLevel();

    // ---- closed: the camera comes back and the HUD with it ----
    MouseClick(*InFrame(FrameIdTable::FacilityDetail, "Close"), 90);
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::FacilityDetail));
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 60));
    const engine::Vec3 cameraAfter = camera->transform().Position();
    EXPECT_NEAR(cameraAfter.x, cameraBefore.x, 0.5f);
    EXPECT_NEAR(cameraAfter.z, cameraBefore.z, 0.5f);

    // ---- the build list, from the HUD's build button ----
    Frames(30);
    UnfoldHud();
    engine::GameObject* build = InFrame(FrameIdTable::MainHud, "Build");
    ASSERT_NE(build, nullptr);
    MouseClick(*build, 20);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::Decoration); }, 60));
    Frames(10);
    const std::string gateEntry = ui::DecorationItem::EntryName(config::ids::kBoardingGate, 2);
    engine::GameObject* entry = InFrame(FrameIdTable::Decoration, gateEntry);
    ASSERT_NE(entry, nullptr) << gateEntry;
    engine::Image list = Screenshot("decoration_list");
    // The entries' build buttons are green, the list's rows white.
    engine::GameObject* buildButton = Named(*entry, "Build");
    ASSERT_NE(buildButton, nullptr);
    EXPECT_TRUE(Near(PixelAt(list, *buildButton, {-80, 0}), {0.22f, 0.66f, 0.38f, 1}));
    EXPECT_TRUE(Near(PixelAt(list, *Named(*entry, "Bg"), {-120, 40}), engine::Color::White()));

    ASSERT_EQ(BuiltFacility(config::ids::kBoardingGate, 2), nullptr);
    const int64_t cashBeforeBuild = Company().cash;
    MouseClick(*entry, 1);
    ASSERT_TRUE(FramesUntil([] { return !Gui().IsFrameOpen(FrameIdTable::Decoration); }, 120));
    // Closed: the gate and the boarding point that comes with it stand in the airport.
    EXPECT_NE(BuiltFacility(config::ids::kBoardingGate, 2), nullptr);
    EXPECT_NE(BuiltFacility(config::ids::kBoardingPoint, 2), nullptr);
    EXPECT_NE(engine::GameObject::Find(config::ConfigDatabase::Shared().GetObjectLevel(10005, 2)->objName), nullptr);
    EXPECT_EQ(Company().cash, cashBeforeBuild - config::ConfigDatabase::Shared().GetObjectLevel(config::ids::kBoardingGate, 2)->upgradeCost);
    ASSERT_TRUE(FramesUntil([] { return Gui().IsTopFrame(FrameIdTable::MainHud); }, 60));
}

}  // namespace
