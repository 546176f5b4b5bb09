// The whole game in one process, headless, from the main level: a new game starts by
// itself, and the player (or, unattended, the tutorial) opens the route list and the first
// route, switches its first flight on, fills its crew, and goes back to the airport,
// where the flight's passengers arrive and queue; a player in a window plays on past the
// first take-off. Screens are drawn offscreen and written as PNGs (into
// AIRPORT_SCREENSHOT_DIR when set).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "core/GameServices.h"
#include "core/guides/GuideManager.h"
#include "core/QueuedDialogs.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "model/ModelServices.h"
#include "model/ModelText.h"
#include "model/ModelTextKeys.h"
#include "model/records/PBFlight.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/AirportSceneManager.h"
#include "scene/facilities/Facility.h"
#include "scene/traffic/PeopleSpawner.h"
#include "scene/traffic/Vehicles.h"
#include "engine/base/Files.h"
#include "model/records/PBViewUser.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"
#include "services/saves/SavePaths.h"
#include "support/WholeGame.h"
#include "ui/common/dialogs/DialogueView.h"
#include "ui/common/widgets/MessageFeed.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace {

using ui::FrameIdTable;

constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kTutorialGuide = 51001;
constexpr int32_t kFirstPassengersGuide = 51002;
// A game minute is half a second at normal speed.
constexpr int kFramesPerGameMinute = 30;
// How long a test waits for the first flight to leave: far past the hours its
// passengers need to get through a new airport.
constexpr int kTakeOffWaitGameMinutes = 6 * 60;

class GameFlowTest : public testing_support::WholeGameTest {
protected:
    static model::PBRoute* FirstRoute() { return Company().FindRoute(kFirstRoute); }

