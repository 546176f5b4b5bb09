/*
 * Holds the registry of dialog slots and the steps shared by the shows: refusing, pausing, copying
 * a template under the UI root and keeping unfinished show tasks. A show's task fills its slot
 * once the template is ready, and the slot's view and loading flag then answer whether clicks are
 * blocked. ResetDialogs ends the tasks before it destroys the views, so that no show can fill a
 * slot afterwards.
 */
#include "ui/common/dialogs/DialogHost.h"

#include <array>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "model/ModelServices.h"
#include "model/records/PBViewCompany.h"
#include "ui/common/CommonBehaviours.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

// The frames that cover the airport scene, asked in this order.
constexpr std::array<int32_t, 15> kSceneCoveringFrames = {
    FrameIdTable::FacilityDetail, FrameIdTable::FlightList, FrameIdTable::RouteList,  FrameIdTable::RouteDetail,
    FrameIdTable::StaffList,      FrameIdTable::Food,       FrameIdTable::Decoration, FrameIdTable::Review,
    FrameIdTable::Setting,        FrameIdTable::TaskReward, FrameIdTable::DailyReport, FrameIdTable::CompanyLevel,
    FrameIdTable::StaffShop,      FrameIdTable::FreeDiamond, FrameIdTable::RewardClaim,
};

constexpr std::string_view kRefusedLog = "Dialog refused, one is already open or loading: ";
constexpr std::string_view kMissingTemplateLog = "Dialog template could not be loaded: ";
constexpr std::string_view kNoUiRootLog = "No UI root to show a dialog under: ";
constexpr std::string_view kMissingViewLog = "Dialog template has no view component: ";

std::vector<engine::Task>& PendingShows() {
    static std::vector<engine::Task> tasks;
    return tasks;
}

void DestroyNow(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* o = object.Get()) engine::DestroyImmediate(o);
}

void DestroyView(const engine::Ref<engine::Behaviour>& view) {
    if (engine::Behaviour* v = view.Get()) engine::DestroyImmediate(&v->gameObject());
}

}  // namespace

DialogRegistry& DialogHost::Registry() {
    static DialogRegistry registry;
    return registry;
}

bool DialogHost::IsAnyDialog() {
    const DialogRegistry& r = Registry();
    for (const DialogSlot* slot :
         {&r.skipAdDlgWrapper, &r.speedUpDlgWrapper, &r.offlineDlgWrapper, &r.cmnDlgWrapper, &r.cdDlgWrapper,
          &r.maidDlgWrapper, &r.myFlightEventWapper, &r.myHarvestFoodWrapper, &r.adv2CoinWrapper,
          &r.mana2CoinWrapper, &r.adv2RaisPriceWrapper, &r.doubleDlgWrapper, &r.adv2PromotionWrapper,
          &r.adv2SaveTimeCardWrapper})
        if (slot->IsOpen()) return true;
    // The two lists differ on purpose of the result: newRouteDoneWrapper and adv2ManaWrapper count
    // only while loading, so an open new-route notice does not block clicks. The count-down dialog
    // is the reverse, counting once open but not while it loads. A new kind has to be added by
    // hand to whichever list should apply.
    for (const DialogSlot* slot : {&r.offlineDlgWrapper, &r.adv2CoinWrapper, &r.adv2ManaWrapper,
                                   &r.adv2SaveTimeCardWrapper, &r.cmnDlgWrapper, &r.newRouteDoneWrapper})
        if (slot->loading) return true;
    return false;
}

bool DialogHost::CanResponseClick() {
    UiHost& host = UiServices::Host();
    if (GuiManager* gui = host.Gui()) {
        // Without a GuiManager the frame checks are skipped and the dialogs alone decide.
        for (int32_t frame : kSceneCoveringFrames)
            if (gui->IsFrameOpen(frame)) return false;
    }
    if (IsAnyDialog()) return false;
    // The offer panel matters only while the main HUD frame is open; otherwise the host is not
    // asked about it.
    if (GuiManager* gui = host.Gui(); gui && gui->IsFrameOpen(FrameIdTable::MainHud) && host.IsHudOfferPanelShown())
        return false;
    return true;
}

void DialogHost::CloseNewRouteDoneDialog() {
    DialogSlot& slot = Registry().newRouteDoneWrapper;
    if (!slot.IsOpen()) return;
    const engine::Ref<engine::Behaviour> view = slot.view;
    // The handle is copied and the slot emptied before the destruction, so code that runs during
    // it, or during the level check below, already finds the notice closed.
    slot.view.Reset();
    DestroyView(view);
    // Only a notice that was shown leads to the level check.
    if (model::PBViewCompany* company = model::ModelServices::LiveCompany()) company->TryLevelUp();
}

