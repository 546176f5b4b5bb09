// The list items of the staff, recruit and route screens, built from their templates on
// a company made in code: employee faces, moods, stars and the locked silhouette; the
// selection among siblings and the posted pick; the recruit prices; the flight plan
// row's level gate and switch; the flight rows' texts and colours; the crew route line;
// the reviews screen's route panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewEmployee.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/items/CrewRouteItem.h"
#include "ui/common/items/EmployeeListItem.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/common/items/FlightControlItem.h"
#include "ui/common/items/FlightInfoItem.h"
#include "ui/common/items/PriceInfo.h"
#include "ui/common/items/RecruitAvatarItem.h"
#include "ui/common/items/RecruitOptions.h"
#include "ui/common/items/RouteInfoPanel.h"
#include "ui/common/items/SkillItem.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"

namespace {

using company_test::kAttendant;
using company_test::kPilot;
using company_test::kPilot2;
using company_test::kRoute;
using model::PBViewEmployee;

// Builds list items from their templates on a company made in code, drives them through Initialize
// or Init and OnClick, and compares their labels, sprites, colours and posted messages with what
// is expected. SetUp wires texts, GUI manager, host and company into the shared services and
// registers one Listener for each message name. A tapped item posts to the dispatcher; Delivered
// runs the dispatcher's Update and gathers what the listeners wrote down. Toasts, guide clicks and
// dialogues are read from UIUtil and the host instead. TearDown undoes the wiring before the
// members are destroyed.
constexpr const char* kFlightClickMsg = "ClickFlightRowMsg";
constexpr int kSkillType = 7;

// Every message posted under the names the items use, as "name:intValue".
struct Listener {
    std::vector<std::string> seen;
    std::string name;
    void OnMessage(const ui::GuiMessage& message) {
        const ui::GuiDataMessage* data = message.AsData();
        // A message that carries no data is written with a dash, so it can't be mistaken for one
        // with the value 0.
        seen.push_back(name + ":" + (data ? std::to_string(data->intValue) : "-"));
    }
};

class ListItemsTest : public company_test::CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        ui::RegisterCommonUiBehaviours();
        // The toast is state shared through UIUtil, so it is cleared at both ends of a test;
        // ToastText would otherwise see one left by another test.
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        uiRoot = engine::GameObject::Create(std::string(ui::UiServices::kUiRootName));
        uiRoot->AddComponent<engine::UiRoot>();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        // Using data() as a C string relies on these constants being string literals, whose text
        // ends in a null character.
        for (const char* name : {ui::EmployeeListItem::kEmployeeSelectedMsg.data(), ui::CrewRouteItem::kChooseCrewMsg.data(),
                                 ui::FlightControlItem::kEnableFlightMsg.data(), kFlightClickMsg}) {
            // Each listener has its own allocation because the handler keeps its address; stored
            // by value, listeners would move when the vector grows.
            auto& listener = listeners.emplace_back(std::make_unique<Listener>());
            listener->name = name;
            // Handlers are keyed by the hash of the name, so a listener hears just the messages
            // posted under exactly its own name.
            gui->Dispatcher().RegisterHandler(services::TextUtil::HashName(name),
                                              ui::GUIMsgHandler::Bind(listener.get(), &Listener::OnMessage));
        }