    // A tap on a widget of an open frame, as the player's press and release would give,
    // then the frames the screens need to answer.
    void Tap(int32_t frameId, std::string_view name) {
        engine::GameObject* object = InFrame(frameId, name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        engine::UiEventSystem::Click(object);
        Frames(10);
    }

    // The mouse rests on the middle of a widget: true when the hit test finds the widget
    // (or a part of it) there.
    bool AnswersTheMouse(engine::GameObject& object) {
        engine::Widget* widget = AimedWidget(object);
        if (!widget || !object.ActiveInHierarchy()) return false;
        MouseOnto(*widget);
        engine::GameObject* hovered = engine::UiEventSystem::HoveredObject();
        return hovered && (hovered == &object || hovered->transform().IsChildOf(&object.transform()));
    }

    // Each tutorial step done with the mouse on the button it waits for (the guide lets
    // only that one answer), closing the NPC lines on the way, until no guide runs.
    void FollowTheGuidesWithTheMouse() {
        for (int guard = 0; guard < 30 && Guides().IsGuiding(); ++guard) {
            const int step = Guides().CurrentStepIndex();
            if (Guides().CurrentStep()->passType == core::GuideKinds::kFixedAnchor) {
                ReadTheGuideLinesWithTheMouse();
                if (HasFatalFailure()) return;
                continue;
            }
            engine::Transform* target = nullptr;
            ASSERT_TRUE(FramesUntil([&] {
                target = Guides().CurrentStep() ? Guides().CurrentStep()->FindTarget() : nullptr;
                return target && target->gameObject().ActiveInHierarchy();
            }, 10 * 60)) << "step " << step + 1 << " has no target to click: " << Guides().CurrentStep()->nameTarget1;
            if (Gui().IsFrameOpen(FrameIdTable::Dialogue)) ReadTheNpcBoxWithTheMouse();
            MouseClick(target->gameObject());
            ASSERT_TRUE(FramesUntil([&] { return !Guides().IsGuiding() || Guides().CurrentStepIndex() != step; }, 120))
                << "the click on " << target->gameObject().Name() << " did not end step " << step + 1;
        }
    }

    // The NPC box is read a click at a time (the first click on a line being typed shows
    // it whole) until it closes.
    void ReadTheNpcBoxWithTheMouse() {
        for (int clicks = 0; clicks < 20 && Gui().IsFrameOpen(FrameIdTable::Dialogue); ++clicks) {
            engine::GameObject* box = InFrame(FrameIdTable::Dialogue, "Box");
            ASSERT_NE(box, nullptr);
            MouseClick(*box);
            Frames(20);
        }
        ASSERT_FALSE(Gui().IsFrameOpen(FrameIdTable::Dialogue)) << "the NPC box did not close";
        ++npcBoxesRead_;
    }

    // The game time in minutes since the game began.
    static int GameMinutes() {
        const services::GameClock& clock = core::GameServices::Timer();
        return (clock.DayCount() * 24 + clock.Hour()) * 60 + clock.Minute();
    }

    // A game minute as a player in a window plays it: an open NPC line is closed with the
    // mouse, a guide step that asks for a click gets it on its target, and otherwise the
    // game runs.
    void PlayAGameMinute() {
        if (Gui().IsFrameOpen(FrameIdTable::Dialogue)) {
            if (engine::GameObject* box = InFrame(FrameIdTable::Dialogue, "Box"); box && box->ActiveInHierarchy()) {
                if (linesClosed_++ == 0) Screenshot("flow_window_first_line");
                ReadTheNpcBoxWithTheMouse();
                return;
            }
        }
        const core::GuideStep* step = Guides().CurrentStep();
        const bool asksForAClick = step && step->passType != core::GuideKinds::kWatchOnly &&
                                   step->passType != core::GuideKinds::kBlockAll && !step->nameTarget1.empty();
        engine::Transform* target = asksForAClick ? step->FindTarget() : nullptr;
        if (target && target->gameObject().ActiveInHierarchy()) {
            MouseClick(target->gameObject());
            return;
        }
        Frames(kFramesPerGameMinute);
    }

    // Passengers standing in a queue place of any facility.
    static int QueuedPassengers() {
        scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
        if (!manager) return 0;
        int queued = 0;
        for (int c = static_cast<int>(scene::FacilityCategory::entranceGate); c <= static_cast<int>(scene::FacilityCategory::exit); ++c)
            for (const auto& facility : manager->FacilitiesOf(static_cast<scene::FacilityCategory>(c)))
                if (facility)
                    for (const scene::FacilityQueueSlot& slot : facility->queueSlots) queued += slot.occupant.Get() != nullptr;
        return queued;
    }

    static const std::vector<engine::Ref<scene::CarMover>>& LiveCars() {
        static const std::vector<engine::Ref<scene::CarMover>> none;
        scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
        return manager ? manager->Cars() : none;
    }

    int linesClosed_ = 0;
    int npcBoxesRead_ = 0;
};

// The player's way: from the HUD to the route list and the first route, a flight added
// switched on, a pilot and an attendant recruited into its crew, and back to the
// airport, where the flight's passengers arrive at check-in and queue.
TEST_F(GameFlowTest, APlayerRunsTheFirstRouteFromTheHudAndItsPassengersArrive) {
    BootToTheAirport(false);
    // A player who skips the tutorial: its steps pass without being done.
    for (int guard = 0; guard < 30 && Guides().IsGuiding(); ++guard) Guides().AdvanceGuide();
    ASSERT_FALSE(Guides().IsGuiding());
    Frames(5);
    model::PBRoute* route = FirstRoute();
    ASSERT_NE(route, nullptr);

    Tap(FrameIdTable::MainHud, "Fold");
    Tap(FrameIdTable::MainHud, "Routes");
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::RouteList));
    Screenshot("flow_route_list");
    Tap(FrameIdTable::RouteList, "RouteRow1");
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::RouteDetail));

    // An opened route comes with all its flights, switched off: the add-flight button
    // stays hidden and the flight plan switches the first one on.
    ASSERT_EQ(route->flights.size(), 5u);
    EXPECT_FALSE(route->flights[0]->bActivated);
    EXPECT_FALSE(InFrame(FrameIdTable::RouteDetail, "AddFlight")->ActiveInHierarchy());
    Tap(FrameIdTable::RouteDetail, "AdjustFlights");
    Tap(FrameIdTable::RouteDetail, "EnableButton");
    Tap(FrameIdTable::RouteDetail, "ConfirmFlights");
    EXPECT_TRUE(route->flights[0]->bActivated);

    // Nobody flies it yet: the screen opened on the pilots; recruit one (free while the
    // company has few routes), wait for the search and hire the candidate.
    Tap(FrameIdTable::RouteDetail, "Recruit");
    Frames(4 * 60);
    Tap(FrameIdTable::RouteDetail, "Hire");
    ASSERT_NE(route->pilot, nullptr);
    // The new pilot greets the player in the NPC box; the greeting is read to its end.
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::Dialogue));
    ReadTheNpcBoxWithTheMouse();
    Tap(FrameIdTable::RouteDetail, "Child4");
    Tap(FrameIdTable::RouteDetail, "Recruit");
    Frames(4 * 60);
    Tap(FrameIdTable::RouteDetail, "Hire");
    ASSERT_NE(route->hostress, nullptr);
    ReadTheNpcBoxWithTheMouse();
    EXPECT_EQ(route->pilot->routeId, kFirstRoute);
    EXPECT_EQ(route->hostress->routeId, kFirstRoute);
    Screenshot("flow_route_detail");

    // Closing the detail goes back to the list, and the list's back button to the airport.
    Tap(FrameIdTable::RouteDetail, "CloseDetail");
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::RouteDetail));
    EXPECT_TRUE(Gui().IsFrameOpen(FrameIdTable::RouteList));
    Tap(FrameIdTable::RouteList, "BackButton");
    EXPECT_FALSE(Gui().IsFrameOpen(FrameIdTable::RouteList));
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));

    // Check-in is open three hours before take-off: the passengers come a game minute
    // apart and queue.
    ASSERT_TRUE(FramesUntil([] { return QueuedPassengers() >= 3; }, 60 * 60)) << QueuedPassengers();
    EXPECT_EQ(route->flights[0]->status, model::FlightStatus::CheckIn);
    Screenshot("flow_busy_airport");

    // The forecourt lives: cars drive along the road and people stand about. Check-in
    // runs before dawn, so every car drives with its light on.
    ASSERT_TRUE(FramesUntil([] { return !LiveCars().empty(); }, 10 * 60));
    engine::GameObject* people = engine::GameObject::Find(scene::PeopleSpawner::kParentName);
    ASSERT_NE(people, nullptr);
    EXPECT_FALSE(people->transform().Children().empty());
    const int hour = core::GameServices::Timer().Hour();
    ASSERT_TRUE(hour < 7 || hour > 17) << "check-in at " << hour;
    for (const auto& car : LiveCars()) {
        ASSERT_TRUE(car);
        ASSERT_TRUE(car->lightGo);
        EXPECT_TRUE(car->lightGo->ActiveSelf());
    }

    // At five the crewed flight boards and takes off with its passengers. It waits for
    // those still in the airport: a new airport's one desk of each kind serves a full
    // flight one passenger at a time, so the last of them boards after five.
    model::PBFlight& flight = *route->flights[0];
    auto inAirport = [&] {
        scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
        return manager ? manager->CountFlightPassengers(flight) : -1;
    };
    ASSERT_TRUE(FramesUntil([&] { return flight.status >= model::FlightStatus::Outbound; },
                            kTakeOffWaitGameMinutes * kFramesPerGameMinute))
        << "the flight did not leave: status " << flight.status << ", on board " << flight.passengerOnBoard << " of "
        << flight.estimatedSeatSold << ", in the airport " << inAirport() << ", queued " << QueuedPassengers()
        << ", clock " << core::GameServices::Timer().Hour() << ":" << core::GameServices::Timer().Minute();
    EXPECT_NE(flight.status, model::FlightStatus::Cancelled);
    EXPECT_GT(flight.passengerOnBoard, 0);
    EXPECT_LE(flight.passengerOnBoard, flight.estimatedSeatSold);

    // The take-off is news on the HUD's ticker.
    ui::MessageFeed* feed = ui::MessageFeed::Instance();
    ASSERT_NE(feed, nullptr);
    const std::string departed =
        model::ModelText::Localized(model::textkeys::kFlightDepartedMsg).RouteName(*route).Text(flight.name).Build();
    EXPECT_TRUE(std::any_of(feed->msgList.begin(), feed->msgList.end(),
                            [&](const engine::Ref<ui::FeedMessage>& m) { return m && m->Text() == departed; }))
        << departed;
}

