/*
 * Keeps the controller's three service pointers in one registry, where a built-in default object
 * stands in for whatever is unset or set to null, so callers can use the returned references
 * without a null test.
 */
#include "model/company/CompanyServices.h"

#include "engine/platform/Platform.h"

namespace model {
namespace {

ICompanyUi gNoUi;
ICompanyGame gHubGame;
ICompanySaves gNoSaves;

struct Registry {
    ICompanyUi* ui = &gNoUi;
    ICompanyGame* game = &gHubGame;
    ICompanySaves* saves = &gNoSaves;
};

// Built at first use, so a registration made during another file's static initialisation already
// finds it.
Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

int32_t ICompanyGame::CurrentStateId() const { return kUnknownState; }

std::string ICompanyGame::AppVersion() const { return engine::platform::Platform::Instance().AppVersion(); }

ICompanyUi& CompanyServices::Ui() { return *Reg().ui; }
ICompanyGame& CompanyServices::Game() { return *Reg().game; }
ICompanySaves& CompanyServices::Saves() { return *Reg().saves; }

void CompanyServices::SetUi(ICompanyUi* ui) { Reg().ui = ui ? ui : &gNoUi; }
void CompanyServices::SetGame(ICompanyGame* game) { Reg().game = game ? game : &gHubGame; }
void CompanyServices::SetSaves(ICompanySaves* saves) { Reg().saves = saves ? saves : &gNoSaves; }

void CompanyServices::Reset() { Reg() = Registry{}; }

}  // namespace model