        config::RouteConfig& route = AddRouteConfig(kRoute);
        // Slot 0 needs level 1 and slot 1 level 3. The company is put at level 2 below, so the
        // first is open and the second gated.
        route.flightUnlockLevels = {1, 3};
        // The quality decides the background colour that the employee test checks; the other two
        // people keep the default quality.
        AddPerson(kPilot, PBViewEmployee::kPilot).quality = 2;
        AddPerson(kPilot2, PBViewEmployee::kPilot);
        AddPerson(kAttendant, PBViewEmployee::kAttendant);
        config::SkillConfig skill;
        skill.id = 1;
        skill.type = kSkillType;
        // Type 7 exists at level 1 alone, so the skill test can ask for level 2 and get a miss.
        skill.level = 1;
        skill.name = "skill.name.7";
        skill.iconNumber = 3;
        Conf().skills.push_back(skill);
        // The line a new attendant speaks; the recruit test expects it as a dialogue after a hire.
        config::NPCDialog greeting;
        greeting.id = 1;
        greeting.peopleType = PBViewEmployee::kAttendant;
        greeting.contextType = config::NpcContext::Hired;
        greeting.text = "npc.hired.1";
        Conf().allNPCDialog.push_back(greeting);
        // Comes after the last record of the shared set-up. A test that adds foods or routes later
        // has to call it again before the items can look them up.
        BuildConfig();
        AddRoute(kRoute);
        Company().currentLevel = 2;
    }
    void TearDown() override {
        // Dialogs go first, while the host and the GUI manager are still in place.
        ui::UIUtil::ResetDialogs();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        // The host's plain pointer is cleared before the manager it points to is destroyed.
        host.gui = nullptr;
        gui.reset();
        // Drops the faces a test registered. Tests that expect the job figure depend on no
        // portrait art being left over.
        engine::Atlases::Clear();
        CompanyTest::TearDown();
    }

    template <typename T>
    T* Make(std::string_view templateName, engine::GameObject* parent = nullptr) {
        // Falls back to uiRoot as the parent. The result is null when the template can't be built
        // or its top object has no T.
        engine::GameObject* object = engine::Templates::Instantiate(templateName, parent ? parent : uiRoot);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Goes through the message name as a tap does, so a test covers the item's handler for OnClick
    // and not just a method.
    static void Click(engine::Behaviour* item) { item->gameObject().SendMessage("OnClick"); }
    std::vector<std::string> Delivered() {
        // Messages wait in the dispatcher until this call; without it the listeners would have
        // nothing to show.
        gui->Dispatcher().Update();
        std::vector<std::string> all;
        // The result is grouped by listener in the order of registration, and in order of arrival
        // within one listener. The lists are not emptied, so a second call returns the earlier
        // messages again.
        for (const auto& listener : listeners) all.insert(all.end(), listener->seen.begin(), listener->seen.end());
        return all;
    }
    std::string ToastText() {
        ui::ToastView* toast = ui::UIUtil::CurrentToast();
        // No toast and a toast without a label both give an empty string, so a comparison with a
        // real text fails instead of crashing.
        return toast && toast->MessageLabel ? toast->MessageLabel->Text() : std::string();
    }
    static std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }
    model::PBFlight& AddFlight(int hour, int minute) {
        model::PBRoute& route = *Controller().FindRoute(kRoute);
        auto flight = std::make_unique<model::PBFlight>();
        // Ids count on from 500 by the flights already on the route, which keeps them apart from
        // the small slot indexes that flight rows post.
        flight->id = 500 + static_cast<int>(route.flights.size());
        flight->routeType = kRoute;
        flight->name = "AP" + std::to_string(flight->id);
        flight->takeOffHour = hour;
        flight->takeOffMinute = minute;
        route.flights.push_back(std::move(flight));
        // The vector holds pointers, so the reference survives later additions to the route.
        return *route.flights.back();
    }
    // Avatar atlases with the faces of one character, as art for them would provide.
    static void RegisterFaces(int characterId) {
        // One atlas for each face: for character 12001 the sprite avatar_12001_b goes into the
        // atlas whose name ends in _b.
        for (const char* variant : {"_a", "_b", "_c"}) {
            engine::AtlasBuilder builder(std::string(ui::EmployeeListItem::kAvatarAtlasPrefix) + variant, 64);
            // The drawing function is empty because the tests compare sprite and atlas names, not
            // pixels.
            builder.Add("avatar_" + std::to_string(characterId) + variant, 8, 8, [](engine::Image&) {});
            engine::Atlases::Register(builder.Build());
        }
    }

    ui_test::TestHost host;
    services::Localization texts;
    engine::GameObject* uiRoot = nullptr;
    std::unique_ptr<ui::GuiManager> gui;
    // The handlers point at these objects. TearDown resets gui while they are still alive, so no
    // handler is left with a dead listener.
    std::vector<std::unique_ptr<Listener>> listeners;
};

int EnabledStars(const ui::EmployeeListItem& item) {
    int count = 0;
    // An unbound star counts as not shown, so items without the full set of stars can be counted
    // too.
    for (const auto& star : item.sp_stars) count += star && star->Enabled() ? 1 : 0;
    return count;
}

// ---- employee list item ------------------------------------------------------------------

