// Saved passengers at the next start of the running game: the start waits until every
// passenger still listed is back in the airport, so a saved passenger the scene cannot
// put back must leave the list (with a log line) and the airport opens with its HUD
// instead of staying behind the loading cover for good.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "model/company/CompanyController.h"
#include "model/company/ControllerRegistry.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "scene/passengers/PassengerNames.h"
#include "services/saves/SaveFiles.h"
#include "support/WholeGame.h"

namespace {

using Need = model::CharacterNeed;

class SavedPassengersFlowTest : public testing_support::WholeGameTest {
protected:
    static model::CompanyController& Controller() {
        return *dynamic_cast<model::CompanyController*>(core::GameServices::World()->Controllers().GetController(
            model::ControllerRegistry::kCompanyControllerId));
    }
};

TEST_F(SavedPassengersFlowTest, ASavedPassengerWithoutACharacterIsDroppedAndTheAirportOpens) {
    BootToTheAirport(false);
    if (HasFatalFailure()) return;
    SkipGuides();
    // A woman checking in for the first flight, in slot 0.
    model::PBPassengerInfo saved;
    saved.id = Controller().Passengers().NextId();
    saved.flightId = Company().allRoutes.front()->flights.front()->id;
    saved.gender = 1;
    saved.currentNeed = Need::cn_CheckIn;
    saved.needsDone = {Need::cn_enterCheckInHall};
    Controller().Passengers().allInfo.emplace(saved.id, saved);
    ASSERT_TRUE(services::SaveFiles::SavePassengers(0));
    ASSERT_TRUE(services::SaveFiles::Flush());
    ShutDownGame();

    // At the next start no woman's look makes a passenger.
    namespace pn = scene::passenger_names;
    for (int i = 1; i <= pn::kFemaleTemplateCount; ++i) {
        std::string name(pn::kFemaleTemplatePrefix);
        name += (i < 10 ? "0" : "") + std::to_string(i);
        engine::Templates::Register(name, engine::Json{{"name", "NoPassenger"}});
    }
    engine::LogCapture log;
    Boot(false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 1800)) << "state " << StateId();
    EXPECT_TRUE(log.Contains("saved passenger " + std::to_string(saved.id) + " dropped"));
    EXPECT_EQ(Controller().Passengers().allInfo.count(saved.id), 0u);
    EXPECT_EQ(Controller().Passengers().CountInAirport(), 0);
}

}  // namespace
