// The shop and the recruiting offer inside a frame manager, with a recording stand-in for
// their views, on a company built in code: the free diamonds and the advert after them,
// the items and cash packs with their grants and checks, the advert recruit's chances
// (the elite option's adverts, a draw that finds nobody, a candidate already employed),
// and the recruiting offer's day, staff limit, single use and time left.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/FixedIds.h"
#include "engine/base/Random.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "model/records/PBViewEmployee.h"
#include "model/records/PBViewUser.h"
#include "net/platform/AdManager.h"
#include "model/company/CompanyTextKeys.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/screens/shop/RecruitFrame.h"
#include "ui/screens/shop/ShopFrame.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kPilot2;
using model::PBViewEmployee;
using shop::RecruitFrame;
using shop::ShopFrame;
using ui::FrameIdTable;

const std::string kDiamondAdvert(net::AdPlacements::kDiamonds);
const std::string kRecruitAdvert(net::AdPlacements::kRecruiting);

// Writes down every call by name that reaches a view.
class ViewRecorder : public engine::Behaviour {
public:
    // Static because the component is created through AddComponent without a way to pass it a
    // list. The fixture points it at its own vector in SetUp and clears it in TearDown, so a view
    // that outlives the test cannot write into a dead one.
    static inline std::vector<std::string>* calls = nullptr;
    // Arguments are dropped, so tests can check that a call was made and not what it carried.
    bool HandleMessage(std::string_view name, const engine::MessageArg&) override {
        if (calls) calls->emplace_back(name);
        return true;
    }
};

class ShopFramesTest : public company_test::CompanyTest {
protected:
    static constexpr int kFirstOtherElite = 30001;
    // One more than the eight elites the offer still accepts, so both sides of that limit can be
    // built.
    static constexpr int kOtherElites = 9;

    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        engine::GameObject* uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        ViewRecorder::calls = &calls;
        // Quality 2 people of both kinds, which the elite option and the offer draw from.
        for (int id : {kPilot, kPilot2}) {
            config::PeopleConfig& person = AddPerson(id, PBViewEmployee::kPilot);
            // Only people with this flag can be drawn. The extra elites added below are left
            // without it, which keeps the outcome of every draw within kPilot, kPilot2 and
            // kAttendant.
            person.bCanSearch = true;
            person.quality = 2;
        }
        config::PeopleConfig& attendant = AddPerson(kAttendant, PBViewEmployee::kAttendant);
        attendant.bCanSearch = true;
        attendant.quality = 2;
        // Quality 2 people that are never drawn: staff for the offer's limit.
        for (int i = 0; i < kOtherElites; ++i) AddPerson(kFirstOtherElite + i, PBViewEmployee::kPilot).quality = 2;
        // Comes after all the people have been added. A test that adds more configuration has to
        // build again, as the cash pack test does for its route.
        BuildConfig();
        shopFrame = static_cast<ShopFrame*>(gui->AddFrame(std::make_unique<ShopFrame>(FrameIdTable::StaffShop)));
        offer = static_cast<RecruitFrame*>(gui->AddFrame(std::make_unique<RecruitFrame>(FrameIdTable::Recruit)));
        User().timesLeftForAdv2Mana = 10;
        // Options 1 and 2 get a single chance each, so one successful draw uses an option up.
        // Option 0 gets two.
        User().timeslLeftForAdv2Recruit0 = 2;
        User().timeslLeftForAdv2Recruit1 = 1;
        User().timeslLeftForAdv2Recruit2 = 1;
    }
    void TearDown() override {
        // The manager and its frames go while the host and the company they use are still
        // registered.
        gui.reset();
        ViewRecorder::calls = nullptr;
        ui::UiServices::SetCompany(nullptr);
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }

    void Open(ui::UiFrame& frame) {
        engine::GameObject* view = engine::GameObject::Create("View");
        view->AddComponent<ViewRecorder>();
        view->AddComponent<engine::Panel>();
        frame.SetRoot(view);
        gui->OpenFrame(frame.FrameId());
        gui->Update();
        gui->Update();
    }
    void Close(ui::UiFrame& frame) {
        gui->CloseFrame(frame.FrameId());
        gui->Update();
        gui->Update();
    }
    void Send(std::string_view name, int32_t value = 0) {
        auto message = std::make_unique<ui::GuiDataMessage>(name);
        message->intValue = value;
        gui->Dispatcher().PostMessage(std::move(message));
        // The manager's update delivers the message, so its effects can be checked as soon as Send
        // returns.
        gui->Update();
    }
    // Searches everything recorded since the list was last cleared. A test that wants proof of a
    // fresh call clears calls first.
    bool Called(std::string_view call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    // Counts adverts that were asked for. None of them plays to its end here, so tests call the
    // frame's own completion handler when they need the reward.
    size_t Adverts(const std::string& placement) const {
        return static_cast<size_t>(std::count(game.adverts.begin(), game.adverts.end(), placement));
    }

    ui_test::TestHost host;
    services::Localization texts;
    std::unique_ptr<ui::GuiManager> gui;
    ShopFrame* shopFrame = nullptr;
    RecruitFrame* offer = nullptr;
    std::vector<std::string> calls;
};