TEST_F(ListItemsTest, AnEmployeeShowsTheFaceOfItsMoodOnlyWhenEmployedAndTheMoodLevelIcon) {
    // Has to come before the items are filled, or they would fall back to the job figure.
    RegisterFaces(kPilot);
    // Moods 8 and 7 stand on either side of a change in both face and icon, while 15 changes the
    // icon alone. The last case has the mood of the tired one but is not employed: the icon still
    // follows the mood, the face does not.
    struct Case {
        const char* name;
        int32_t mood;
        bool employed;
        const char* face;
        const char* moodIcon;
    } cases[] = {
        {"rested", 8, true, "_a", "mood_2"},
        {"weary", 7, true, "_b", "mood_1"},
        {"tired", 1, true, "_c", "mood_0"},
        {"very rested", 15, true, "_a", "mood_3"},
        {"a candidate not employed keeps the cheerful face", 1, false, "_a", "mood_0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case hires the same pilot afresh, so the one from the case before has to go; in the
        // last case it also leaves the candidate unemployed.
        Company().allEmployees.clear();
        PBViewEmployee candidate;
        candidate.characterId = kPilot;
        candidate.level = 3;
        // Both branches are objects of the same type, so shown refers to the hired record itself
        // and the writes below reach the company.
        PBViewEmployee& shown = c.employed ? Hire(kPilot, PBViewEmployee::kPilot) : candidate;
        shown.curMood = c.mood;
        shown.level = 3;
        auto* item = Make<ui::EmployeeListItem>("item_employee");
        ASSERT_NE(item, nullptr);
        item->Initialize(&shown);
        const std::string face = c.face;
        EXPECT_EQ(item->sp_icon->SpriteName(), "avatar_" + std::to_string(kPilot) + face);
        EXPECT_EQ(item->sp_icon->AtlasName(), std::string(ui::EmployeeListItem::kAvatarAtlasPrefix) + face);
        EXPECT_EQ(item->sp_mood->SpriteName(), c.moodIcon);
        EXPECT_EQ(item->lb_name->Text(), Text("people.name." + std::to_string(kPilot)));
        // Level 3 gives three stars, whether the person is employed or not.
        EXPECT_EQ(EnabledStars(*item), 3);
        EXPECT_EQ(item->sp_bg->GetColor(), config::BalanceTables::GetQualityColor(2));
        EXPECT_FALSE(item->locked);
    }
}

TEST_F(ListItemsTest, AnAvatarWithoutArtShowsTheJobFigureAndAnEmptyItemSaysSo) {
    auto* item = Make<ui::EmployeeListItem>("item_employee");
    item->Initialize(&Hire(kAttendant, PBViewEmployee::kAttendant));
    // No faces are registered in this test, so the portrait lookup finds nothing and the figure of
    // the job takes its place.
    EXPECT_EQ(item->sp_icon->AtlasName(), engine::art::kCharacterAtlas);
    EXPECT_EQ(item->sp_icon->SpriteName(), engine::art::kAttendant);
    // The cast selects the overload for an employee, as Initialize can also take a configured
    // person.
    item->Initialize(static_cast<const PBViewEmployee*>(nullptr));
    EXPECT_EQ(item->lb_name->Text(), Text("item.employee.empty_slot"));
}

TEST_F(ListItemsTest, ALockedSilhouetteShowsNoStarsNoMoodAndIgnoresTaps) {
    auto* item = Make<ui::EmployeeListItem>("item_employee");
    // Filling the item from the person's configuration, without an employee record, is what locks
    // it.
    item->Initialize(*config::ConfigDatabase::Shared().GetPerson(kPilot));
    EXPECT_TRUE(item->locked);
    EXPECT_EQ(EnabledStars(*item), 0);
    EXPECT_FALSE(item->sp_mood->Enabled());
    // Opaque black as the tint keeps the outline of the portrait and hides its details.
    EXPECT_EQ(item->sp_icon->GetColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(item->lb_name->Text(), Text("item.employee.unknown_name"));
    Click(item);
    EXPECT_TRUE(Delivered().empty());
    // Shown again as an employee, the portrait and the taps come back.
    item->Initialize(&Hire(kPilot, PBViewEmployee::kPilot));
    // White is the neutral tint, so a reused item must put it back or the portrait would stay
    // black.
    EXPECT_EQ(item->sp_icon->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(item->sp_mood->Enabled());
    Click(item);
    // The value posted is the character id. The earlier tap on the locked item left nothing
    // behind, so the list holds one entry.
    EXPECT_EQ(Delivered(), std::vector<std::string>{"SelectEmployeeMsg:" + std::to_string(kPilot)});
}

// Records the selection calls of every item, in order.
std::vector<std::string> gSelectionCalls;
class RecordingItem : public ui::EmployeeListItem {
public:
    // Neither override calls the base, so a call is written down and no colour changes. The calls
    // go into a global list, which a test has to clear before use.
    void ShowSelected() override { gSelectionCalls.push_back("select " + gameObject().Name()); }
    void ShowUnselected() override { gSelectionCalls.push_back("unselect " + gameObject().Name()); }
};

TEST_F(ListItemsTest, ATapDeselectsEverySiblingThenSelectsItselfPostsThePickAndTellsTheGuide) {
    gSelectionCalls.clear();
    engine::GameObject* grid = engine::GameObject::Create("Grid", uiRoot);
    std::vector<RecordingItem*> items;
    // These items are added in code, without a template, so their labels and sprites are not
    // bound; Initialize and the tap have to work without them.
    for (const char* name : {"Staff0", "Staff1", "Staff2"})
        items.push_back(engine::GameObject::Create(name, grid)->AddComponent<RecordingItem>());
    engine::GameObject::Create("Label", grid);  // a sibling that is not an item
    items[0]->Initialize(&Hire(kPilot, PBViewEmployee::kPilot));
    // An item with no employee can still be tapped, and then posts -1.
    items[1]->Initialize(static_cast<const PBViewEmployee*>(nullptr));
    host.guideActive = true;
    Click(items[1]);
    // The tapped item is deselected along with its siblings and selected last. In the other order
    // it would end up unselected.
    EXPECT_EQ(gSelectionCalls,
              (std::vector<std::string>{"unselect Staff0", "unselect Staff1", "unselect Staff2", "select Staff1"}));
    Click(items[0]);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"SelectEmployeeMsg:-1", "SelectEmployeeMsg:" + std::to_string(kPilot)}));
    // The guide is given the names of the tapped objects, in the order of the taps.
    EXPECT_EQ(host.guideClicks, (std::vector<std::string>{"Staff1", "Staff0"}));
}

