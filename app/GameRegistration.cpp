#include "app/GameRegistration.h"

#include <string>

#include "core/GameEntry.h"
#include "core/GameHooks.h"
#include "core/GameServices.h"
#include "core/GameSide.h"
#include "core/GameWorld.h"
#include "core/OnlineServicesStarter.h"
#include "core/QueuedDialogs.h"
#include "core/RealTimeTicker.h"
#include "core/guides/GuideClickReporter.h"
#include "core/states/LoginState.h"
#include "core/states/SceneState.h"
#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "minigames/training/TrainingRegistration.h"
#include "net/WebApiRequests.h"
#include "net/login/RealNameFrame.h"
#include "net/platform/AdManager.h"
#include "net/replies/EventReplies.h"
#include "net/replies/MailReplies.h"
#include "net/replies/ReplyScreens.h"
#include "net/replies/SaveReplies.h"
#include "net/session/CompanySessionReplies.h"
#include "minigames/board/BoardGamesRegistration.h"
#include "services/clock/GameClock.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/dialogs/DialogueFrame.h"
#include "core/states/TextureRectCover.h"
#include "ui/common/dialogs/InfoPopupFrame.h"
#include "ui/common/dialogs/MessageBox.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/FrameworkBehaviours.h"
#include "ui/screens/city/CityRegistration.h"
#include "ui/screens/events/EventsRegistration.h"
#include "ui/screens/facility/FacilityRegistration.h"
#include "ui/screens/hud/HudRegistration.h"
#include "ui/screens/hud/MainHudFrame.h"
#include "ui/screens/kitchen/KitchenRegistration.h"
#include "ui/screens/mail/MailRegistration.h"
#include "ui/screens/reports/ReportsRegistration.h"
#include "ui/screens/routes/RouteDetailFrame.h"
#include "ui/screens/routes/RoutesRegistration.h"
#include "ui/screens/settings/SettingsRegistration.h"
#include "ui/screens/shop/ShopRegistration.h"
#include "ui/screens/staff/StaffRegistration.h"
#include "ui/screens/tasks/TasksRegistration.h"
#ifdef AIRPORT_DEV_TOOLS
#include "ui/screens/devtools/DevToolsRegistration.h"
#endif

namespace {
constexpr std::string_view kUnattendedLog = "Headless run: dialogs take their default answer and the tutorial plays itself";
constexpr std::string_view kNoLoginState = "Session: no login state takes the login's next step";

core::StateMachine* Machine() {
    core::GameWorld* world = core::GameServices::World();
    return world ? &world->Machine() : nullptr;
}

core::LoginState* CurrentLogin() {
    core::StateMachine* machine = Machine();
    return machine ? dynamic_cast<core::LoginState*>(machine->GetCurrentState()) : nullptr;
}

// The game's own parts of the session replies: the server client's user id, the state
// machine with its login and scene states, the advert manager and the mail frame, the
// world's controllers and the hub's clock.
class GameSessionHost final : public net::SessionHost, public model::ISessionFlow {
public:
    model::ISessionFlow& Flow() override { return *this; }
    model::ControllerRegistry* Registry() override {
        core::GameWorld* world = core::GameServices::World();
        return world ? &world->Controllers() : nullptr;
    }
    services::GameClock* Clock() override {
        return core::GameServices::Instance() ? &core::GameServices::Timer() : nullptr;
    }

    void StoreUserId(std::string_view userId) override { net::WebApiRequests::userId = std::string(userId); }
    int32_t CurrentStateId() const override {
        core::StateMachine* machine = Machine();
        return machine ? machine->GetCurrentStateId() : -1;
    }
    bool IsLoginStateCurrent() const override { return CurrentLogin() != nullptr; }
    void ContinueLoginWithAccount(std::string_view accountId) override {
        if (core::LoginState* login = CurrentLogin()) login->OnTryLoginSuccess(std::string(accountId));
        else engine::Log::Warning(kNoLoginState);
    }
    void ContinuePlatformLogin() override {
        if (core::LoginState* login = CurrentLogin()) login->DoTapLogin();
        else engine::Log::Warning(kNoLoginState);
    }
    void FinishLogin() override {
        core::StateMachine* machine = Machine();
        if (auto* login = machine ? dynamic_cast<core::LoginState*>(machine->GetState(core::StateIds::kLogin)) : nullptr)
            login->OnAllLoginProcessDoneSuccess();
    }
    void MarkSceneCatchUp() override {
        core::StateMachine* machine = Machine();
        if (auto* scene = machine ? dynamic_cast<core::SceneState*>(machine->GetState(core::StateIds::kScene)) : nullptr)
            scene->applyCheckTimeOnEnter = true;
    }
    void OpenMailFrame() override {
        if (core::GameWorld* world = core::GameServices::World()) world->Gui().OpenFrame(ui::FrameIdTable::Mail);
    }
    void SetAdditionalAdvert(bool on) override { net::AdManager::Instance().bShowAdditionalAd = on; }
};

// The main HUD, while it is open.
hud::MainHudFrame* OpenHud() {
    core::GameWorld* world = core::GameServices::World();
    if (!world || !world->Gui().IsFrameOpen(ui::FrameIdTable::MainHud)) return nullptr;
    return dynamic_cast<hud::MainHudFrame*>(world->Gui().GetFrame(ui::FrameIdTable::MainHud));
}

// The game's parts of the mailbox, gift-code, cloud-save and real-name replies: the
// company controller, the HUD's mail mark and the real-name frame.
class GameReplyHost final : public net::ReplyHost {
public:
    model::CompanyController* Company() override {
        return core::GameHooks::Company();
    }
    void RefreshHudMailMarks() override {
        ui::GuiManager* gui = core::GameServices::World() ? &core::GameServices::World()->Gui() : nullptr;
        if (!gui || !gui->IsFrameOpen(ui::FrameIdTable::MainHud)) return;
        if (auto* hudFrame = dynamic_cast<hud::MainHudFrame*>(gui->GetFrame(ui::FrameIdTable::MainHud)))
            hudFrame->RefreshMailRedDots();
    }
    void RefreshHudEventButtons() override {
        if (hud::MainHudFrame* hudFrame = OpenHud()) hudFrame->RefreshCommerisalBtns();
    }
    void RealNameResult(int32_t result) override {
        if (net::RealNameFrame* frame = net::RealNameFrame::Instance()) frame->OnRealNameResult(result);
    }
};

}  // namespace