// ---- diamonds, items and cash --------------------------------------------------------------

TEST_F(ShopFramesTest, TheFirstFreeTapOfADayGrantsTenAndTheSecondOffersAnAdvert) {
    Open(*shopFrame);
    // Starting from zero makes the balance equal to the grant.
    User().mana = 0;
    Send("Try2GetFreeDiamondMsg");
    EXPECT_EQ(User().mana, 10);
    EXPECT_TRUE(User().bTodayFreeManaGot);
    EXPECT_EQ(Adverts(kDiamondAdvert), 0u);
    EXPECT_TRUE(Called(ShopFrame::View::kRefreshTodyFreeMana));

    // The day's free grant is already marked as taken, so this tap asks for an advert and the
    // balance does not move.
    Send("Try2GetFreeDiamondMsg");
    EXPECT_EQ(User().mana, 10) << "the advert pays, not the tap";
    EXPECT_EQ(Adverts(kDiamondAdvert), 1u);

    // Within the minute after an advert, and with no advert left today: a toast each.
    struct Case {
        const char* what;
        int32_t left;
        bool justWatched;
        std::string_view toast;
    } cases[] = {{"cooling", 5, true, model::companykeys::kAdvertCoolingToast},
                 {"none left", 0, false, model::companykeys::kNoManaAdvertsToast}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case leaves one reason to refuse. "cooling" still has 5 adverts but watched one
        // just now, while "none left" has no recent advert and a count of 0.
        User().timesLeftForAdv2Mana = c.left;
        User().lastRewardAd4DiamondPlayTick = c.justWatched ? Now() : 0;
        // Emptied for each case, so the single toast found below belongs to this tap.
        ui.toasts.clear();
        Send("Try2GetFreeDiamondMsg");
        // The one advert is from the second tap above. Neither refusal may start another.
        EXPECT_EQ(Adverts(kDiamondAdvert), 1u);
        ASSERT_EQ(ui.toasts.size(), 1u);
        EXPECT_EQ(ui.toasts[0], Text(c.toast));
    }
}

