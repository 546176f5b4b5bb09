/*
 * Connects the HUD to the parts of the game that must not depend on its classes: frame and
 * behaviour registries, view templates, advert rewards, screen links and input modes.
 * RegisterMainHud stores callbacks that ask for MainHudFrame::Instance() when they run, so they
 * hold no pointer to a frame and do nothing while there is none. Notices from the model take
 * another path, through HudModelParts, which also requires the frame to be active.
 */
#include "ui/screens/hud/HudRegistration.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "model/ModelServices.h"
#include "net/platform/AdManager.h"
#include "scene/input/SceneInputMode.h"
#include "scene/input/StateInputModes.h"
#include "services/util/TextUtil.h"
#include "engine/scene/GameObject.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/ShopScreenLinks.h"
#include "ui/common/UIUtil.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/hud/EmptyFrame.h"
#include "ui/screens/hud/MainHudFrame.h"
#include "ui/screens/hud/MainUIFrameWrapper.h"
#include "ui/screens/hud/ResBar.h"

namespace hud {

namespace {
constexpr std::string_view kMissingTemplateLog = "Main HUD: template {0} is missing; {1} keeps its stand-in view";
// The frames' view templates by the names the frame table gives them.
constexpr std::string_view kHudTemplate = "hud_main";
constexpr std::string_view kHudTableName = "frame_main_hud";
constexpr std::string_view kResBarFrameTemplate = "hud_empty_frame";
constexpr std::string_view kResBarFrameTableName = "frame_empty";
// Reward items fly to the shop button, where the player's items are bought and kept.
constexpr std::string_view kFlyTargetPath = "Right/Shop";

// Registers our template's description a second time, under the name the frame table uses. If ours
// is missing, whatever that name held before stays in place and a warning is logged.
void UseTemplate(std::string_view ours, std::string_view tableName) {
    const engine::Json* description = engine::Templates::Find(ours);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {ours, tableName}));
        return;
    }
    engine::Templates::Register(std::string(tableName), *description);
}

// What the flights and the company level ask of the HUD: each reaches the HUD only while
// it is open.
class HudModelParts final : public model::IModelUi {
public:
    void RefreshAfterLevelUp() override {
        if (MainHudFrame* frame = OpenHud()) frame->UpdateTaskBar();
    }
    void ShowAirplaneAnimation(int32_t airplaneLevel) override {
        if (MainHudFrame* frame = OpenHud()) frame->ShowAirplaneAnimation(airplaneLevel);
    }
    // The buttons are shown before the guide check, so a guide that starts here finds that request
    // already sent to the view.
    void ShowHudButtons() override {
        MainHudFrame* frame = OpenHud();
        if (!frame) return;
        frame->ShowBtns(true);
        frame->CheckGuideTriggers();
    }
    void HideHudButtons() override {
        if (MainHudFrame* frame = OpenHud()) frame->ShowBtns(false);
    }

private:
    // An instance exists from construction to destruction, also while the HUD is closed, hence the
    // extra test for being active.
    static MainHudFrame* OpenHud() {
        MainHudFrame* frame = MainHudFrame::Instance();
        return frame && frame->IsActive() ? frame : nullptr;
    }
};

// A function-local static, built on the first call and kept until the program ends, so the pointer
// given to SetHudParts stays valid.
HudModelParts& ModelParts() {
    static HudModelParts parts;
    return parts;
}

}  // namespace

void RegisterMainHud() {
    engine::BehaviourRegistry::Register<MainUIFrameWrapper>(MainUIFrameWrapper::kTypeName);
    engine::BehaviourRegistry::Register<ResBar>(ResBar::kTypeName);
    ui::UiBuilder::SetFrameClass<MainHudFrame>(ui::FrameIdTable::MainHud);
    ui::UiBuilder::SetFrameClass<EmptyFrame>(ui::FrameIdTable::Empty);
    UseTemplate(kHudTemplate, kHudTableName);
    UseTemplate(kResBarFrameTemplate, kResBarFrameTableName);
    // Runs as the reward of the advert that RecoverPowerByAdvMsg asks for at the same placement.
    net::AdManager::SetRewardStep(net::AdPlacements::kMainHud, [] {
        if (MainHudFrame* frame = MainHudFrame::Instance()) frame->OnAccelerationPowerRestored();
    });
    // After the company's coins of the coin advert: one fewer today, the button hidden.
    net::AdManager::SetRewardStep(net::AdPlacements::kCoins, [] {
        if (MainHudFrame* frame = MainHudFrame::Instance()) frame->OnMoneyAdvertWatched();
    });
    ui::ShopScreenLinks::Shared().refreshOfferButton = [] {
        if (MainHudFrame* frame = MainHudFrame::Instance()) frame->PendingCheck2ShowDiscountBtn();
    };
    // Gives no position while the HUD is closed, has no root object or lacks the shop button, so
    // the caller must handle an empty result.
    ui::ScreenLinks::SetHudFlyTarget([]() -> std::optional<engine::Vec3> {
        MainHudFrame* frame = MainHudFrame::Instance();
        engine::GameObject* root = frame && frame->IsActive() ? frame->Root() : nullptr;
        engine::GameObject* target = root ? root->FindChild(kFlyTargetPath) : nullptr;
        if (!target) return std::nullopt;
        return ui::UIUtil::GetWidgetUIPosition(*target);
    });
    ui::UiServices::SetHudParts(&ModelParts());
    scene::StateInputModes::Install();
    // The input mode holds a plain callback here, which lets it end the camera's follow without
    // knowing the HUD's class.
    scene::SceneInputMode::stopFollowingTicketPassenger = [] {
        if (MainHudFrame* frame = MainHudFrame::Instance()) frame->StopFollowingTicketPassenger();
    };
}

}  // namespace hud