// A new player in a window: each tutorial step is done with the mouse on the button it
// waits for (the guide lets only that one answer), closing the new staff's greetings on
// the way, until the first flight is on, crewed, and its passengers queue.
TEST_F(GameFlowTest, ANewPlayerFollowsTheTutorialWithTheMouse) {
    BootToTheAirport(false);
    FollowTheGuidesWithTheMouse();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(guideLinesRead, 0) << "the welcome was read on the overlay, not passed";
    EXPECT_GE(npcBoxesRead_, 2) << "the new pilot and attendant greet the player in the NPC box";
    EXPECT_TRUE(Guides().IsGuideDone(kTutorialGuide));
    EXPECT_TRUE(model::ModelServices::User()->NBGStatusDic.at(kTutorialGuide));
    // Saved in slot 0, and the game runs again.
    ASSERT_TRUE(services::SaveFiles::Flush());
    const auto saved = services::DecodeUser(
        engine::Files::ReadBytes(services::SavePaths::UserFile(0)).value_or(std::vector<uint8_t>{}));
    ASSERT_EQ(saved.status, services::DecodeStatus::Decoded);
    EXPECT_TRUE(saved.record->NBGStatusDic.contains(kTutorialGuide) && saved.record->NBGStatusDic.at(kTutorialGuide));
    EXPECT_FALSE(core::GameServices::Timer().IsPaused());
    model::PBRoute* route = FirstRoute();
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->flights[0]->bActivated);
    EXPECT_NE(route->pilot, nullptr);
    EXPECT_NE(route->hostress, nullptr);
    ASSERT_TRUE(FramesUntil([] { return AtAirport() && QueuedPassengers() >= 3; }, 60 * 60)) << QueuedPassengers();
}

