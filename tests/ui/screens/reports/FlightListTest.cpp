// The flight list on a company built in code: the switched-on flights of every route by
// take-off hour, a flight switched off after the list was built keeping its row until the
// next opening, a status change refreshing the rows, and an empty list.

#include "ReportsFixture.h"

#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "ui/common/items/FlightBoardRow.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/screens/reports/FlightListFrame.h"
#include "ui/screens/reports/FlightListWrapper.h"

namespace reports_testing {
namespace {

using reports::FlightListFrame;
using reports::FlightListWrapper;

// Opens the flight list on a company with one or two routes and reads the flight codes back in row
// order. Both routes are configured before BuildConfig, and the frame is added after it; the tests
// then put flights straight into the route records and open the list. Which flights get a row is
// settled at the opening by bActivated, while OnStatusChange only refreshes the rows already
// there.
class FlightListTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        AddRouteConfig(company_test::kRoute);
        AddRouteConfig(company_test::kRoute2);
        BuildConfig();
        frame = AddFrame<FlightListFrame, FlightListWrapper>(ui::FrameIdTable::FlightList);
    }
    // The route owns the flight and holds it by pointer, so the returned reference stays good when
    // more flights are added to the route.
    model::PBFlight& AddFlight(model::PBRoute& route, const std::string& name, int32_t hour, bool on) {
        auto flight = std::make_unique<model::PBFlight>();
        flight->routeType = route.type;
        flight->name = name;
        flight->takeOffHour = hour;
        flight->bActivated = on;
        route.flights.push_back(std::move(flight));
        return *route.flights.back();
    }
    void Open() {
        gui->OpenFrame(ui::FrameIdTable::FlightList);
        Step(3);
    }
    void Close() {
        gui->CloseFrame(ui::FrameIdTable::FlightList, true);
        Step(2);
    }
    FlightListWrapper& View() { return *frame->Root()->GetComponent<FlightListWrapper>(); }
    // Rows whose object is gone are skipped, so the result can be shorter than the view's row
    // list. A row's code is the flight's name.
    std::vector<std::string> Codes() {
        std::vector<std::string> codes;
        for (const auto& ref : View().rows)
            if (ui::FlightListRow* row = ref.Get()) codes.push_back(std::string(row->lb_code.Get()->Text()));
        return codes;
    }
    FlightListFrame* frame = nullptr;
};

TEST_F(FlightListTest, SwitchedOnFlightsOfEveryRouteComeByTakeOffHour) {
    model::PBRoute& first = AddRoute(company_test::kRoute);
    model::PBRoute& second = AddRoute(company_test::kRoute2);
    AddFlight(first, "A1", 14, true);
    AddFlight(first, "A2", 6, false);
    AddFlight(second, "B1", 9, true);
    AddFlight(second, "B2", 20, true);
    Open();
    // Hours 9, 14 and 20: B1 of the second route comes before A1 of the first, so the order runs
    // across routes. A2 at 6 would lead the list but is switched off.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"B1", "A1", "B2"}));
}

TEST_F(FlightListTest, AFlightSwitchedOffKeepsItsRowUntilTheNextOpening) {
    model::PBRoute& route = AddRoute(company_test::kRoute);
    model::PBFlight& early = AddFlight(route, "A1", 8, true);
    AddFlight(route, "A2", 10, true);
    Open();
    early.bActivated = false;
    early.passengerOnBoard = 7;
    early.status = model::FlightStatus::TakeOff;
    // Raised by hand once the fields are written, because changing a field tells nobody; the row
    // takes the new passenger count only on this event.
    early.OnStatusChange.Raise();
    Step(2);
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A1", "A2"}));
    // The status change reached the row.
    EXPECT_NE(std::string(View().rows[0].Get()->lb_passengers.Get()->Text()).find('7'), std::string::npos);
    Close();
    // A closed list no longer follows the flight.
    early.status = model::FlightStatus::Idle;
    early.OnStatusChange.Raise();
    Open();
    // The new opening reads bActivated again, and A1 loses its row.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"A2"}));
}

TEST_F(FlightListTest, ACompanyWithoutSwitchedOnFlightsShowsAnEmptyGrid) {
    AddFlight(AddRoute(company_test::kRoute), "A1", 8, false);
    Open();
    EXPECT_TRUE(View().rows.empty());
    // The grid must hold no child objects either, not just an empty list of row references.
    EXPECT_TRUE(View().flightGrid.Get()->transform().Children().empty());
}

}  // namespace
}  // namespace reports_testing
