// A flight's passengers through the whole game: check-in opens and they come one every
// fourth game minute, walk entrance, check-in (paying for the ticket), security and a
// waiting place, board when boarding starts, and leave when the flight is called off;
// the same with a restart in the middle, after which the saved passengers come back
// where they were and finish.

#include <algorithm>
#include <map>
#include <vector>

#include "config/BalanceTables.h"
#include "config/ConfigDatabase.h"
#include "engine/scene/GameObject.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/passengers/FlightPassengerSpawner.h"
#include "scene/passengers/GameFixture.h"
#include "scene/passengers/Passenger.h"

namespace passenger_test {
namespace {

using Need = model::CharacterNeed;
using Status = model::FlightStatus;

constexpr int kSeatsSold = 8;
constexpr int kFramesPerGameMinute = 30;
// Far from the game clock's hours: the test moves the flight's status itself.
constexpr int kFarTakeOffHour = 23;

class FlightFlowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterNewGame();
        model::PBFlight& flight = FirstFlight();
        flight.takeOffHour = kFarTakeOffHour;
        flight.estimatedSeatSold = kSeatsSold;
        ticketPrice = flight.GetOwnerRoute()->GetTicketPrice();
        ticketsBefore = TicketIncome();
    }

    int64_t TicketIncome() {
        const auto& days = Controller().User().dailyInfos;
        return days.empty() ? 0 : days.front().ticketIncome;
    }
    const std::map<uint32_t, model::PBPassengerInfo>& Records() { return Controller().Passengers().allInfo; }
    int Spawners() {
        int pending = 0;
        for (auto* s : engine::GameObject::Find("Spawner1", true)->GetComponents<scene::FlightPassengerSpawner>())
            pending += s->PendingCount();
        return pending;
    }
    // Every record so far: its finished needs follow the chain in order.
    void ExpectChainsInOrder() {
        for (const auto& [id, record] : Records()) {
            const std::vector<uint16_t> chain = {Need::cn_enterCheckInHall, Need::cn_CheckIn, Need::cn_SecurityCheck,
                                                 Need::cn_Wait4Boarding, Need::cn_Boarding, Need::cn_GetOnPlane};
            for (size_t i = 0; i < record.needsDone.size() && i < chain.size(); ++i)
                EXPECT_EQ(record.needsDone[i], chain[i]) << "passenger " << id << " step " << i;
        }
    }
    bool AllWaiting() {
        if (Records().size() != static_cast<size_t>(kSeatsSold)) return false;
        return std::all_of(Records().begin(), Records().end(), [](const auto& entry) {
            const auto& done = entry.second.needsDone;
            return std::find(done.begin(), done.end(), Need::cn_SecurityCheck) != done.end();
        });
    }
    void SeeCheckInToWaiting() {
        FirstFlight().SetStatus(Status::CheckIn);
        SeeEveryoneWaiting();
    }
    void SeeEveryoneWaiting() {
        ASSERT_TRUE(RunUntil([&] { return AllWaiting(); }, 200 * kFramesPerGameMinute)) << Describe();
        ExpectChainsInOrder();
        EXPECT_EQ(Manager().PassengerCount(), kSeatsSold);
        EXPECT_EQ(TicketIncome() - ticketsBefore, static_cast<int64_t>(kSeatsSold) * ticketPrice);
    }
    void SeeBoardingAndCancel() {
        model::PBFlight& flight = FirstFlight();
        flight.SetStatus(Status::Boarding);
        const int gate = flight.GetOwnerRoute()->GetRouteConfig()->gateNumber;
        EXPECT_NE(Manager().AirplaneAtGate(gate), nullptr);
        ASSERT_TRUE(RunUntil([&] { return flight.passengerOnBoard >= 3; }, 120 * kFramesPerGameMinute)) << Describe();
        const int inAirport = Manager().PassengerCount();
        EXPECT_EQ(flight.passengerOnBoard + inAirport, kSeatsSold);
        flight.SetStatus(Status::Cancelled);
        flight.bActivated = false;  // keeps the clock from scheduling it again
        ASSERT_TRUE(RunUntil([&] { return Manager().PassengerCount() == 0; }, 120 * kFramesPerGameMinute)) << Describe();
        EXPECT_GE(flight.passengerOnBoard, 3);
        EXPECT_LT(flight.passengerOnBoard, kSeatsSold);
        Frames(2);
        EXPECT_TRUE(Records().empty());
        for (engine::Transform* child : engine::GameObject::Find("Passengers", true)->transform().Children())
            EXPECT_FALSE(child->gameObject().ActiveSelf()) << child->gameObject().Name();
    }
    std::string Describe() {
        std::string out = "flight status " + std::to_string(FirstFlight().status) + ", on board " +
                          std::to_string(FirstFlight().passengerOnBoard) + ", pending " + std::to_string(Spawners());
        for (const auto& [id, record] : Records()) {
            out += "\n  " + std::to_string(id) + " need " + std::to_string(record.currentNeed) + " done";
            for (uint16_t n : record.needsDone) out += " " + std::to_string(n);
        }
        return out;
    }

    int64_t ticketPrice = 0;
    int64_t ticketsBefore = 0;
};

TEST_F(FlightFlowTest, AFlightFromCheckInToCancelled) {
    SeeCheckInToWaiting();
    SeeBoardingAndCancel();
}

TEST_F(FlightFlowTest, SavedPassengersComeBackAfterARestartAndFinish) {
    FirstFlight().SetStatus(Status::CheckIn);
    // Everyone has come; some have checked in, some are still on their way.
    auto midway = [&] {
        if (Spawners() > 0 || Records().size() != static_cast<size_t>(kSeatsSold)) return false;
        int checkedIn = 0;
        for (const auto& [id, record] : Records())
            checkedIn += std::count(record.needsDone.begin(), record.needsDone.end(), Need::cn_CheckIn) > 0;
        return checkedIn >= 2 && checkedIn <= kSeatsSold - 2;
    };
    ASSERT_TRUE(RunUntil(midway, 200 * kFramesPerGameMinute)) << Describe();
    Frames(1);  // the frame's passenger save
    std::map<uint32_t, std::vector<uint16_t>> before;
    for (const auto& [id, record] : Records()) before[id] = record.needsDone;

    Restart();
    ASSERT_TRUE(RunUntil([&] { return Manager().PassengerCount() == kSeatsSold; }, 600)) << Describe();
    for (const auto& [id, done] : before) {
        auto it = Records().find(id);
        ASSERT_NE(it, Records().end()) << "passenger " << id;
        EXPECT_TRUE(std::equal(done.begin(), done.end(), it->second.needsDone.begin())) << "passenger " << id;
    }
    // The restored ones are not counted a second time on their flight.
    EXPECT_EQ(FirstFlight().passengerCount, kSeatsSold);
    SeeEveryoneWaiting();
    SeeBoardingAndCancel();
}

}  // namespace
}  // namespace passenger_test
