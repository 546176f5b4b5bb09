// The facility detail opened by the frame manager on a new game's check-in desk: what it
// shows of the desk, its routes and its parts, the selection of a part, the upgrade of
// the selected part and every refusal, the way into a route's detail, and the close.

#include <gtest/gtest.h>

#include <optional>

#include "config/AttributeText.h"
#include "engine/tween/UiTweens.h"
#include "model/records/PBViewCompany.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/ConfigChildItem.h"
#include "ui/common/items/PriceInfo.h"
#include "FacilityScreenFixture.h"

namespace {

using facility_test::FacilityScreenTest;
using services::TextUtil;
using ui::FrameIdTable;

constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kQueuePlaces = 11001;  // its levels set the queue places: markers show
constexpr int32_t kCounters = 11002;
constexpr int32_t kMenu = 11005;

class FacilityDetailTest : public FacilityScreenTest {
protected:
    ui::ConfigChildItem* Tile(int32_t child) { return DetailView()->ItemOf(child); }
    ui::PriceInfo* Price() {
        engine::GameObject* object = DetailView()->upgradePrice.Get();
        return object ? object->GetComponent<ui::PriceInfo>() : nullptr;
    }
    bool PriceShown() { return DetailView()->upgradePrice->ActiveInHierarchy(); }
    std::string Effect(const config::ObjectLevelConfig* current, const config::ObjectLevelConfig* next) {
        return facility::FacilityDetailView::EffectLine(
            config::AttributeText::GetAttributeLine(current, next, Desk().GetServiceDuration(), 1));
    }
};

TEST_F(FacilityDetailTest, ItShowsTheDeskItsRoutesAndItsPartsWithTheFirstPartSelected) {
    DeskRecord().paramList = {kFirstRoute};
    OpenDetail();
    facility::FacilityDetailView& view = *DetailView();
    EXPECT_EQ(LabelText(view.lb_name), Row(config::ids::kCheckInDesk, 1).GetName());
    EXPECT_EQ(LabelText(view.lb_desc), config::ConfigDatabase::Shared().GetObject(config::ids::kCheckInDesk)->GetDescription());
    EXPECT_TRUE(view.paramGroup->ActiveInHierarchy());
    EXPECT_FALSE(view.lb_currentParam->ActiveSelf());
    const std::vector<engine::GameObject*> lines = view.RouteLines();
    ASSERT_EQ(lines.size(), 1u);
    auto* line = lines[0]->GetComponent<ui::ClickMessageLabel>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->label->Text(), config::ConfigDatabase::Shared().GetRoute(kFirstRoute)->GetName());

    // The parts in the record's order, the first selected and highlighted; queue places
    // show the desk's queue markers.
    ASSERT_EQ(view.items.size(), 2u);
    EXPECT_EQ(view.items[0]->childId, kQueuePlaces);
    EXPECT_EQ(view.items[1]->childId, kCounters);
    EXPECT_EQ(Detail().selectedChildType, kQueuePlaces);
    EXPECT_TRUE(view.items[0]->highlighted);
    EXPECT_FALSE(view.items[1]->highlighted);
    EXPECT_EQ(MarkersShown(), Desk().QueueCapacityNow());
    EXPECT_GT(MarkersShown(), 0);
    EXPECT_EQ(LabelText(view.lb_selected_childName), TextUtil::Format(Text("facility.detail.level_name"), {1, Row(kQueuePlaces, 1).GetName()}));
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(Price()->amount, Row(kQueuePlaces, 2).upgradeCost);

    // A tap on the counters selects them; their levels leave the markers off.
    ui::UIUtil::ResetDialogs();
    engine::UiEventSystem::Click(&view.items[1]->gameObject());
    Step(3);
    EXPECT_EQ(Detail().selectedChildType, kCounters);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_EQ(Price()->amount, Row(kCounters, 2).upgradeCost);

    // The route line opens that route's detail.
    engine::UiEventSystem::Click(lines[0]);
    Step(3);
    EXPECT_EQ(routesOpened, std::vector<int32_t>{kFirstRoute});
}

TEST_F(FacilityDetailTest, ARouteListWithoutAnyConfiguredRouteKeepsItsOneLine) {
    DeskRecord().paramList = {99991, 99992};
    OpenDetail();
    EXPECT_TRUE(DetailView()->lb_currentParam->ActiveSelf());
    EXPECT_TRUE(DetailView()->RouteLines().empty());
    // A route the company does not own has no detail to open.
    Post(facility::msg::kCheckRoute, 99991);
    EXPECT_TRUE(routesOpened.empty());
}