TEST_F(ListItemsTest, TheJobLineNamesTheRouteOrSaysIdleAndStarsFollowTheLevel) {
    PBViewEmployee& pilot = Hire(kPilot, PBViewEmployee::kPilot);
    pilot.level = 2;
    auto* item = Make<ui::EmployeeListItem>("item_employee");
    item->Initialize(&pilot);
    // ShowJob writes into lb_name, so it replaces the name that Initialize put there.
    item->ShowJob();
    EXPECT_EQ(item->lb_name->Text(), Text("item.employee.idle"));
    pilot.routeId = kRoute;
    // Changed after Initialize on purpose: the item has to read the current record when it
    // refreshes, so the route appears and the stars go from 2 to 6.
    pilot.level = 6;
    item->ShowJob();
    item->RefreshStars();
    EXPECT_EQ(item->lb_name->Text(), Controller().FindRoute(kRoute)->GetDisplayName());
    EXPECT_EQ(EnabledStars(*item), 6);
}

// ---- crew route item ---------------------------------------------------------------------

TEST_F(ListItemsTest, ACrewItemShowsTheRouteWorkedOnAndHighlightsWhenPicked) {
    PBViewEmployee& idle = Hire(kPilot, PBViewEmployee::kPilot);
    PBViewEmployee& flying = Hire(kPilot2, PBViewEmployee::kPilot);
    flying.routeId = kRoute;
    // The shared parent makes the two items siblings, which is how a tap on one finds the other to
    // deselect it.
    engine::GameObject* grid = engine::GameObject::Create("CrewGrid", uiRoot);
    auto* first = Make<ui::CrewRouteItem>("item_crew_route", grid);
    auto* second = Make<ui::CrewRouteItem>("item_crew_route", grid);
    first->Initialize(&idle);
    second->Initialize(&flying);
    EXPECT_EQ(first->lb_route->Text(), Text("item.crew.no_route"));
    EXPECT_EQ(second->lb_route->Text(), Controller().FindRoute(kRoute)->GetDisplayName());
    EXPECT_EQ(first->sp_selected->GetColor(), ui::CrewRouteItem::kUnselectedColor);

    // Selected by hand first, so that the checks below prove the tap on the other item took the
    // highlight away.
    second->ShowSelected();
    Click(first);
    EXPECT_EQ(first->sp_selected->GetColor(), ui::CrewRouteItem::kSelectedColor);
    EXPECT_EQ(first->lb_name->GetColor(), ui::CrewRouteItem::kSelectedTextColor);
    EXPECT_EQ(second->sp_selected->GetColor(), ui::CrewRouteItem::kUnselectedColor);
    EXPECT_EQ(second->lb_route->GetColor(), ui::CrewRouteItem::kUnselectedTextColor);
    // Delivered covers the other message names too, so this also shows that a crew item does not
    // post SelectEmployeeMsg.
    EXPECT_EQ(Delivered(), std::vector<std::string>{"ChooseCrewMsg:" + std::to_string(kPilot)});
}

TEST_F(ListItemsTest, TheEmptyCrewItemHidesThePersonAndPostsMinusOne) {
    auto* item = Make<ui::CrewRouteItem>("item_crew_route");
    item->Initialize(static_cast<const PBViewEmployee*>(nullptr));
    // Without a person the route, level, portrait and mood are switched off, and the name label
    // alone says that the slot is empty.
    EXPECT_FALSE(item->lb_route->Enabled());
    EXPECT_FALSE(item->lb_level->Enabled());
    EXPECT_FALSE(item->sp_icon->Enabled());
    EXPECT_FALSE(item->sp_mood->Enabled());
    EXPECT_EQ(EnabledStars(*item), 0);
    EXPECT_EQ(item->lb_name->Text(), Text("item.employee.empty_slot"));
    Click(item);
    EXPECT_EQ(Delivered(), std::vector<std::string>{"ChooseCrewMsg:-1"});
}

// ---- skill item and recruit widgets -----------------------------------------------------