TEST_F(ShopFramesTest, ItemsGrantWhatTheTableSaysAndEnergyGoesPastItsMaximum) {
    Open(*shopFrame);
    User().mana = 200;
    // Energy is filled to its maximum first, so any gain at all has to go past it.
    Company().energy = Controller().GetMaxEnergy();
    const int32_t energy = Company().energy;
    Send("ClickShopItemMsg", 4);
    Send("ClickShopItemMsg", 4);
    // Item 4 gives 40 energy for 10 diamonds, so buying it twice adds 80 and takes the balance
    // from 200 to 180.
    EXPECT_EQ(Company().energy, energy + 80);
    EXPECT_EQ(User().mana, 180);

    struct Case {
        int32_t item;
        int32_t price;
        // A function taking the fixture, because some counters belong to the company and others to
        // the user. The lambdas capture nothing, which lets them convert to a plain pointer.
        int32_t (*owned)(ShopFramesTest&);
        int32_t gain;
    } cases[] = {
        {1, 20, [](ShopFramesTest& t) { return t.Company().trainBook1Count; }, 4},
        {2, 20, [](ShopFramesTest& t) { return t.Company().trainBook2Count; }, 4},
        {3, 10, [](ShopFramesTest& t) { return t.User().recoverSteminaDrink; }, 10},
        {5, 10, [](ShopFramesTest& t) { return t.Company().remoteDice; }, 2},
        {6, 15, [](ShopFramesTest& t) { return t.User().saveTimeCard; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Read again for every row, since the balance keeps falling. The five prices add up to 75,
        // so the 180 left from before covers them all.
        const int32_t mana = User().mana;
        const int32_t before = c.owned(*this);
        calls.clear();
        Send("ClickShopItemMsg", c.item);
        EXPECT_EQ(User().mana, mana - c.price);
        EXPECT_EQ(c.owned(*this), before + c.gain);
        EXPECT_TRUE(Called(ShopFrame::View::kRefreshItemPrice));
    }

    // Short of diamonds, and an id the table does not hold: nothing spent or granted.
    User().mana = 9;
    const int32_t drinks = User().recoverSteminaDrink;
    // Item 3 is a real one, but 9 diamonds are one short of its price of 10. Ids 0 and 7 lie just
    // outside the table at either end.
    for (int32_t item : {3, 0, 7}) {
        SCOPED_TRACE(item);
        Send("ClickShopItemMsg", item);
        EXPECT_EQ(User().mana, 9);
        EXPECT_EQ(User().recoverSteminaDrink, drinks);
    }
    EXPECT_FALSE(ui.manaOffers.empty()) << "the shortage offers diamonds for an advert";
}

TEST_F(ShopFramesTest, TheBiggestCashPackPaysTenMoneyPackUnits) {
    Open(*shopFrame);
    User().mana = 300;
    Company().cash = 0;
    // The pack costs 100 diamonds, which takes the balance from 300 to 200.
    Send("ClickMoneyItemMsg", 2);
    EXPECT_EQ(Company().cash, 10 * 100) << "with no routes the unit is 100";
    EXPECT_EQ(User().mana, 200);

    AddRouteConfig(company_test::kRoute).ticketPrice = 60;
    AddLevel(config::ids::kAirplane, 1, 10);
    BuildConfig();
    model::PBRoute& route = AddRoute(company_test::kRoute);
    route.flights.push_back(std::make_unique<model::PBFlight>());
    // The flight has to be active to count. With a ticket price of 60 and a level value of 10 the
    // potential becomes 60 * 10 = 600, which the assertion below pins down.
    route.flights.back()->bActivated = true;
    ASSERT_EQ(Controller().GetRouteIncomePotential(), 600);
    Company().cash = 0;
    Send("ClickMoneyItemMsg", 2);
    // At a potential of 600 the unit is 200 and no longer 100, so the same pack pays 2000. Its
    // price in diamonds stays at 100.
    EXPECT_EQ(Company().cash, 10 * 200);
    EXPECT_EQ(User().mana, 100);

    // A pack outside the table charges nothing.
    for (int32_t index : {-1, 3}) {
        // Cash is not at stake in this loop: the balance alone shows that the index was refused on
        // both sides of the table.
        Send("ClickMoneyItemMsg", index);
        EXPECT_EQ(User().mana, 100);
    }
}

TEST_F(ShopFramesTest, TwoOpeningsAndOnePurchaseChargeAndGrantOnce) {
    Open(*shopFrame);
    // Closing and opening again would double the handlers if an opening registered them without a
    // closing removing them. One purchase would then cost 20 and grant 4 dice.
    Close(*shopFrame);
    Open(*shopFrame);
    User().mana = 100;
    const int32_t dice = Company().remoteDice;
    Send("ClickShopItemMsg", 5);
    EXPECT_EQ(User().mana, 90);
    EXPECT_EQ(Company().remoteDice, dice + 2);
    // Closed, the shop answers nothing.
    Close(*shopFrame);
    Send("ClickShopItemMsg", 5);
    EXPECT_EQ(User().mana, 90);
}

// ---- advert recruiting ---------------------------------------------------------------------

TEST_F(ShopFramesTest, TheEliteOptionWaitsForFiveAdvertsToday) {
    Company().currentLevel = 3;
    Open(*shopFrame);
    // One advert short of the five required, so the toast names 1 as the number still missing.
    User().advTimesToday = 4;
    Send("Try2GetResumeMsg", 2);
    EXPECT_EQ(Adverts(kRecruitAdvert), 0u);
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("shop.elite_needs_adverts"), {1}));

    // The fifth advert of the day meets the condition exactly, and the same message now starts the
    // recruiting advert.
    User().advTimesToday = 5;
    Send("Try2GetResumeMsg", 2);
    EXPECT_EQ(Adverts(kRecruitAdvert), 1u);
    EXPECT_EQ(shopFrame->adRecruitOption, 2);

    // No chance left today for the option (or an option that is none): a toast, no advert.
    User().timeslLeftForAdv2Recruit1 = 0;
    for (int32_t option : {1, 3}) {
        // Option 1 is refused because its count was just set to 0, option 3 because there is no
        // such option. Both end in the same toast.
        SCOPED_TRACE(option);
        Send("Try2GetResumeMsg", option);
        EXPECT_EQ(Adverts(kRecruitAdvert), 1u);
        EXPECT_EQ(ToastText(), Text("shop.out_of_chances"));
    }
}