void DialogHost::ResetDialogs() {
    // The pending shows end first: their guards clear the loading flags.
    PendingShows().clear();
    DialogRegistry& r = Registry();
    const engine::Ref<engine::Behaviour> completeToast = r.completeToast;
    r.completeToast.Reset();
    DestroyView(completeToast);
    DestroyView(r.toastWrapper);
    DestroyNow(r.networkingGo);
    // This list must name every slot in the registry. The assignment below only drops handles, so
    // a kind left out here would lose its handle without its object being destroyed.
    for (DialogSlot* slot :
         {&r.cmnDlgWrapper, &r.cdDlgWrapper, &r.maidDlgWrapper, &r.offlineDlgWrapper, &r.speedUpDlgWrapper,
          &r.skipAdDlgWrapper, &r.myFlightEventWapper, &r.myHarvestFoodWrapper, &r.adv2CoinWrapper,
          &r.mana2CoinWrapper, &r.adv2RaisPriceWrapper, &r.newRouteDoneWrapper, &r.adv2ManaWrapper,
          &r.doubleDlgWrapper, &r.adv2PromotionWrapper, &r.adv2SaveTimeCardWrapper, &r.adv2RecoverFatigueWrapper})
        DestroyView(slot->view);
    // Assigning fresh values clears flags and waiting toast messages too. The registry object
    // itself stays in place, so references from Registry() remain valid.
    r = DialogRegistry{};
}

bool DialogHost::RefuseShow(bool busy, std::string_view kind) {
    // The caller works out `busy`, which lets kinds that share a view field combine several slots.
    // A result of true means the caller must return without showing anything.
    if (!busy) return false;
    engine::Log::Info(std::string(kRefusedLog) + std::string(kind));
    return true;
}

void DialogHost::PauseGameplay(DialogPause pause) {
    GameplayPause* gameplay = UiServices::Host().Gameplay();
    if (!gameplay) return;
    if (pause == DialogPause::SetPaused) gameplay->SetPaused(true);
    else if (pause == DialogPause::PauseForDialog) gameplay->PauseForDialog();
}

void DialogHost::ResumeGameplay() {
    if (GameplayPause* gameplay = UiServices::Host().Gameplay()) gameplay->SetPaused(false);
}

void DialogHost::ResumeGameplayAfterDialog() {
    if (GameplayPause* gameplay = UiServices::Host().Gameplay()) gameplay->ResumeAfterDialog();
}

engine::GameObject* DialogHost::CopyUnderUiRoot(const std::string& templateName, bool loaded) {
    // Registration comes ahead of Instantiate so that the behaviour types are known when the copy
    // is built.
    RegisterCommonUiBehaviours();
    if (!loaded) {
        engine::Log::Error(std::string(kMissingTemplateLog) + templateName);
        return nullptr;
    }
    engine::GameObject* root = UiServices::FindUiRoot();
    if (!root) {
        engine::Log::Error(std::string(kNoUiRootLog) + templateName);
        return nullptr;
    }
    engine::GameObject* copy = engine::Templates::Instantiate(templateName, root);
    if (!copy) {
        engine::Log::Error(std::string(kMissingTemplateLog) + templateName);
        return nullptr;
    }
    // Scale and position are set after the copy has its parent, so they are relative to the UI
    // root.
    copy->transform().SetLocalScale({1, 1, 1});
    copy->transform().SetLocalPosition({0, 0, 0});
    return copy;
}

void DialogHost::Track(engine::Task task) {
    auto& tasks = PendingShows();
    // Finished tasks are swept out only when another show is tracked. With two finished and one
    // waiting, the list shrinks to one before the new task is added, so it does not grow with the
    // number of dialogs shown.
    std::erase_if(tasks, [](const engine::Task& t) { return t.Done(); });
    task.Detach();  // a failure, now or later, goes to the log
    // A show that has already ended needs no keeping; one still waiting is owned by the list,
    // which lets ResetDialogs end it.
    if (!task.Done()) tasks.push_back(std::move(task));
}

void DialogHost::MissingView(const std::string& templateName, engine::GameObject& copy) {
    engine::Log::Error(std::string(kMissingViewLog) + templateName);
    // RunShow calls this before it fills the slot, so the kind is not left open and can be shown
    // again.
    engine::DestroyImmediate(&copy);
}

}  // namespace ui