TEST_F(ListItemsTest, ASkillShowsItsNameAndIconAndATapTogglesItsHint) {
    auto* item = Make<ui::SkillItem>("item_skill");
    item->Initialize(kSkillType, 2);  // no such level: unchanged
    // A failed lookup leaves the label as the template made it.
    EXPECT_EQ(item->lb_name->Text(), "");
    item->Initialize(kSkillType, 1);
    const config::SkillConfig* skill = config::ConfigDatabase::Shared().GetSkill(kSkillType, 1);
    EXPECT_EQ(item->lb_name->Text(), skill->GetName());
    EXPECT_EQ(item->sp_icon->SpriteName(), skill->GetIconName());
    // The hint text begins with a colour tag, which belongs to the label's text and so to the
    // comparison.
    EXPECT_EQ(item->lb_hint->Text(), std::string(ui::SkillItem::kHintTextColorTag) + skill->GetDescription());
    EXPECT_FALSE(item->hintGroup->ActiveSelf());
    // The hint starts hidden; the first tap opens it and the second closes it again.
    Click(item);
    EXPECT_TRUE(item->hintGroup->ActiveSelf());
    EXPECT_TRUE(item->ts_hint->Enabled());
    Click(item);
    EXPECT_FALSE(item->hintGroup->ActiveSelf());
}

TEST_F(ListItemsTest, TheNormalRecruitPriceFollowsTheCompanyAndTheEliteOneIsInDiamonds) {
    // In the first row 250 - 200 = 50, times 4 employees, makes 200. That row has a single route
    // and still a price, so the rule about 4 routes applies to level 3 but not to level 5.
    struct Case {
        int32_t level;
        int routes;
        int employees;
        int32_t price;
    } cases[] = {
        {5, 1, 4, 200},  // (5 x 50 - 200) x 4
        {3, 3, 3, 0},    // fewer than 4 routes
        {3, 4, 6, 300},  // 6 x 50
    };
    const int kExtraRoutes[] = {20002, 20003, 20004};
    // The extra routes need their configuration built in before AddRoute can use them below.
    for (int id : kExtraRoutes) AddRouteConfig(id);
    BuildConfig();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        Company().currentLevel = c.level;
        // Keeps the route from SetUp and drops those added by the case before. A case with 4
        // routes then adds 20002, 20003 and 20004.
        Company().allRoutes.resize(1);
        for (int i = 1; i < c.routes; ++i) AddRoute(kExtraRoutes[i - 1]);
        Company().allEmployees.clear();
        // A different character id for each hire, so that the employees count as separate people.
        for (int i = 0; i < c.employees; ++i) Hire(kPilot + 10 + i, PBViewEmployee::kPilot);
        auto* option = Make<ui::recruitOptions>("item_recruit_option");
        // The price label is read after a frame has run, as nothing in this test fills it by a
        // direct call.
        StepFrames(1);
        EXPECT_EQ(option->price->lb_count->Text(), std::to_string(c.price));
        EXPECT_EQ(option->price->currencyKind, ui::PriceInfo::kCoins);
    }
    // The company is still as the last case left it, with a coin price of 300; the elite price is
    // 30 in the other currency.
    auto* elite = Make<ui::recruitOptions>("item_recruit_option_elite");
    StepFrames(1);
    EXPECT_EQ(elite->price->lb_count->Text(), "30");
    EXPECT_EQ(elite->price->currencyKind, ui::PriceInfo::kMana);
    EXPECT_EQ(elite->lb_localizations.front()->Text(), Text("item.recruit_option.elite"));
    elite->ShowHint();
    EXPECT_TRUE(elite->hintGroup->ActiveSelf());
    elite->HideHint();
    EXPECT_FALSE(elite->hintGroup->ActiveSelf());
}

// Takes the place of the recruit screen and writes down what an avatar asks of it, in order.
struct RecordingShop : ui::RecruitShop {
    std::vector<std::string> calls;
    void SetSelectedCharacter(int32_t id) override { calls.push_back("select " + std::to_string(id)); }
    void Refresh() override { calls.emplace_back("refresh"); }
};