TEST_F(ShopFramesTest, TheRecruitAdvertsDrawUsesAChanceOnlyForSomeoneNew) {
    Open(*shopFrame);
    // Quality 2 only has kPilot, kPilot2 and kAttendant: a new one costs the chance.
    shopFrame->adRecruitOption = 2;
    // The kind narrows the draw to pilots, so kAttendant cannot come up although the quality fits.
    shopFrame->adRecruitKind = PBViewEmployee::kPilot;
    calls.clear();
    // Stands for an advert watched to its end. The draw and the use of the chance both happen in
    // this call, before the player decides to hire.
    shopFrame->ShopRecruitDone();
    const int32_t drawn = shopFrame->adRecruitCharacterId;
    EXPECT_TRUE(drawn == kPilot || drawn == kPilot2);
    EXPECT_EQ(User().timeslLeftForAdv2Recruit2, 0);
    EXPECT_TRUE(Called(ShopFrame::View::kShowRecruitProgress));
    // The hire.
    Send("HireStaffMsg");
    EXPECT_TRUE(Controller().IsCharacterEmployed(drawn));
    EXPECT_EQ(ToastText(), Text("staff.list.hired"));

    // Everyone of the kind employed: a draw gives someone employed already, keeps the
    // chance, and the hire pays compensation (three books for the elite option).
    Hire(drawn == kPilot ? kPilot2 : kPilot, PBViewEmployee::kPilot);
    // Put back to 1 so that an unchanged count can be told from one that was used.
    User().timeslLeftForAdv2Recruit2 = 1;
    shopFrame->ShopRecruitDone();
    EXPECT_TRUE(Controller().IsCharacterEmployed(shopFrame->adRecruitCharacterId));
    EXPECT_EQ(User().timeslLeftForAdv2Recruit2, 1);
    // Read after the draw and before the hire, so the difference is the compensation alone.
    const int32_t books = Company().trainBook1Count;
    const size_t staff = Company().allEmployees.size();
    Send("HireStaffMsg");
    EXPECT_EQ(Company().trainBook1Count, books + 3);
    // Hiring someone already employed pays in books and must not add a second entry to the staff.
    EXPECT_EQ(Company().allEmployees.size(), staff);
}

TEST_F(ShopFramesTest, ADrawThatFindsNobodyKeepsTheChanceAndShowsNoSearch) {
    Open(*shopFrame);
    // Quality 0 (with its chance of quality 1) has nobody in this configuration.
    shopFrame->adRecruitOption = 0;
    // The only attendant configured has quality 2, so neither quality 0 nor quality 1 has a
    // candidate.
    shopFrame->adRecruitKind = PBViewEmployee::kAttendant;
    calls.clear();
    shopFrame->ShopRecruitDone();
    // An id of 0 stands for nobody drawn.
    EXPECT_EQ(shopFrame->adRecruitCharacterId, 0);
    EXPECT_EQ(User().timeslLeftForAdv2Recruit0, 2);
    EXPECT_FALSE(Called(ShopFrame::View::kShowRecruitProgress));
    ASSERT_EQ(ui.npcLines.size(), 1u);
    EXPECT_EQ(ui.npcLines[0], Text("staff.list.no_candidates"));
    // The advert is not even offered for an option without candidates.
    Send("Try2GetResumeMsg", 0);
    EXPECT_EQ(Adverts(kRecruitAdvert), 0u);
    // The second line shows that the message was answered with the same kind of notice and not
    // silently dropped.
    EXPECT_EQ(ui.npcLines.size(), 2u);
}

// ---- the recruiting offer ------------------------------------------------------------------

