#pragma once
// What the game does with the server's session replies once they came back with code
// 200: the two login replies (user id and character id), the server time (the game
// clock follows it and the login finishes, or the time away is credited), the advert
// switch and the two parameter tables. The server client reads each reply and calls the
// matching operation here; the login state, the scene state, the advert manager and the
// mail frame are reached through ISessionFlow, so these rules run and are tested without
// any of them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"

namespace services {
class GameClock;
}

namespace model {

class CompanyController;
class ControllerRegistry;

// The fields of a login reply.
struct LoginReplyFields {
    std::string userId;
    std::string accountId;
    std::string charId;
};

// The parts of the game the session replies move on.
class ISessionFlow {
public:
    virtual ~ISessionFlow() = default;
    // The server client keeps the user id for every later request.
    virtual void StoreUserId(std::string_view /*userId*/) {}
    virtual int32_t CurrentStateId() const { return -1; }
    // The state machine's current state is the login state.
    virtual bool IsLoginStateCurrent() const { return false; }
    // The game runs inside the development editor (the login then goes on with the
    // account id of the reply instead of the platform login).
    virtual bool RunsInEditor() const { return false; }
    // The login state's next steps: with the account id, or through the platform login.
    virtual void ContinueLoginWithAccount(std::string_view /*accountId*/) {}
    virtual void ContinuePlatformLogin() {}
    // The registered login state finishes the whole login process.
    virtual void FinishLogin() {}
    // The registered scene state hands the clock's time to the company controller on its
    // next entry.
    virtual void MarkSceneCatchUp() {}
    virtual void OpenMailFrame() {}
    // The advert manager's additional advert.
    virtual void SetAdditionalAdvert(bool /*on*/) {}
};

class SessionReplies {
public:
    // Registers the game controllers (an existing company controller stays), stores the
    // ids, and moves the login on when the login state is current; a reply that arrives
    // after the login state was left only logs. Returns the company controller.
    static CompanyController* OnLogin(ControllerRegistry& registry, ISessionFlow& flow, const LoginReplyFields& reply);
    // The mail login: the ids (no registration, the login state untouched), then the
    // mail frame.
    static void OnLoginForMail(ControllerRegistry& registry, ISessionFlow& flow, const LoginReplyFields& reply);

    // The local date-time of a server time (whole seconds since 1970-01-01 00:00 UTC),
    // kept within the years 1970 to 9999.
    static engine::DateTime ServerNow(int64_t unixSeconds);
    // A server time that can be true: from the day before this build was made (a build
    // just after midnight east of UTC) to the end of the year 2100. A reply is trusted
    // for nothing else: a time of the year 9999 would credit millennia of time away.
    static bool IsCredibleServerTime(int64_t unixSeconds);
    // The clock takes the server's time; in the login state the login finishes and the
    // scene catches up on entry, in the airport scene or the world map the time between
    // the old and the new time is credited as time away; the clock runs again in every
    // case. A time that is not credible is logged and leaves the clock as it was (and
    // credits nothing); the login still finishes and the clock still runs.
    static void OnServerTime(services::GameClock& clock, ISessionFlow& flow, int64_t unixSeconds);

    // The additional advert is on only for exactly the switch text (letter case counts);
    // any other or a missing text turns it off.
    static void OnAdSwitch(ISessionFlow& flow, const std::optional<std::string>& switchText, std::string_view onText);

    // The parameter tables of the company controller (see ReplaceFloatParams); false
    // without a company controller or without the parameter object.
    static bool OnFloatParams(ControllerRegistry& registry, const engine::Json* params);
    static bool OnIntParams(ControllerRegistry& registry, const engine::Json* params);
};

}  // namespace model