TEST_F(ListItemsTest, ARecruitAvatarShowsItsPriceHiresOnATapAndThenShowsTheHiredMark) {
    RecordingShop shop;
    auto* item = Make<ui::RecruitAvatarItem>("item_recruit_avatar");
    // Has to be set before Init, which takes the person to show from it.
    item->peopleId = kAttendant;
    item->Init(&shop);
    EXPECT_EQ(item->sp_avatar->SpriteName(), engine::art::kAttendant);  // no portrait art: the job figure
    // The attendant was added without a quality, so the colour is that of quality 0.
    EXPECT_EQ(item->sp_bg->GetColor(), config::BalanceTables::GetQualityColor(0));
    EXPECT_EQ(item->lb_cost->Text(), "150");
    EXPECT_FALSE(item->lb_already->ActiveSelf());
    EXPECT_EQ(item->clickAvatarMsgItem->msgData, kAttendant);

    // One short of the price: the tap still selects the character, but hires nobody and saves
    // nothing.
    User().mana = 149;
    Click(item);
    EXPECT_FALSE(Controller().IsCharacterEmployed(kAttendant));
    EXPECT_EQ(saves.Count("user"), 0);
    // Exactly the price is enough.
    User().mana = 150;
    Click(item);
    EXPECT_TRUE(Controller().IsCharacterEmployed(kAttendant));
    // The first select comes from the tap that could not pay; the second select and the refresh
    // come from the hire.
    EXPECT_EQ(shop.calls, (std::vector<std::string>{"select 12001", "select 12001", "refresh"}));
    EXPECT_GT(saves.Count("user"), 0);
    ASSERT_EQ(host.dialogues.size(), 1u);  // the greeting, spoken by the new attendant
    EXPECT_EQ(host.dialogues[0].npcRoleId, kAttendant);
    EXPECT_EQ(host.dialogues[0].messageText, Text("npc.hired.1"));

    // Filling the avatar again makes it read the employment anew and swap the price for the hired
    // mark.
    item->Init(&shop);
    EXPECT_TRUE(item->lb_already->ActiveSelf());
    EXPECT_FALSE(item->lb_cost->gameObject().ActiveSelf());
    Click(item);
    EXPECT_EQ(ToastText(), Text("item.recruit_avatar.already_hired"));
    // Still the three calls from before, so a tap on a hired person shows the toast without
    // selecting or refreshing.
    EXPECT_EQ(shop.calls.size(), 3u);
}

// ---- flight plan row ---------------------------------------------------------------------