TEST_F(ShopFramesTest, TheOfferNeedsLevelThreeItsLoginDayAndAtMostEightElites) {
    // Each refused row breaks one condition and meets the other two. The last row meets all three
    // at their edge: level 3, login day 2 and eight elites.
    struct Case {
        const char* what;
        int32_t level, loginDay, elites;
        bool offered;
    } cases[] = {
        {"level 2", 2, 2, 0, false},
        {"login day 3", 3, 3, 0, false},
        {"nine elites", 3, 2, 9, false},
        {"eight elites", 3, 2, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Staff carries over between the rows, so it is cleared before this row's number of elites
        // is hired.
        Company().allEmployees.clear();
        for (int i = 0; i < c.elites; ++i) Hire(kFirstOtherElite + i, PBViewEmployee::kPilot);
        Company().currentLevel = c.level;
        User().loginDayz = c.loginDay;
        // Reset so that 1001 can only come from the pick below, and so that a refused row shows
        // that nothing was written.
        User().discountChanceId = 0;
        offer->PickOffer();
        EXPECT_EQ(offer->GetCurrentOffer() != nullptr, c.offered);
        EXPECT_EQ(User().discountChanceId, c.offered ? 1001 : 0);
    }
}

TEST_F(ShopFramesTest, AfterTheAdvertTheOfferNeverComesAgain) {
    Company().currentLevel = 3;
    User().loginDayz = 2;
    offer->PickOffer();
    ASSERT_NE(offer->GetCurrentOffer(), nullptr);
    EXPECT_FALSE(User().discountChanceUsed);
    // Kept to show that a later pick does not restart the hour.
    const int64_t appeared = User().discountChanceAppearTick;
    EXPECT_EQ(offer->GetOfferTimeLeft(), 3600);
    // Sixty seconds off the hour leave 3600 - 60 = 3540, which is checked after the second pick.
    Advance(60);
    // Picked again within the hour: the same offer, its hour kept.
    offer->PickOffer();
    EXPECT_EQ(User().discountChanceAppearTick, appeared);
    EXPECT_EQ(offer->GetOfferTimeLeft(), 3540);

    Open(*offer);
    EXPECT_TRUE(Controller().recruitScreenVisited);
    Send("Try2GetMsg");
    EXPECT_EQ(Adverts(kRecruitAdvert), 1u);
    // Opening the screen and starting the advert may have recorded calls of their own. Clearing
    // them makes the progress call below come from the finished advert.
    calls.clear();
    offer->OnRecruitAdvertDone();
    // The offer is spent when the advert ends, before the hire, so leaving without hiring does not
    // bring it back.
    EXPECT_TRUE(User().discountChanceUsed);
    const int32_t drawn = offer->GetRecruitedPersonId();
    // Unlike the shop's draw, the offer does not choose a kind, so pilots and the attendant are
    // all possible.
    EXPECT_TRUE(drawn == kPilot || drawn == kPilot2 || drawn == kAttendant) << drawn;
    EXPECT_TRUE(Called(RecruitFrame::View::kShowRecruitProgress));
    Send("HireStaffMsg");
    EXPECT_TRUE(Controller().IsCharacterEmployed(drawn));
    // The level and the login day still qualify and the hour is not over, so the used flag is what
    // holds the offer back.
    offer->PickOffer();
    EXPECT_EQ(offer->GetCurrentOffer(), nullptr);
}

TEST_F(ShopFramesTest, TheTimeLeftReadsTheMinutesPartOrElseTheSeconds) {
    // The minutes are those within the hour, and the seconds are shown only when that part is 0.
    // 3599 is 59 minutes and 59 seconds and reads 59 minutes, while a full 3600 has a minutes part
    // of 0 and so reads 0 seconds. 59 has no whole minute and reads 59 seconds. A negative time is
    // shown as 0 seconds.
    struct Case {
        int64_t seconds;
        std::string text;
    } cases[] = {
        {3600, "0" + Text("recruit.offer.seconds")},
        {3599, "59" + Text("recruit.offer.minutes")},
        {60, "1" + Text("recruit.offer.minutes")},
        {59, "59" + Text("recruit.offer.seconds")},
        {-5, "0" + Text("recruit.offer.seconds")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(RecruitFrame::TimeLeftText(c.seconds), c.text);
    }
}

}  // namespace
