// The session replies as the game applies them: login ids and the login's next step,
// the server time with the clock, the advert switch and the parameter tables.

#include <gtest/gtest.h>

#include "engine/base/BuildDate.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "model/company/CompanyFixture.h"
#include "model/company/SessionReplies.h"

namespace company_test {
namespace {

using model::CompanyController;
using model::SessionReplies;

// Stands in for the game's login flow: the queries answer from plain fields that a test sets, and
// each action is only recorded. The five login, scene and mail actions share one list, so
// comparing `steps` checks both which were called and in what order. The defaults describe a
// running login outside the editor.
struct RecordingFlow : model::ISessionFlow {
    int32_t state = 3;
    bool inLogin = true;
    bool editor = false;
    std::string userId;
    std::vector<std::string> steps;
    std::vector<bool> additionalAdvert;

    void StoreUserId(std::string_view id) override { userId = id; }
    int32_t CurrentStateId() const override { return state; }
    bool IsLoginStateCurrent() const override { return inLogin; }
    bool RunsInEditor() const override { return editor; }
    void ContinueLoginWithAccount(std::string_view account) override { steps.push_back("account " + std::string(account)); }
    void ContinuePlatformLogin() override { steps.emplace_back("platform login"); }
    void FinishLogin() override { steps.emplace_back("finish login"); }
    void MarkSceneCatchUp() override { steps.emplace_back("scene catch-up"); }
    void OpenMailFrame() override { steps.emplace_back("mail frame"); }
    // Keeps the whole sequence of values, because the advert test needs the first call as well as
    // the last.
    void SetAdditionalAdvert(bool on) override { additionalAdvert.push_back(on); }
};

class SessionTest : public CompanyTest {
protected:
    void SetUp() override {
        CompanyTest::SetUp();
        BuildConfig();
        // A fixed offset of zero makes local dates equal UTC dates, so the results do not depend
        // on the machine's time zone.
        engine::DateTime::SetFixedLocalOffset(0);
    }
    void TearDown() override {
        // The offset is static state of DateTime and would carry over into later tests if it
        // stayed set.
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
        CompanyTest::TearDown();
    }