TEST_F(ListItemsTest, AFlightRowShowsItsTimeItsStateAndTheLevelItsSlotNeeds) {
    model::PBFlight& flight = AddFlight(9, 5);
    flight.bActivated = true;
    // Levels needed are {1, 3}: index 0 passes at level 2, index 1 does not, and index 4 lies past
    // the end of the list, which means no requirement rather than a locked slot.
    struct Case {
        const char* name;
        int32_t flightIdx;
        bool gated;
    } cases[] = {
        {"slot open at level 1", 0, false},
        {"slot needs level 3, the company is at 2", 1, true},
        {"slot beyond the level list has no requirement", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* row = Make<ui::FlightControlItem>("item_flight_control");
        // Initialize works the level note out from the index, so the index comes first.
        row->flightIdx = c.flightIdx;
        row->Initialize(&flight);
        std::string expected = flight.GetTimeText();
        // Just the gated row gets the note after its time; the numbers are the level needed, 3,
        // and the company's level, 2.
        if (c.gated)
            expected += std::string(ui::FlightControlItem::kLevelSeparator) +
                        services::TextUtil::Format(Text("item.flight_control.level_needed"), {3, 2});
        EXPECT_EQ(row->lb_text->Text(), expected);
        // -1 stands for no requirement, as for index 4.
        EXPECT_EQ(row->RequiredLevel(), c.flightIdx == 1 ? 3 : c.flightIdx == 0 ? 1 : -1);
        // The active sign follows the flight and not the gate, so the gated row shows it as well.
        EXPECT_TRUE(row->activatedSign->ActiveSelf());
        EXPECT_EQ(row->lb_btn_text->Text(), Text("item.flight_control.active"));
    }
}

TEST_F(ListItemsTest, AGatedSlotOnlyToastsAndTwoTapsPostTwoMessagesAndEndAsBefore) {
    model::PBFlight& flight = AddFlight(14, 30);
    auto* gated = Make<ui::FlightControlItem>("item_flight_control");
    gated->flightIdx = 1;
    gated->Initialize(&flight);
    // A tap on a gated slot ends at the toast: the switch stays off and no message goes out, as
    // the count of two at the end confirms.
    gated->ClickOnEnableBtn();
    EXPECT_EQ(ToastText(), services::TextUtil::Format(Text("item.flight_control.level_too_low"), {3, 2}));
    EXPECT_FALSE(gated->bActivated);

    auto* row = Make<ui::FlightControlItem>("item_flight_control");
    row->flightIdx = 0;
    row->Initialize(&flight);
    host.guideActive = true;
    row->gameObject().FindChild("EnableButton")->SendMessage("OnClick");  // the template's button
    EXPECT_TRUE(row->bActivated);
    EXPECT_TRUE(row->activatedSign->ActiveSelf());
    EXPECT_EQ(row->lb_btn_text->Text(), Text("item.flight_control.active"));
    // The second tap turns the row's own switch back off, so the sign disappears again.
    row->ClickOnEnableBtn();
    EXPECT_FALSE(row->bActivated);
    EXPECT_FALSE(row->activatedSign->ActiveSelf());
    EXPECT_FALSE(flight.bActivated);  // the record is the frame's to change
    // Both taps send the same value, 0, which is the row's index and not the flight's id. The
    // message does not say whether the row went on or off.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"EnableFlightMsg:0", "EnableFlightMsg:0"}));
    // Each tap reports two names to the guide, the row first and then its button. The gated tap is
    // missing because the guide was not active yet.
    EXPECT_EQ(host.guideClicks, (std::vector<std::string>{"FlightControlItem", "EnableButton", "FlightControlItem",
                                                          "EnableButton"}));
}

TEST_F(ListItemsTest, AFlightRowWithoutItsRouteConfigurationStaysAsItWas) {
    model::PBFlight flight;
    // No configuration exists for this route type, so Initialize leaves the label empty and the
    // button has nothing to switch.
    flight.routeType = 29999;
    auto* row = Make<ui::FlightControlItem>("item_flight_control");
    row->Initialize(&flight);
    row->ClickOnEnableBtn();
    EXPECT_EQ(row->lb_text->Text(), "");
    EXPECT_FALSE(row->bActivated);
    EXPECT_TRUE(Delivered().empty());
}

// ---- flight rows -------------------------------------------------------------------------

TEST_F(ListItemsTest, AFlightInfoRowFillsItsLabelsAndPostsTheFlightIdOnlyWithAMessageName) {
    model::PBFlight& flight = AddFlight(7, 45);
    flight.status = model::FlightStatus::Boarding;
    flight.passengerOnBoard = 42;
    auto* row = Make<ui::FlightInfoItem>("item_flight_info");
    Click(row);  // no flight yet
    row->Init(&flight);
    EXPECT_EQ(row->label1->Text(), flight.name);
    // The hour and minute are padded to two digits, so 7 and 45 read as 07:45.
    EXPECT_EQ(row->label2->Text(), Text("item.flight_info.takeoff") + " 07:45");
    EXPECT_EQ(row->label3->Text(), Text("flight.status.3"));
    EXPECT_EQ(row->label4->Text(), Text("item.flight_info.passengers") + " 42");
    Click(row);  // the template leaves the name empty
    // Covers both taps so far: the one before Init, when there was no flight, and the one with a
    // flight but no message name.
    EXPECT_TRUE(Delivered().empty());
    row->clickMsgName = kFlightClickMsg;
    Click(row);
    // The value is the flight's id, here 500 or above, unlike the flight plan row, which sends its
    // index.
    EXPECT_EQ(Delivered(), std::vector<std::string>{std::string(kFlightClickMsg) + ":" + std::to_string(flight.id)});
}

TEST_F(ListItemsTest, BoardRowsAlternateDarkAndLightAndShowPassengersOnlyUnderWay) {
    model::PBFlight& flight = AddFlight(18, 0);
    flight.passengerOnBoard = 96;
    const engine::Color expectedColors[] = {ui::FlightBoardRow::kEvenRowColor, ui::FlightBoardRow::kOddRowColor,
                                            ui::FlightBoardRow::kEvenRowColor};
    // A new row for each index, so the colour comes from the index and not from an earlier Init.
    for (int index = 0; index < 3; ++index) {
        auto* row = Make<ui::FlightBoardRow>("item_flight_board_row");
        row->Init(&flight, index);
        EXPECT_EQ(row->sp_bg->GetColor(), expectedColors[index]) << index;
    }
    // The cases sit on both edges of the range that shows passengers: 3 is just before it, 4 and 8
    // are inside, and 9 is just after.
    struct Case {
        int32_t status;
        bool passengers;
    } cases[] = {{3, false}, {4, true}, {8, true}, {9, false}};
    // One row is reused for the four cases, so status 9 also proves that the passenger text left
    // by status 8 is cleared.
    auto* row = Make<ui::FlightBoardRow>("item_flight_board_row");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        flight.status = c.status;
        row->Init(&flight, 0);
        EXPECT_EQ(row->lb_passengers->Text(), c.passengers ? Text("item.flight_board.passengers") + "96" : "");
        EXPECT_EQ(row->lb_status->Text(), model::PBFlight::GetStatusText(c.status));
    }
    EXPECT_EQ(row->lb_code->Text(), flight.name);
    EXPECT_EQ(row->lb_routeName->Text(), config::ConfigDatabase::Shared().GetRoute(kRoute)->GetName());
    EXPECT_EQ(row->lb_takeoffTime->Text(), Text("item.flight_board.takeoff") + "18:00");
}

// ---- route info panel --------------------------------------------------------------------

