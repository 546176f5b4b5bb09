/*
 * Builds a company, a frame manager and the shared UI services for each test, then takes them down
 * again so that no global pointer or callback is left aimed at a finished fixture. Tests open a
 * game by its frame id, post messages to it and advance time by hand, as nothing moves between
 * calls to the stepping helpers. The frame and view lookups then let them read the game's state
 * directly.
 */
#pragma once
// The city board's four games, each run by a frame manager of the test's own on a company
// built in code (one route whose income makes the money rewards 200 coins), with the
// board's side stood in for: its route and a count of the times it was told to go on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/FixedIds.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "minigames/board/BoardGamesRegistration.h"
#include "minigames/board/CardGameFrame.h"
#include "minigames/board/EscapeGameFrame.h"
#include "minigames/board/LotteryFrame.h"
#include "minigames/board/PromotionFrame.h"
#include "model/company/CompanyFixture.h"
#include "model/records/PBFlight.h"
#include "net/platform/AdManager.h"
#include "net/platform/PlatformCalls.h"
#include "services/localization/Localization.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/common/CommonUiFixture.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/PlaceholderFrame.h"
#include "ui/framework/frames/UiBuilder.h"

namespace board_testing {

// The test's host, whose advert readiness is the advert manager's.
class AdvertHost : public ui_test::TestHost {
public:
    bool IsAdReady(std::string_view placement) const override { return net::AdManager::Instance().IsAdReady(placement); }
};

class BoardGamesTest : public company_test::CompanyTest {
protected:
    static constexpr int32_t kMoneyUnit = 200;  // the money reward of one unit

    void SetUp() override {
        CompanyTest::SetUp();
        // The configuration entries come before BuildConfig, and the route that uses them is added
        // after it.
        AddRouteConfig(company_test::kRoute).ticketPrice = 240;
        AddLevel(config::ids::kAirplane, 1, 10.0f);
        BuildConfig();
        model::PBRoute& route = AddRoute(company_test::kRoute);
        route.flights.push_back(std::make_unique<model::PBFlight>());
        route.flights.back()->bActivated = true;
        // Guards the tests' arithmetic: if the ticket price, the level or the reward formula
        // changes, setup stops here and not in some later coin count.
        ASSERT_EQ(Controller().MiniGameMoneyReward(1), kMoneyUnit);
        Company().cash = 100000;

        engine::UiRoot::SetScreenSize(1280, 720);
        ui::RegisterCommonUiBehaviours();
        ui::UIUtil::ResetDialogs();
        ASSERT_TRUE(texts.LoadJson());
        services::Localization::SetShared(&texts);
        net::PlatformCalls::InstallAdvertReceiver();
        board::RegisterBoardGames();
        gui = std::make_unique<ui::GuiManager>();
        host.gui = gui.get();
        // Host and company are set before the frames are added, so they are in place for whatever
        // a frame asks of them from its construction on.
        ui::UiServices::SetHost(&host);
        ui::UiServices::SetCompany(&Controller());
        // The callback captures this fixture, which is why TearDown replaces it with an empty one.
        ui::ScreenLinks::SetCityBoardContinuer([this] { ++boardContinued; });
        ui::ScreenLinks::cityBoardRouteType = company_test::kRoute;
        using F = ui::FrameIdTable;
        Add<board::LotteryFrame>(F::Lottery, "frame_lottery");
        Add<board::PromotionFrame>(F::Promotion, "frame_promotion");
        Add<board::EscapeGameFrame>(F::EscapeGame, "frame_escape_game");
        Add<board::CardGameFrame>(F::CardGame, "frame_card_game");
        gui->AddFrame(std::make_unique<ui::PlaceholderFrame>(F::PendingClose));
    }
    void TearDown() override {
        // The frames go first, while the host and company are still registered, and the base
        // fixture goes last because the company belongs to it.
        gui.reset();
        ui::ScreenLinks::SetCityBoardContinuer({});
        ui::ScreenLinks::cityBoardRouteType = 0;
        net::AdManager::ClearRewardSteps();
        engine::platform::Platform::Instance().SetAdvertPresenter({});
        ui::UIUtil::ResetDialogs();
        ui::UiBuilder::ResetFrameClasses();
        ui::UiServices::SetCompany(nullptr);
        ui::UiServices::SetHost(nullptr);
        CompanyTest::TearDown();
    }
    template <typename Frame>
    void Add(int32_t id, const char* viewTemplate) {
        // The template is registered under the same id before the frame is added, so the manager
        // can find the view for it.
        gui->Loader().RegisterTemplate(id, viewTemplate);
        gui->AddFrame(std::make_unique<Frame>(id));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The engine steps before the manager updates, at a fixed sixtieth of a second, so
            // results do not depend on the machine's speed.
            engine::Engine::Instance().Step(1.0f / 60.0f);
            gui->Update();
        }
    }
    // Adding a half rounds to the nearest frame, so a product just below a whole number does not
    // lose one: 0.5 seconds is 30 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Open(int32_t id) {
        gui->OpenFrame(id);
        Step(3);
        // A failed ASSERT leaves only this helper; the calling test carries on unless it checks
        // for a fatal failure itself.
        ASSERT_TRUE(gui->IsFrameOpen(id));
    }
    void Post(std::string_view name, int32_t value = 0) {
        // Posts to the manager found through the UI root and not through the gui member.
        ui::GuiManager::OfUiRoot()->Post(std::make_unique<ui::ValueMessage>(name, value));
        Step(2);
    }
    template <typename Frame>
    Frame* FrameOf(int32_t id) {
        // Null when the frame is missing or of another class, so tests should assert on it before
        // use.
        return dynamic_cast<Frame*>(gui->GetFrame(id));
    }
    template <typename View>
    View* ViewOf(int32_t id) {
        ui::UiFrame* frame = gui->GetFrame(id);
        return frame && frame->Root() ? frame->Root()->GetComponent<View>() : nullptr;
    }
    static std::string TextOf(const engine::Ref<engine::GameObject>& object) {
        auto* label = object.Get() ? object.Get()->GetComponent<engine::Label>() : nullptr;
        // The marker tells a missing object or label apart from a label whose text is empty.
        return label ? std::string(label->Text()) : std::string("<none>");
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() && object.Get()->ActiveInHierarchy();
    }
    std::string Text(std::string_view key) const { return texts.GetText(key); }

    services::Localization texts;
    AdvertHost host;
    std::unique_ptr<ui::GuiManager> gui;
    // Starts at 0 in each test, since GoogleTest builds a new fixture object for every one.
    int boardContinued = 0;
};

}  // namespace board_testing