void RegisterGameBehaviours(const GameRegistration& registration) {
    // The widget kit's behaviours, which a level (the gallery) may place before any frame
    // manager exists.
    ui::RegisterFrameworkBehaviours();
    engine::BehaviourRegistry::Register<core::GameEntry>(std::string(core::GameEntry::kTypeName));
    engine::BehaviourRegistry::Register<core::OnlineServicesStarter>(std::string(core::OnlineServicesStarter::kTypeName));
    // Available to levels, though none places it (the game clock runs the same step).
    engine::BehaviourRegistry::Register<core::RealTimeTicker>(std::string(core::RealTimeTicker::kTypeName));
    engine::BehaviourRegistry::Register<core::GuideClickReporter>(std::string(core::GuideClickReporter::kTypeName));
    engine::BehaviourRegistry::Register<core::TextureRectCover>(std::string(core::TextureRectCover::kTypeName));
    // The game states, the platform bridge, the login screens and the account channels.
    net::RegisterGameSide();
    // The main HUD, the resource bar and the input modes of the 3D states.
    hud::RegisterMainHud();
    // The route list and the route detail.
    routes::RegisterRouteScreens();
    // A tapped facility's detail and the build list.
    facility::RegisterFacilityScreens();
    // The new-item notification frame.
    events::RegisterEventScreens();
    // The settings screen.
    settings::RegisterSettingScreen();
    // The mailbox.
    mail::RegisterMailScreen();
    // The staff list and the staff detail.
    staff::RegisterStaffScreens();
    // The shop and the recruiting offer.
    shop::RegisterShopScreens();
    training::RegisterTrainingGames();
    // The world map's city map.
    city::RegisterCityScreens();
    // The kitchen; its close refreshes the route detail's food slots when the detail is
    // beneath it, else the HUD's food badge.
    kitchen::RegisterKitchenScreen();
    ui::ScreenLinks::SetAfterKitchenClosed([] {
        core::GameWorld* world = core::GameServices::World();
        if (!world) return;
        ui::GuiManager* gui = &world->Gui();
        if (gui->IsFrameOpen(ui::FrameIdTable::RouteDetail)) {
            if (routes::RouteDetailFrame* detail = routes::RouteDetailFrame::Instance()) detail->RefreshSelectedFood();
        } else if (gui->IsFrameOpen(ui::FrameIdTable::MainHud)) {
            if (hud::MainHudFrame* hudFrame = hud::MainHudFrame::Instance()) hudFrame->ClearFoodRedDot();
        }
    });
    // The timed events' task-ticket and flip boards; their closes refresh the HUD's
    // event buttons and red dots.
    events::RegisterTimedEventScreens();
    ui::ScreenLinks::SetHudEventRefresher([](bool buttons, bool redDots) {
        hud::MainHudFrame* hudFrame = OpenHud();
        if (!hudFrame) return;
        if (buttons) hudFrame->RefreshCommerisalBtns();
        if (redDots) hudFrame->RefreshCommersialType1RedDots();
    });
    // The main task panel, the sign-in board and the activity centre.
    tasks::RegisterTaskScreens();
    // The games the city board's tiles open (after the task screens: the wheel shares
    // their advert placement).
    board::RegisterBoardGames();
    // The company level, daily report, flight list and reviews.
    reports::RegisterReportScreens();
#ifdef AIRPORT_DEV_TOOLS
    // The developer overlay and panels, which scene data may place.
    devtools::RegisterDevTools();
#endif
    // The NPC lines' frame, which runs what waits for a line when the player closes it.
    ui::DialogueFrame::Register();
    // The tutorial guide's overlay.
    ui::InfoPopupFrame::Register();
    ui::SimplePopupFrame::Register();
    // The login, server-time, advert-switch and parameter replies reach the company.
    static GameSessionHost sessionHost;
    net::CompanySessionReplies::Install(sessionHost);
    // The mailbox, gift-code, cloud-save, debug-upload and real-name replies.
    static GameReplyHost replyHost;
    net::ServerReplyScreens::SetHost(&replyHost);
    net::MailReplies::Install();
    net::SaveReplies::Install();
    net::EventReplies::Install();
    if (registration.unattended) {
        core::QueuedDialogs::SetUnattended(true);
        engine::Log::Info(kUnattendedLog);
    }
}
