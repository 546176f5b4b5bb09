/*
 * Keeps one process-wide set of pointers that the model reads and other parts of the game fill in.
 * The interface getters dereference without a check because the setters turn null into a no-op
 * object, while the clock and the user may be null and have to be tested. Access is not
 * synchronised.
 */
#include "model/ModelServices.h"

#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"

namespace model {
namespace {

ISaveSink gNoSaves;
IAirportScene gNoScene;
IModelUi gNoUi;
ICompanyHooks gNoCompanyHooks;

// These initial values are also what Reset assigns, so a new field needs a default that works with
// nothing registered.
struct Registry {
    ISaveSink* saves = &gNoSaves;
    IAirportScene* scene = &gNoScene;
    IModelUi* ui = &gNoUi;
    ICompanyHooks* company = &gNoCompanyHooks;
    const services::GameClock* clock = nullptr;
    PBViewUser* user = nullptr;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

ISaveSink& ModelServices::Saves() { return *Reg().saves; }
IAirportScene& ModelServices::Scene() { return *Reg().scene; }
IModelUi& ModelServices::Ui() { return *Reg().ui; }
ICompanyHooks& ModelServices::Company() { return *Reg().company; }

void ModelServices::SetSaveSink(ISaveSink* sink) { Reg().saves = sink ? sink : &gNoSaves; }
void ModelServices::SetScene(IAirportScene* scene) { Reg().scene = scene ? scene : &gNoScene; }
void ModelServices::SetUi(IModelUi* ui) { Reg().ui = ui ? ui : &gNoUi; }
void ModelServices::SetCompanyHooks(ICompanyHooks* hooks) { Reg().company = hooks ? hooks : &gNoCompanyHooks; }

const services::GameClock* ModelServices::Clock() { return Reg().clock; }
void ModelServices::SetClock(const services::GameClock* clock) { Reg().clock = clock; }

PBViewUser* ModelServices::User() { return Reg().user; }
PBViewCompany* ModelServices::LiveCompany() {
    PBViewUser* user = Reg().user;
    // A user without a company gives null as well, so callers have one case to test.
    return user ? user->myCompany.get() : nullptr;
}
void ModelServices::SetUser(PBViewUser* user) { Reg().user = user; }

void ModelServices::Reset() { Reg() = Registry{}; }

ClockReading ReadClock() {
    ClockReading reading;
    const services::GameClock* clock = Reg().clock;
    // Without a clock the defaults stand: day, month and year are 1 and the other fields 0.
    if (clock == nullptr) return reading;
    reading.hour = clock->Hour();
    reading.minute = clock->Minute();
    reading.day = clock->Day();
    reading.month = clock->Month();
    reading.year = clock->Year();
    reading.dayCount = clock->DayCount();
    reading.nowTicks = clock->GetNow().Ticks();
    return reading;
}

}  // namespace model