    RecordingFlow flow;
    // In order: the user id kept by the flow, the account the editor login continues with, and the
    // character id kept by the controller.
    const model::LoginReplyFields reply{"u-17", "acc-9", "c-42"};
};

TEST_F(SessionTest, ALoginReplyStoresTheIdsAndMovesTheLoginOn) {
    // A value that differs from the reply shows that the id is overwritten, not just filled in
    // when empty.
    Controller().charId = "old";
    CompanyController* company = SessionReplies::OnLogin(registry, flow, reply);
    EXPECT_EQ(company, &Controller());  // the registered controller stays, with its records
    EXPECT_EQ(flow.userId, "u-17");
    EXPECT_EQ(Controller().charId, "c-42");
    EXPECT_EQ(flow.steps, (std::vector<std::string>{"platform login"}));

    // Outside the editor the login goes on through the platform; in the editor it goes on with the
    // account from the reply. The list still holds the first call's step, so only its last entry
    // is compared.
    flow.editor = true;
    SessionReplies::OnLogin(registry, flow, reply);
    EXPECT_EQ(flow.steps.back(), "account acc-9");
}

TEST_F(SessionTest, ALateLoginReplyRegistersAndStoresButContinuesNothing) {
    // With no controllers registered, OnLogin has to create them itself; the checks below find
    // both the company and the auxiliary controller in the registry.
    model::ControllerSetup::RemoveGameControllers(registry);
    flow.inLogin = false;
    flow.state = 5;
    CompanyController* company = SessionReplies::OnLogin(registry, flow, reply);
    // An assertion rather than an expectation, because the pointer is dereferenced below.
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(registry.GetController(model::ControllerRegistry::kCompanyControllerId), company);
    EXPECT_NE(registry.GetController(model::ControllerRegistry::kAuxControllerId), nullptr);
    EXPECT_EQ(company->charId, "c-42");
    EXPECT_EQ(flow.userId, "u-17");
    EXPECT_TRUE(flow.steps.empty());
}

TEST_F(SessionTest, TheMailLoginStoresTheIdsAndOpensTheMail) {
    SessionReplies::OnLoginForMail(registry, flow, reply);
    EXPECT_EQ(flow.userId, "u-17");
    EXPECT_EQ(Controller().charId, "c-42");
    EXPECT_EQ(flow.steps, (std::vector<std::string>{"mail frame"}));
}

TEST_F(SessionTest, TheServerTimeSetsTheClockAndFinishesTheLoginOrCreditsTimeAway) {
    // A day after this build, when a server's clock can be right.
    const engine::DateTime noon = engine::BuildDate().AddTicks(36 * engine::DateTime::kTicksPerHour);
    // The clock starts at `noon`, so this reply is exactly 1000 seconds ahead of it. That
    // difference is both the jump of the clock and the time away that may be credited.
    const int64_t serverSeconds = noon.ToUnixSeconds() + 1000;
    struct Case {
        int32_t state;
        std::vector<std::string> steps;
        bool credited;
    };
    // State 3 finishes the login and then marks the scene catch-up. States 5 and 7 credit the time
    // away without any login step, and state 6 does neither, though its clock is still set.
    const Case cases[] = {
        {3, {"finish login", "scene catch-up"}, false},
        {6, {}, false},
        {5, {}, true},
        {7, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The cases share one clock and one user, so everything is put back each round. Without
        // this, state 7 would start from the clock already moved and the 10 points credited in
        // state 5. The clock is paused so that the later check proves the reply set it running.
        clock.SetTimeBase(noon);
        clock.SetPaused(true);
        User().tickNotGetOfflineBenifit = 0;
        User().accelerationPowerLeft = 0;
        flow.steps.clear();
        flow.state = c.state;

        SessionReplies::OnServerTime(clock, flow, serverSeconds);
        EXPECT_EQ(clock.TimeBase(), noon.AddTicks(1000 * engine::DateTime::kTicksPerSecond));
        EXPECT_FALSE(clock.IsPaused());
        EXPECT_EQ(flow.steps, c.steps);
        // 1000 seconds away refill the acceleration power by 10.
        EXPECT_FLOAT_EQ(User().accelerationPowerLeft, c.credited ? 10.0f : 0.0f);
    }
    // A time beyond the calendar is held within it.
    EXPECT_EQ(SessionReplies::ServerNow(-5), engine::DateTime(1970, 1, 1));
    // Multiplying INT64_MAX seconds into ticks would overflow 64 bits, so the value must be
    // bounded before it is converted.
    EXPECT_EQ(SessionReplies::ServerNow(INT64_MAX).Year(), 9999);
}

// A server time that cannot be true (before this build, after 2100) leaves the clock and
// the player's record alone; the login still finishes and the clock runs again.
TEST_F(SessionTest, AServerTimeBeforeTheBuildOrAfter2100LeavesTheClockAndCreditsNothing) {
    const int64_t day = 24 * 60 * 60;
    // The lower bound leaves room for a server date slightly behind the build: one day earlier is
    // accepted, two days earlier is refused.
    const int64_t built = engine::BuildDate().ToUnixSeconds();
    // The upper bound is inclusive: this second is still accepted and the next one is not.
    const int64_t endOf2100 = engine::DateTime(2100, 12, 31, 23, 59, 59).ToUnixSeconds();
    struct Case {
        const char* what;
        int64_t seconds;
        bool credible;
    };
    const Case cases[] = {
        {"1970", 0, false},
        {"two days before the build", built - 2 * day, false},
        {"the day before the build", built - day, true},
        {"the build day", built, true},
        {"the last second of 2100", endOf2100, true},
        {"the first second of 2101", endOf2100 + 1, false},
        {"the last second of 9999", 253'402'300'799, false},
        {"beyond the calendar", INT64_MAX, false},
    };
    // This start value differs from all the refused times in the table, so finding it unchanged
    // later means the reply was not applied.
    const engine::DateTime before = engine::BuildDate().AddTicks(36 * engine::DateTime::kTicksPerHour);
    for (const Case& c : cases) {
        EXPECT_EQ(SessionReplies::IsCredibleServerTime(c.seconds), c.credible) << c.what;
        // Credible times only go through the predicate here; applying one is covered by the
        // previous test.
        if (c.credible) continue;
        // State 3 would finish a login and state 5 would credit time away, so the pair shows that
        // the first still happens and the second does not.
        for (int32_t state : {3, 5}) {
            SCOPED_TRACE(std::string(c.what) + ", state " + std::to_string(state));
            clock.SetTimeBase(before);
            clock.SetPaused(true);
            User().tickNotGetOfflineBenifit = 0;
            User().accelerationPowerLeft = 0;
            flow.steps.clear();
            flow.state = state;
            // Created anew each round and before the call, so that the message looked for at the
            // end belongs to this reply.
            engine::LogCapture log;

            SessionReplies::OnServerTime(clock, flow, c.seconds);
            EXPECT_EQ(clock.TimeBase(), before);
            EXPECT_FALSE(clock.IsPaused());
            EXPECT_FLOAT_EQ(User().accelerationPowerLeft, 0.0f);
            const std::vector<std::string> loginSteps{"finish login", "scene catch-up"};
            EXPECT_EQ(flow.steps, state == 3 ? loginSteps : std::vector<std::string>());
            EXPECT_TRUE(log.Contains("the clock is kept"));
        }
    }
}

TEST_F(SessionTest, TheAdvertSwitchIsOnOnlyForItsExactText) {
    struct Case {
        std::optional<std::string> text;
        bool on;
    };
    const Case cases[] = {{"on", true}, {"On", false}, {"ON", false}, {"off", false}, {std::nullopt, false}, {"", false}};
    for (const Case& c : cases) {
        flow.additionalAdvert.clear();
        // The last argument is the text that counts as on. The comparison is case-sensitive, and a
        // missing or empty text counts as off.
        SessionReplies::OnAdSwitch(flow, c.text, "on");
        // Calling back() or front() on an empty vector is undefined, so the test stops here if
        // nothing was recorded.
        ASSERT_FALSE(flow.additionalAdvert.empty());
        // For "on" the record begins with false and ends with true; for the other texts it ends
        // with false.
        EXPECT_EQ(flow.additionalAdvert.back(), c.on) << c.text.value_or("(missing)");
        EXPECT_FALSE(flow.additionalAdvert.front());  // switched off first
    }
}

TEST_F(SessionTest, AMissingParameterObjectKeepsTheTableAndAnEmptyOneZeroesIt) {
    const auto& names = CompanyController::ServerParamNames();
    engine::Json params = engine::Json::object();
    // One fraction, one integer and one string go to both tables. The float table reads 1.5, 7 and
    // 0; the integer table takes 7 but gives 0 for 1.5 instead of truncating it to 1.
    params[std::string(names[0])] = 1.5;
    params[std::string(names[1])] = 7;
    params[std::string(names[2])] = "eight";
    ASSERT_TRUE(SessionReplies::OnFloatParams(registry, &params));
    ASSERT_TRUE(SessionReplies::OnIntParams(registry, &params));
    EXPECT_FLOAT_EQ(Controller().FloatParams().at(std::string(names[0])), 1.5f);
    EXPECT_FLOAT_EQ(Controller().FloatParams().at(std::string(names[1])), 7.0f);
    EXPECT_FLOAT_EQ(Controller().FloatParams().at(std::string(names[2])), 0.0f);
    EXPECT_EQ(Controller().IntParams().at(std::string(names[0])), 0);  // not an integer
    EXPECT_EQ(Controller().IntParams().at(std::string(names[1])), 7);

    // A null pointer and a JSON value that is not an object are both refused with false, and the
    // values stored above must survive.
    EXPECT_FALSE(SessionReplies::OnFloatParams(registry, nullptr));
    const engine::Json notAnObject = engine::Json::array();
    EXPECT_FALSE(SessionReplies::OnIntParams(registry, &notAnObject));
    EXPECT_FLOAT_EQ(Controller().FloatParams().at(std::string(names[0])), 1.5f);
    EXPECT_EQ(Controller().IntParams().at(std::string(names[1])), 7);

    const engine::Json empty = engine::Json::object();
    ASSERT_TRUE(SessionReplies::OnFloatParams(registry, &empty));
    // The table keeps an entry for each known name even when the reply has none, so lookups with
    // at() still succeed.
    ASSERT_EQ(Controller().FloatParams().size(), CompanyController::kServerParamCount);
    for (const auto& [name, value] : Controller().FloatParams()) EXPECT_EQ(value, 0.0f) << name;
}

}  // namespace
}  // namespace company_test