TEST_F(FacilityDetailTest, PartsPopInOneAfterTheOtherAtTheirLastOrFirstLevel) {
    DeskRecord().children = {{kQueuePlaces, 6}, {kCounters, 1}, {kMenu, 0}};
    OpenDetail();
    facility::FacilityDetailView& view = *DetailView();
    ASSERT_EQ(view.items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(view.items[i]->ts_show->delay, 0.1f * static_cast<float>(i));
    }
    // Queue places at their last level: no price, their own effect only.
    EXPECT_FALSE(PriceShown());
    EXPECT_EQ(LabelText(view.lb_selected_childName), TextUtil::Format(Text("facility.detail.level_name"), {6, Row(kQueuePlaces, 6).GetName()}));
    EXPECT_EQ(LabelText(view.lb_selected_upgrade_effect), Effect(&Row(kQueuePlaces, 6), nullptr));
    // The menu, not built yet: the build text with its first level's name and price.
    Post(facility::msg::kSelectChild, kMenu);
    EXPECT_EQ(LabelText(view.lb_selected_childName), TextUtil::Format(Text("facility.detail.build_name"), {Row(kMenu, 1).GetName()}));
    EXPECT_EQ(LabelText(view.lb_selected_upgrade_effect), Effect(nullptr, &Row(kMenu, 1)));
    EXPECT_TRUE(PriceShown());
    EXPECT_EQ(Price()->amount, Row(kMenu, 1).upgradeCost);
    EXPECT_EQ(view.items[2]->lb_level->Text(), Text("item.config_child.not_built"));
    EXPECT_EQ(view.items[2]->lb_name->Text(), Row(kMenu, 1).GetName());
}

TEST_F(FacilityDetailTest, UpgradingTheSelectedPartPaysRaisesItAndSaves) {
    Company().currentLevel = 3;
    Company().cash = 10000;
    OpenDetail();
    Post(facility::msg::kSelectChild, kCounters);
    saves.writes.clear();
    host.sounds.clear();
    Post(facility::msg::kUpgradeChild);
    EXPECT_EQ(DeskRecord().children.at(kCounters), 2);
    EXPECT_EQ(Company().cash, 10000 - Row(kCounters, 2).upgradeCost);
    EXPECT_NE(std::find(saves.writes.begin(), saves.writes.end(), "user"), saves.writes.end());
    EXPECT_EQ(ToastText(), Text("facility.detail.upgrade_done"));
    EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), "sfx_upgrade"), host.sounds.end());
    // The tile and the selection show the new level and the one after.
    EXPECT_EQ(Tile(kCounters)->level, 2);
    EXPECT_EQ(Tile(kCounters)->lb_level->Text(), TextUtil::Format(Text("item.config_child.level"), {2}));
    EXPECT_EQ(LabelText(DetailView()->lb_selected_childName), TextUtil::Format(Text("facility.detail.level_name"), {2, Row(kCounters, 2).GetName()}));
    EXPECT_EQ(Price()->amount, Row(kCounters, 3).upgradeCost);
}

TEST_F(FacilityDetailTest, TheLastLevelAndEveryRefusalChangeNothing) {
    struct Case {
        const char* name;
        int32_t companyLevel;
        int64_t cash;
        int32_t countersLevel;
    };
    const Case cases[] = {
        {"last level", 10, 1000000, 5},
        {"company level too low", 1, 1000000, 1},
        {"short of coins", 10, 10, 1},
    };
    OpenDetail();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().currentLevel = c.companyLevel;
        Company().cash = c.cash;
        DeskRecord().children[kCounters] = c.countersLevel;
        Post(facility::msg::kSelectChild, kCounters);
        saves.writes.clear();
        Post(facility::msg::kUpgradeChild);
        EXPECT_EQ(DeskRecord().children.at(kCounters), c.countersLevel);
        EXPECT_EQ(Company().cash, c.cash);
        EXPECT_TRUE(saves.writes.empty());
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::FacilityDetail));
    }
    // The level refusal said why; the shortage offered coins for an advert.
    EXPECT_FALSE(ui.toasts.empty());
    EXPECT_FALSE(ui.coinOffers.empty());
}

TEST_F(FacilityDetailTest, ClosingHidesTheMarkersAndGivesTheHudBack) {
    OpenDetail();
    ASSERT_GT(MarkersShown(), 0);
    Post(facility::msg::kCloseDetail);
    Step(5);
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::FacilityDetail));
    EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::MainHud));
}

TEST_F(FacilityDetailTest, AFacilityWithoutPartsShowsNoTilesAndNoSelection) {
    DeskRecord().children.clear();
    OpenDetail();
    EXPECT_TRUE(DetailView()->items.empty());
    EXPECT_EQ(Detail().selectedChildType, 0);
    // Nothing selected: the upgrade does nothing.
    const int64_t cash = Company().cash;
    Post(facility::msg::kUpgradeChild);
    EXPECT_EQ(Company().cash, cash);
}

}  // namespace