// A new player in a window, with no unattended rule to pass a step and only the mouse:
// the tutorial by its buttons, then the game runs on its own while the player closes
// each NPC line and clicks what a guide step points at. The first flight takes off, and
// two game hours later the clock still runs: no guide step holds it, none waits for
// something that never comes, and the HUD answers the mouse again once the camera has
// stopped following the first passenger.
TEST_F(GameFlowTest, AWindowGameRunsOnPastTheFirstTakeOffWithTheClockGoing) {
    BootToTheAirport(false);
    ASSERT_FALSE(core::QueuedDialogs::Unattended());
    FollowTheGuidesWithTheMouse();
    ASSERT_FALSE(HasFatalFailure());
    model::PBRoute* route = FirstRoute();
    ASSERT_NE(route, nullptr);
    model::PBFlight& flight = *route->flights[0];

    // A guide step may last as long as a player needs to do what it asks, or the game
    // needs to show what it watches, not for good.
    constexpr int kLongestStepMinutes = 90;
    int32_t heldGuide = 0;
    int heldStep = -1;
    int heldFor = 0;  // minutes played
    auto checkNoStepIsStuck = [&] {
        const int32_t guide = Guides().IsGuiding() ? Guides().CurrentGuideId() : 0;
        const int step = Guides().CurrentStepIndex();
        if (guide != heldGuide || step != heldStep) {
            heldGuide = guide;
            heldStep = step;
            heldFor = 0;
        }
        return guide == 0 || ++heldFor <= kLongestStepMinutes;
    };
    auto describe = [&] {
        return "guide " + std::to_string(heldGuide) + " step " + std::to_string(heldStep + 1) + ", clock " +
               std::to_string(core::GameServices::Timer().Hour()) + ":" + std::to_string(core::GameServices::Timer().Minute()) +
               (core::GameServices::Timer().IsPaused() ? " (paused)" : "") + ", flight status " +
               std::to_string(flight.status);
    };

    for (int minute = 0; minute < kTakeOffWaitGameMinutes && flight.status < model::FlightStatus::Outbound; ++minute) {
        PlayAGameMinute();
        ASSERT_TRUE(checkNoStepIsStuck()) << "a guide step holds the game: " << describe();
    }
    ASSERT_GE(flight.status, model::FlightStatus::Outbound) << "the first flight did not leave: " << describe();
    // The camera followed the first passenger to its seat, where it told the player
    // something; the line is closed, which is what the first passengers' guide is for,
    // and the HUD answers the mouse again.
    EXPECT_GE(linesClosed_, 1);
    EXPECT_TRUE(Guides().IsGuideDone(kFirstPassengersGuide)) << describe();
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));
    ASSERT_TRUE(AnswersTheMouse(*InFrame(FrameIdTable::MainHud, "Fold")));

    // The player looks at the route list and comes back while the flight is in the air:
    // the HUD, shown again, checks which guide the first take-off calls for.
    ASSERT_NE(flight.status, model::FlightStatus::Cancelled);
    MouseClick(*InFrame(FrameIdTable::MainHud, "Fold"));
    MouseClick(*InFrame(FrameIdTable::MainHud, "Routes"));
    ASSERT_TRUE(Gui().IsFrameOpen(FrameIdTable::RouteList));
    MouseClick(*InFrame(FrameIdTable::RouteList, "BackButton"));
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));

    // Into the second game hour after the take-off, with the clock running all along.
    const int takeOff = GameMinutes();
    for (int minute = 0; minute < 3 * 60 && GameMinutes() - takeOff < 2 * 60; ++minute) {
        PlayAGameMinute();
        ASSERT_TRUE(checkNoStepIsStuck()) << "a guide step holds the game: " << describe();
    }
    EXPECT_GE(GameMinutes() - takeOff, 2 * 60) << describe();
    EXPECT_FALSE(core::GameServices::Timer().IsPaused()) << describe();
    EXPECT_TRUE(Guides().IsGuideDone(kFirstPassengersGuide)) << describe();
    EXPECT_FALSE(Guides().IsGuiding()) << describe();
    Screenshot("flow_window_after_take_off");
}