TEST_F(ListItemsTest, ARoutePanelShowsEmptySeatsFoodSlotsAndTheirStock) {
    constexpr int kFood = 301;
    constexpr int kOtherFood = 302;
    AddFood(kFood).effect = 4;
    AddFood(kOtherFood).effect = 2;
    // The foods were added after SetUp built the configuration, so it is built again before the
    // panel looks them up.
    BuildConfig();
    model::PBRoute& route = *Controller().FindRoute(kRoute);
    // Three slots: one with a food in stock, one with no food, and one whose food is missing from
    // the storage.
    route.foodIds = {kFood, 0, kOtherFood};
    Company().foodStorage = {{1, kFood, true}};
    auto* panel = Make<ui::RouteInfoPanel>("item_route_info");
    ASSERT_NE(panel, nullptr);
    panel->Initialize(route);

    // No crew: both empty-seat markers, white frames, no stars and no hostess effect.
    EXPECT_TRUE(ui::binding::Shown(panel->sp_noPilot));
    EXPECT_TRUE(ui::binding::Shown(panel->sp_noHostress));
    EXPECT_FALSE(panel->sp_curPilot->Enabled());
    EXPECT_EQ(panel->sp_curHostressBg->GetColor(), (engine::Color{1, 1, 1, 1}));
    // The crew of both kinds is missing, so neither row of stars may show a single one.
    for (const auto& stars : {panel->curPilotStars, panel->curHostressStars})
        for (const auto& star : stars) EXPECT_FALSE(star->Enabled());
    EXPECT_EQ(panel->lb_hostressEffect->Text(), "");

    // A slot with food 0 shows the none text and no icon; stock 1 and 0 take their tags.
    const std::string stock = Text("route_info.stock");
    const std::string end(ui::RouteInfoPanel::kTagEnd);
    EXPECT_TRUE(panel->sp_food[0]->Enabled());
    EXPECT_EQ(panel->lb_food[0]->Text(), Text("route_info.food") + "4");
    EXPECT_EQ(panel->lb_foodCount[0]->Text(), std::string(ui::RouteInfoPanel::kStockTag) + stock + "1" + end);
    EXPECT_FALSE(panel->sp_food[1]->Enabled());
    EXPECT_EQ(panel->lb_foodCount[1]->Text(), Text("route_info.no_food"));
    // The food has no storage entry at all, which counts as a stock of 0 and not as an empty slot.
    EXPECT_EQ(panel->lb_foodCount[2]->Text(), std::string(ui::RouteInfoPanel::kEmptyStockTag) + stock + "0" + end);

    // The storage changes: only slots with a food are rewritten, with the refresh's tag.
    Company().foodStorage = {{3, kOtherFood, true}};
    // Rewrites the stock lines from the company's current storage without a new Initialize.
    panel->RefreshFoodStorage();
    // The first food is now gone from the storage. The zero is wrapped in kRefreshEmptyStockTag
    // here, where Initialize used kEmptyStockTag.
    EXPECT_EQ(panel->lb_foodCount[0]->Text(), std::string(ui::RouteInfoPanel::kRefreshEmptyStockTag) + stock + "0" + end);
    EXPECT_EQ(panel->lb_foodCount[1]->Text(), Text("route_info.no_food"));
    EXPECT_EQ(panel->lb_foodCount[2]->Text(), std::string(ui::RouteInfoPanel::kStockTag) + stock + "3" + end);
}

TEST_F(ListItemsTest, TheRoutePanelsPriceBreakdownGrowsWithItsLongestLineAndATapWhileShownChangesNothing) {
    struct Case {
        std::array<std::string, 4> lines;
        int32_t size;
    };
    // Twelve characters give 108 and eleven give 99, so 9 for each. Nine would give 81, but 90 is
    // expected as the smallest size. The accented line has eleven characters in 22 UTF-8 bytes, so
    // characters are counted, not bytes.
    for (const Case& c : {Case{{"123456789012", "12345678", "123456789", "1234567"}, 108},
                          Case{{"12345", "123456789", "1", ""}, 90}, Case{{"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "", "", ""}, 99}}) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(ui::RouteInfoPanel::DetailSize(c.lines), c.size);
    }

    auto* panel = Make<ui::RouteInfoPanel>("item_route_info");
    ASSERT_NE(panel, nullptr);
    panel->Initialize(*Controller().FindRoute(kRoute));
    EXPECT_FALSE(ui::binding::Shown(panel->priceDetailGroup));
    // The first tap opens the breakdown and fills its lines; it was hidden after Initialize.
    Click(panel);
    ASSERT_TRUE(ui::binding::Shown(panel->priceDetailGroup));
    const std::string base = panel->lb_price[0]->Text();
    EXPECT_EQ(base, services::TextUtil::Format(Text("route_info.detail.base"),
                                               {Controller().FindRoute(kRoute)->GetBaseTicketPrice()}));
    EXPECT_EQ(panel->lb_price[4]->Text(), "");  // no price raise running
    // A marker text: if the next tap filled the lines again, this would be overwritten by the base
    // price.
    panel->lb_price[0]->SetText("changed");
    Click(panel);
    EXPECT_EQ(panel->lb_price[0]->Text(), "changed");
    // Hiding goes by message name, since a second tap leaves the breakdown open.
    panel->gameObject().SendMessage("HidePriceDetail");
    EXPECT_FALSE(ui::binding::Shown(panel->priceDetailGroup));
}

}  // namespace
