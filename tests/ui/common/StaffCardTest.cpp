// The staff card: what it shows of a pilot or an attendant, which button groups each
// mode shows for a character employed or not, and the skills' hint that a tap on the
// skill line shows and a tap on the card's background hides.

#include <gtest/gtest.h>

#include <string>

#include "ItemTilesFixture.h"
#include "config/ConfigTextKeys.h"
#include "config/PeopleRecords.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/records/PBViewEmployee.h"
#include "services/util/TextUtil.h"
#include "model/records/PBRoute.h"
#include "ui/common/items/CrewPairPanel.h"
#include "ui/common/items/StaffCard.h"

namespace ui_test {
namespace {

using company_test::kAttendant;
using company_test::kPilot;
using ui::StaffCard;

// Checks what a staff card shows for a person under its two mode flags, plus the hint a crew pair
// panel gives. SetUp writes a pilot with two skills and an attendant with none, builds the
// configuration and makes a card from its template; the tests then call Refresh or ShowPackPreview
// and read the card's widgets. Employment comes from the company's staff, not from the flags, so
// tests change that list between calls. Button groups and the bond and cancel objects are created
// by the tests that need them and assigned to the card.
constexpr const char* kCardTemplate = "item_staff_card";
constexpr int32_t kSkillA = 1;
constexpr int32_t kSkillB = 4;

// Stands for a skill item on the card: counts the hide calls it receives.
class HintCounter : public engine::Behaviour {
public:
    int hidden = 0;
    // Returns true for HideHint to mark it handled and leaves other names to the base class, so
    // its own handling is kept.
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override {
        if (name != "HideHint") return Behaviour::HandleMessage(name, arg);
        ++hidden;
        return true;
    }
};

class StaffCardTest : public ItemTilesTest {
protected:
    void SetUp() override {
        ItemTilesTest::SetUp();
        config::PeopleConfig& pilot = AddPerson(kPilot, model::PBViewEmployee::kPilot);
        pilot.quality = 2;
        pilot.strength = 40;
        pilot.skills = {kSkillA, kSkillB};
        config::PeopleConfig& attendant = AddPerson(kAttendant, model::PBViewEmployee::kAttendant);
        attendant.charm = 25;
        // Id and type get the same number, and level 1 matches the level that Skill() looks up.
        for (int32_t type : {kSkillA, kSkillB}) {
            config::SkillConfig skill;
            skill.id = type;
            skill.type = type;
            skill.level = 1;
            skill.value = 3;
            Conf().skills.push_back(skill);
        }
        BuildConfig();
        card = Make<StaffCard>(kCardTemplate);
        // A fatal failure in SetUp keeps the test body from running, so the tests use card without
        // checking it.
        ASSERT_NE(card, nullptr);
    }
    // Looked up in the shared database at each call. The card is expected to hold this same
    // pointer, so person is compared by address.
    static const config::PeopleConfig* Person(int32_t id) { return config::ConfigDatabase::Shared().GetPerson(id); }
    static const config::SkillConfig* Skill(int32_t type) { return config::ConfigDatabase::Shared().GetSkill(type, 1); }
    StaffCard* card = nullptr;
};

TEST_F(StaffCardTest, ACardShowsTheCharacterAsANewRecruit) {
    const config::PeopleConfig* pilot = Person(kPilot);
    card->Refresh(pilot, true, false);
    EXPECT_EQ(card->lb_name->Text(), Text("people.name." + std::to_string(kPilot)));
    EXPECT_EQ(card->lb_quality->Text(), Text("quality.2"));
    EXPECT_EQ(card->sp_quality->GetColor(), pilot->GetQualityColor());
    EXPECT_EQ(card->sp_avatarBg->GetColor(), pilot->GetQualityColor());
    EXPECT_EQ(card->sp_avatar->SpriteName(), "pilot");  // no portrait of this person: the job's figure
    EXPECT_EQ(card->lb_paramType->Text(), Text("item.staff_card.strength"));
    EXPECT_EQ(card->lb_param->Text(), "40" + Text(config::keys::kStatSuffix));
    EXPECT_EQ(card->lb_skill->Text(), Skill(kSkillA)->GetName() + Text(config::keys::kListSeparator) + Skill(kSkillB)->GetName());
    // Looks for the second skill, so a hint that explained only the first would fail.
    EXPECT_NE(card->lb_skillHint->Text().find(Skill(kSkillB)->GetDescription()), std::string::npos);
    // A new recruit has one star: only index 0 is enabled.
    for (int i = 0; i < StaffCard::kStarCount; ++i) EXPECT_EQ(card->sp_stars[i]->Enabled(), i == 0) << i;

    // The same card is reused, so the pilot's skill line and hint must be replaced, not left over.
    card->Refresh(Person(kAttendant), true, false);
    EXPECT_EQ(card->sp_avatar->SpriteName(), "attendant");
    EXPECT_EQ(card->lb_paramType->Text(), Text("item.staff_card.charm"));
    EXPECT_EQ(card->lb_param->Text(), "25" + Text(config::keys::kStatSuffix));
    EXPECT_EQ(card->lb_skill->Text(), Text("item.staff_card.no_skill"));
    EXPECT_EQ(card->lb_skillHint->Text(), "");

    // The true passed for detail mode must not be stored either: without a person the call changes
    // nothing.
    card->Refresh(nullptr, true, true);  // nothing to show: the card keeps what it had
    EXPECT_EQ(card->person, Person(kAttendant));
    EXPECT_FALSE(card->peopleDetailMode);
}

// The two outputs follow different rules. The duplicate group needs both an employed person and
// the recruit result; the duplicate message needs employment alone, so the last case has the text
// without the group.
TEST_F(StaffCardTest, ButtonGroupsFollowTheModeAndWhetherTheCharacterIsEmployed) {
    engine::GameObject* common = engine::GameObject::Create("Common", &card->gameObject());
    engine::GameObject* duplicated = engine::GameObject::Create("Duplicated", &card->gameObject());
    card->commonBtnGroup = common;
    card->duplicatedBtnGroup = duplicated;
    struct Case {
        const char* name;
        bool employed, recruitResult, peopleDetail;
        bool commonShown, duplicatedShown;
        bool duplicatedText;
    } cases[] = {
        {"recruit result, new", false, true, false, true, false, false},
        {"recruit result, already employed", true, true, false, false, true, true},
        {"people detail, new", false, false, true, false, false, false},
        {"plain, employed: duplicate group left alone, the message still says so", true, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().allEmployees.clear();
        if (c.employed) Hire(kPilot, model::PBViewEmployee::kPilot);
        // Hidden and emptied before each refresh: the plain mode leaves the group as it was, so a
        // state from the second case would show through.
        duplicated->SetActive(false);
        card->lb_duplicated->SetText({});
        card->Refresh(Person(kPilot), c.recruitResult, c.peopleDetail);
        EXPECT_EQ(card->employed, c.employed);
        EXPECT_EQ(common->ActiveSelf(), c.commonShown);
        EXPECT_EQ(duplicated->ActiveSelf(), c.duplicatedShown);
        // No recruit screen open: the cash recruit's compensation (energy) is named.
        const std::string message =
            services::TextUtil::Format(Text("item.staff_card.duplicated"), {Text("item.staff_card.duplicate_energy")});
        EXPECT_EQ(card->lb_duplicated->Text(), c.duplicatedText ? message : "");
    }
}

TEST_F(StaffCardTest, TheSkillLineShowsTheHintAndTheBackgroundHidesEveryHint) {
    auto* skillItem = engine::GameObject::Create("SkillItem", &card->gameObject())->AddComponent<HintCounter>();
    engine::GameObject* hint = card->skillHintGroup.Get();
    ASSERT_NE(hint, nullptr);
    card->ShowSkillHint();  // nobody shown yet: nothing to explain
    EXPECT_FALSE(hint->ActiveSelf());

    card->Refresh(Person(kPilot), true, false);
    Click(*card->skillButton);
    EXPECT_TRUE(hint->ActiveSelf());
    Click(*card->skillButton);
    EXPECT_FALSE(hint->ActiveSelf());
    // Opened again so that the background tap has an open hint to close.
    Click(*card->skillButton);
    Click(*card->bg);
    EXPECT_FALSE(hint->ActiveSelf());
    // Exactly 1: the first refresh and closing by the skill line sent nothing to the skill item;
    // the background tap did.
    EXPECT_EQ(skillItem->hidden, 1);
    card->Refresh(Person(kPilot), true, false);  // a new card starts with the hint closed
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(StaffCardTest, TheCancelButtonNeedsMoreThanThreeRoutesAndTheBondAPartner) {
    engine::GameObject* cancel = engine::GameObject::Create("Cancel", &card->gameObject());
    engine::GameObject* bond = engine::GameObject::Create("Bond", &card->gameObject());
    card->cancelBtnGo = cancel;
    card->bondGroup = bond;
    struct Case {
        int routes;
        bool cancelShown;
    } cases[] = {{3, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.routes);
        Company().allRoutes.clear();
        for (int i = 0; i < c.routes; ++i) AddRoute(company_test::kRoute + i);
        // Turned on first, so a hidden button at 3 routes is the work of Refresh.
        cancel->SetActive(true);
        card->Refresh(Person(kPilot), true, false);
        EXPECT_EQ(cancel->ActiveSelf(), c.cancelShown);
        EXPECT_FALSE(bond->ActiveSelf());  // no partner in the configuration
    }
}

// Starts with the button group hidden: Refresh for a recruit result would show it for someone not
// employed, while the preview must not touch it. The quality label takes both the quality and the
// job name.
TEST_F(StaffCardTest, APackPreviewLeavesTheButtonsAndNamesTheJob) {
    engine::GameObject* common = engine::GameObject::Create("Common", &card->gameObject());
    card->commonBtnGroup = common;
    common->SetActive(false);
    card->ShowPackPreview(Person(kAttendant));
    EXPECT_FALSE(common->ActiveSelf());
    EXPECT_EQ(card->lb_name->Text(), Person(kAttendant)->GetName());
    EXPECT_EQ(card->lb_quality->Text(), services::TextUtil::Format(Text("item.staff_card.preview_quality"),
                                                                  {Person(kAttendant)->GetQualityName(), Person(kAttendant)->GetJobName()}));
    card->ShowPackPreview(nullptr);  // nothing to show: unchanged
    EXPECT_EQ(card->person, Person(kAttendant));
}

// With neither hired only one name is given, the attendant's, so a missing attendant takes
// precedence over a missing pilot. When both are hired the routes are compared: kRoute against
// kRoute2 asks for one route, equal ids make the pair active.
TEST_F(StaffCardTest, TheCrewPairHintSaysWhatThePairStillNeeds) {
    auto* pair = engine::GameObject::Create("Pair", uiRoot)->AddComponent<ui::CrewPairPanel>();
    auto* hint = engine::GameObject::Create("Hint", &pair->gameObject())->AddComponent<engine::Label>();
    pair->lb_hint = hint;
    const std::string separator = Text("item.crew_pair.separator");
    struct Case {
        const char* name;
        bool pilotHired, attendantHired;
        int pilotRoute, attendantRoute;
        std::string hint;
    } cases[] = {
        {"both on one route", true, true, company_test::kRoute, company_test::kRoute, Text("item.crew_pair.active")},
        {"on two routes", true, true, company_test::kRoute, company_test::kRoute2, Text("item.crew_pair.one_route")},
        {"neither hired: the attendant is named", false, false, 0, 0, Text("item.crew_pair.hire") + separator + Person(kAttendant)->GetName()},
        {"the pilot missing", false, true, 0, 0, Text("item.crew_pair.hire") + separator + Person(kPilot)->GetName()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Company().allEmployees.clear();
        // Hire returns a reference to the new employee, so the route id is set on the company's
        // record and not on a copy.
        if (c.pilotHired) Hire(kPilot, model::PBViewEmployee::kPilot).routeId = c.pilotRoute;
        if (c.attendantHired) Hire(kAttendant, model::PBViewEmployee::kAttendant).routeId = c.attendantRoute;
        // One panel serves all cases, so Initialize must rewrite the hint each time.
        pair->Initialize(kPilot, kAttendant);
        EXPECT_EQ(hint->Text(), c.hint);
    }
}

}  // namespace
}  // namespace ui_test
