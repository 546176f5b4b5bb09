// The build list opened by the frame manager on a new game with the game's own data: what
// it offers at a company level, the warning when nothing can be built, a build paid,
// recorded and saved with the frame closing after it, the refusals that keep it open,
// and taps that come while a build is still on its way.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/records/PBViewCompany.h"
#include "ui/common/items/DecorationItem.h"
#include "ui/common/items/PriceInfo.h"
#include "FacilityScreenFixture.h"

namespace {

using facility_test::FacilityScreenTest;
using services::TextUtil;
using ui::FrameIdTable;

constexpr int32_t kCafe = 10009;       // level 1 from company level 2
constexpr int32_t kGiftShop = 10012;   // level 1 from company level 3
constexpr int32_t kDutyFree = 10011;   // level 1 from company level 4
constexpr int32_t kBillboard = 16001;  // level 1 from company level 2

class DecorationTest : public FacilityScreenTest {
protected:
    std::vector<int32_t> Listed() {
        std::vector<int32_t> ids;
        for (const auto& item : BuildList()->items) ids.push_back(item->objectType);
        return ids;
    }
    static bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

TEST_F(DecorationTest, ItOffersTheNextLevelOfWhatTheCompanyLevelAllowsAndNothingElse) {
    Company().currentLevel = 2;
    OpenBuildList();
    const std::vector<int32_t> listed = Listed();
    EXPECT_TRUE(Has(listed, kCafe));
    EXPECT_TRUE(Has(listed, kBillboard));
    // One company level short, and further.
    EXPECT_FALSE(Has(listed, kGiftShop));
    EXPECT_FALSE(Has(listed, kDutyFree));
    // Route parts and facility parts have levels too, but nothing to build here.
    EXPECT_FALSE(Has(listed, config::ids::kAirplane));
    EXPECT_FALSE(Has(listed, 11001));
    // The desk the new game placed offers its second level only from company level 3.
    EXPECT_FALSE(Has(listed, config::ids::kCheckInDesk));
    EXPECT_FALSE(BuildList()->noItemWarning->ActiveSelf());
    EXPECT_EQ(LabelText(BuildList()->lb_decoration), std::to_string(Company().GetFacilityScore()));

    // Each entry shows its level's name and price, and is named for the tutorial.
    ui::DecorationItem& cafe = *BuildList()->items[static_cast<size_t>(std::find(listed.begin(), listed.end(), kCafe) - listed.begin())];
    EXPECT_EQ(cafe.lb_name->Text(), Row(kCafe, 1).GetName());
    EXPECT_EQ(cafe.buildPrice->amount, Row(kCafe, 1).upgradeCost);
    EXPECT_TRUE(cafe.buildPrice->gameObject().ActiveSelf());
    EXPECT_EQ(cafe.gameObject().Name(), ui::DecorationItem::EntryName(kCafe, 1));
}

TEST_F(DecorationTest, WithNothingToBuildOnlyTheWarningShows) {
    Company().currentLevel = 1;
    OpenBuildList();
    EXPECT_TRUE(BuildList()->items.empty());
    EXPECT_TRUE(BuildList()->itemGrid->transform().Children().empty());
    EXPECT_TRUE(BuildList()->noItemWarning->ActiveSelf());
}

TEST_F(DecorationTest, ABuildPaysRecordsSavesAndClosesTheList) {
    Company().currentLevel = 2;
    Company().cash = 50000;
    OpenBuildList();
    saves.writes.clear();
    Post(facility::msg::kBuildItem, kBillboard);
    EXPECT_NE(Controller().FindObject(kBillboard, 1), nullptr);
    EXPECT_EQ(Company().cash, 50000 - Row(kBillboard, 1).upgradeCost);
    EXPECT_NE(std::find(saves.writes.begin(), saves.writes.end(), "user"), saves.writes.end());
    Step(3);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Decoration));
    // Opened again, the list offers the billboard's next level only when the company
    // level allows it (level 2 needs company level 4).
    OpenBuildList();
    EXPECT_FALSE(Has(Listed(), kBillboard));
}

TEST_F(DecorationTest, TapsWhileABuildIsOnItsWayChargeNothing) {
    Company().currentLevel = 10;
    Company().cash = 1000000;
    OpenBuildList();
    // Three taps reach the frame in one step: the first builds, the others are ignored.
    for (int i = 0; i < 3; ++i) {
        auto message = std::make_unique<ui::GuiDataMessage>(facility::msg::kBuildItem);
        message->intValue = kBillboard;
        ui::GuiManager::OfUiRoot()->Post(std::move(message));
    }
    Step(3);
    EXPECT_NE(Controller().FindObject(kBillboard, 1), nullptr);
    EXPECT_EQ(Controller().FindObject(kBillboard, 2), nullptr);
    EXPECT_EQ(Company().cash, 1000000 - Row(kBillboard, 1).upgradeCost);
    EXPECT_FALSE(gui->IsFrameOpen(FrameIdTable::Decoration));
}

TEST_F(DecorationTest, RefusalsKeepTheListOpenAndChangeNothing) {
    struct Case {
        const char* name;
        int32_t companyLevel;
        int64_t cash;
        int32_t object;
    };
    const Case cases[] = {
        {"company level too low", 2, 1000000, kDutyFree},
        {"short of coins", 2, 10, kCafe},
        {"no such object", 2, 1000000, 99999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().currentLevel = c.companyLevel;
        Company().cash = c.cash;
        OpenBuildList();
        saves.writes.clear();
        Post(facility::msg::kBuildItem, c.object);
        EXPECT_EQ(Controller().FindObject(c.object, 1), nullptr);
        EXPECT_EQ(Company().cash, c.cash);
        EXPECT_TRUE(saves.writes.empty());
        EXPECT_TRUE(gui->IsFrameOpen(FrameIdTable::Decoration));
        if (c.object == kDutyFree) {
            EXPECT_EQ(ToastText(), TextUtil::Format(Text("decoration.needs_level"), {Row(kDutyFree, 1).unlockLevel, 2}));
        }
    }
    // The shortage offered coins for an advert.
    EXPECT_FALSE(ui.coinOffers.empty());
}

}  // namespace