// No player: the tutorial does its own steps, and a new game's first flight then fills
// the airport with queues, as `airport --headless` shows.
TEST_F(GameFlowTest, UnattendedTheTutorialSwitchesTheFirstFlightOnAndPassengersQueue) {
    BootToTheAirport(true);
    ASSERT_TRUE(FramesUntil([] { return Guides().IsGuideDone(kTutorialGuide); }, 60 * 60));
    model::PBRoute* route = FirstRoute();
    ASSERT_NE(route, nullptr);
    EXPECT_TRUE(route->flights[0]->bActivated);
    EXPECT_FALSE(route->flights[1]->bActivated);
    EXPECT_NE(route->pilot, nullptr);
    EXPECT_NE(route->hostress, nullptr);
    ASSERT_TRUE(FramesUntil([] { return AtAirport(); }, 120));
    ASSERT_TRUE(FramesUntil([] { return QueuedPassengers() >= 3; }, 60 * 60))
        << QueuedPassengers() << " status " << route->flights[0]->status << " passengers "
        << (scene::AirportSceneManager::Instance() ? scene::AirportSceneManager::Instance()->PassengerCount() : -1)
        << " clock " << core::GameServices::Timer().Hour() << ":" << core::GameServices::Timer().Minute()
        << " paused " << core::GameServices::Timer().IsPaused();
    Screenshot("flow_tutorial_busy_airport");
}

}  // namespace
