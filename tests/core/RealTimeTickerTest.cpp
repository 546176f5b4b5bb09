/*
 * Feeds the ticker chosen real times and checks how many whole seconds it passes on to the company
 * controller. The ticker finds that controller through the hub's world, so a test launches the hub
 * and adds a probe under the company's id. The first call just sets a mark to measure from.
 */
#include "core/RealTimeTicker.h"

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/GameEntry.h"
#include "engine/scene/GameObject.h"
#include "model/company/ControllerRegistry.h"

namespace {

// A company controller as far as the ticker sees it.
class CompanyProbe : public model::ControllerBase, public core_testing::ClockCompanyProbe {
public:
    // Takes the company's controller id, so a lookup by id finds this probe, which is a controller
    // and a clock company in one object.
    CompanyProbe() : ControllerBase(model::ControllerRegistry::kCompanyControllerId) {}
};

// The hub needs a registrar, but the ticker needs no states.
void NoStates(core::StateMachine&) {}

class RealTimeTickerTest : public core_testing::CoreTest {
protected:
    core::RealTimeTicker& Ticker() {
        auto* object = engine::GameObject::Create("Ticker");
        return *object->AddComponent<core::RealTimeTicker>();
    }
};

TEST_F(RealTimeTickerTest, PassesWholeSecondsAndCarriesTheFraction) {
    core::GameWorld::SetStateRegistrar(&NoStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    auto owned = std::make_unique<CompanyProbe>();
    CompanyProbe* company = owned.get();
    core::GameServices::World()->Controllers().AddController(std::move(owned));

    core::RealTimeTicker& ticker = Ticker();
    EXPECT_EQ(ticker.Advance(1.0f), 0);  // sets the mark
    // Only 0.9 s have passed, so the mark stays at 1.0; the next call measures 3.7 - 1.0 = 2.7 and
    // passes on 2.
    EXPECT_EQ(ticker.Advance(1.9f), 0);
    EXPECT_EQ(ticker.Advance(3.7f), 2);  // a gap of 2.7 s
    EXPECT_EQ(company->secondTicks, 2);
    EXPECT_EQ(ticker.Advance(4.0f), 1);  // the 0.7 s carried over
    EXPECT_EQ(company->secondTicks, 3);
}

// The gaps are 2 s each, yet the result stays 0 while there is no hub, and also once there is one
// without a company controller.
TEST_F(RealTimeTickerTest, NothingToTickBeforeTheHubOrWithoutACompany) {
    core::RealTimeTicker& ticker = Ticker();
    EXPECT_EQ(ticker.Advance(1.0f), 0);
    EXPECT_EQ(ticker.Advance(3.0f), 0);  // no hub yet
    core::GameWorld::SetStateRegistrar(&NoStates);
    engine::GameObject::Create("Game")->AddComponent<core::GameEntry>();
    EXPECT_EQ(ticker.Advance(5.0f), 0);  // no controller 10
}

}  // namespace
