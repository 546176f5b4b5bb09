#pragma once
// A fresh engine and no service hub per test, a wall clock that moves only with the
// frames the test runs, and a configurable game state to drive the machine with.

#include <functional>
#include <memory>
#include <stdexcept>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Engine.h"
#include "services/clock/ClockHooks.h"
#include "services/states/GameState.h"
#include "services/states/StateMachine.h"
#include "support/EngineFixture.h"
#include "ui/common/UIUtil.h"

namespace core_testing {

// A game state that counts its calls. Its entry can wait until `gate` is set, run an
// action, or fail; its Tick can fail.
class ProbeState : public core::GameState {
public:
    explicit ProbeState(int32_t id) : GameState(id) {}

    engine::Task Enter(std::shared_ptr<core::StateParam> param) override {
        ++enters;
        lastParam = param;
        if (onEnter) onEnter(*Machine());
        if (failEnter) throw std::runtime_error("entry broke");
        if (gate) co_await engine::WaitUntil{[this] { return *gate; }};
        ++entered;
    }
    void Exit() override { ++exits; }
    void Tick() override {
        ++ticks;
        if (failTick) throw std::runtime_error("tick broke");
    }

    int enters = 0, entered = 0, exits = 0, ticks = 0;
    bool* gate = nullptr;
    bool failEnter = false, failTick = false;
    std::function<void(core::StateMachine&)> onEnter;
    std::shared_ptr<core::StateParam> lastParam;
};

// Records what the clock hands to the company.
struct ClockCompanyProbe : services::ClockCompany {
    int secondTicks = 0;
    std::vector<int32_t> offline;
    void OnSecondTick(int32_t n) override { secondTicks += n; }
    void OnProductionTick(float) override {}
    void OnRealMinuteTick() override {}
    void OnGameMinuteStep() override {}
    void OnGameHourStep() override {}
    void OnGameDayStep() override {}
    void OnOfflineBenefit(int32_t s) override { offline.push_back(s); }
    int32_t ClockRecordMinutes() const override { return 0; }
    int64_t ClockRecordLocalTicks() const override { return 0; }
    void StoreClockMinute(int32_t, int64_t) override {}
    int32_t GameStartHour() const override { return 0; }
    int64_t OfflineBenefitMark() const override { return 0; }
    void SetOfflineBenefitMark(int64_t) override {}
};

class CoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        now_ = engine::DateTime(2030, 6, 1, 9, 0, 0).Ticks();
        engine::DateTime::SetFixedLocalOffset(0);
        engine::DateTime::SetClockSource([this] { return now_; });
        ui::UIUtil::CloseCommonDialog();
    }
    void TearDown() override {
        core::GameServices::SetStepObserver(nullptr);
        core::GameServices::Shutdown();
        core::GameWorld::SetStateRegistrar(nullptr);
        ui::UIUtil::CloseCommonDialog();
        EngineTest::TearDown();
        engine::DateTime::SetClockSource(nullptr);
        engine::DateTime::SetFixedLocalOffset(std::nullopt);
    }

    // Frames of `dt` seconds; the wall clock moves with them.
    void Frames(int count, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            now_ += static_cast<int64_t>(dt * engine::DateTime::kTicksPerSecond);
            engine::Engine::Instance().Step(dt);
        }
    }
    // Moves the wall clock without running a frame (time away from the game).
    void Away(int64_t seconds) { now_ += seconds * engine::DateTime::kTicksPerSecond; }

    int64_t now_ = 0;
};

}  // namespace core_testing
