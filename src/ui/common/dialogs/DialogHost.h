#pragma once
// The hosting of the game's dialogs: one view per dialog kind, held in a view field
// (a handle that reads as empty once its object is destroyed) with a loading flag set
// while the view is being made. A show of a kind that is open or loading is refused
// with one log line. The queries IsAnyDialog and CanResponseClick tell the rest of the
// game when a dialog or a full screen is in the way of a click.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "ui/common/UiHost.h"

namespace ui {

// One dialog kind: its view and its loading flag.
struct DialogSlot {
    engine::Ref<engine::Behaviour> view;
    bool loading = false;

    bool IsOpen() const { return static_cast<bool>(view); }
    bool Busy() const { return IsOpen() || loading; }
    template <typename T>
    T* View() const {
        return dynamic_cast<T*>(view.Get());
    }
};

// Every dialog kind's slot, named by the kind's view field; each slot's `loading` is
// that kind's loading flag (duringCmnDlgWrapper for cmnDlgWrapper, and so on).
struct DialogRegistry {
    engine::Ref<engine::Behaviour> toastWrapper;  // no loading flag
    DialogSlot cmnDlgWrapper;
    DialogSlot cdDlgWrapper;
    // The busy overlay is a plain object with its own two flags.
    engine::Ref<engine::GameObject> networkingGo;
    bool duringShowNetWorking = false;
    bool needCloseInDuring = false;
    // Nothing fills its view: the maid dialog lives in cmnDlgWrapper. Only its loading
    // flag is used.
    DialogSlot maidDlgWrapper;
    DialogSlot offlineDlgWrapper;
    DialogSlot speedUpDlgWrapper;
    DialogSlot skipAdDlgWrapper;
    DialogSlot myFlightEventWapper;
    DialogSlot myHarvestFoodWrapper;
    DialogSlot adv2CoinWrapper;
    DialogSlot mana2CoinWrapper;  // no loading flag
    DialogSlot adv2RaisPriceWrapper;
    DialogSlot newRouteDoneWrapper;
    DialogSlot adv2ManaWrapper;
    DialogSlot doubleDlgWrapper;
    DialogSlot adv2PromotionWrapper;
    DialogSlot adv2SaveTimeCardWrapper;
    DialogSlot adv2RecoverFatigueWrapper;

    // The completion toasts: the first is on screen, the others wait.
    std::deque<std::string> completeToastMsgList;
    // The completion toast on screen, so that a reset can take it away.
    engine::Ref<engine::Behaviour> completeToast;
};

// How a show pauses the gameplay state (only when the current state is the gameplay
// state; other states are left alone).
enum class DialogPause { None, SetPaused, PauseForDialog };

class DialogHost {
public:
    static DialogRegistry& Registry();

    // A dialog that blocks the game is open, or one of a few kinds is loading.
    static bool IsAnyDialog();
    // A click on the airport scene may be answered: no detail frame open, no dialog,
    // no offer panel on the main HUD.
    static bool CanResponseClick();

    // Closes the new-route notice: destroys its view at once and checks the company's
    // level; nothing at all when no notice is shown.
    static void CloseNewRouteDoneDialog();

    // Ends every dialog, toast, overlay and pending show at once and empties the
    // registry (a new game session, tests).
    static void ResetDialogs();

    // ---- for the dialog kinds --------------------------------------------------------
    // Refusal step of a show: true (and one log line) when the kind is busy.
    static bool RefuseShow(bool busy, std::string_view kind);
    static void PauseGameplay(DialogPause pause);
    // SetPaused(false) or ResumeAfterDialog on the gameplay state.
    static void ResumeGameplay();
    static void ResumeGameplayAfterDialog();

    // Runs the rest of a show: sets `loading`, loads the template, copies it under the
    // UI root (scale 1, position 0), stores its View in `slot` and calls `init`; the
    // flag is cleared on every way out. A missing template, UI root or view writes an
    // error line and shows nothing.
    template <typename View>
    static void StartShow(DialogSlot* slot, bool* loading, std::string templateName,
                          std::function<void(View&)> init) {
        Track(RunShow<View>(slot, loading, std::move(templateName), std::move(init)));
    }

    // Copies a loaded template under the UI root with scale 1 and position 0; null (with
    // an error line) when it was not loaded or there is no UI root.
    static engine::GameObject* CopyUnderUiRoot(const std::string& templateName, bool loaded);
    // Keeps a show task until it ends (ResetDialogs ends the ones still waiting).
    static void Track(engine::Task task);

private:
    // Sets a flag for its lifetime.
    struct FlagGuard {
        explicit FlagGuard(bool* f) : flag(f) { *flag = true; }
        ~FlagGuard() { *flag = false; }
        FlagGuard(const FlagGuard&) = delete;
        FlagGuard& operator=(const FlagGuard&) = delete;
        bool* flag;
    };

    template <typename View>
    static engine::Task RunShow(DialogSlot* slot, bool* loading, std::string templateName,
                                std::function<void(View&)> init) {
        FlagGuard guard(loading);
        const bool loaded = co_await UiServices::Host().LoadTemplate(templateName);
        engine::GameObject* copy = CopyUnderUiRoot(templateName, loaded);
        if (!copy) co_return;
        View* view = copy->GetComponent<View>();
        if (!view) {
            MissingView(templateName, *copy);
            co_return;
        }
        slot->view = engine::Ref<engine::Behaviour>(view);
        if (init) init(*view);
    }

public:
    // A copy without its view component: an error line, and the copy goes.
    static void MissingView(const std::string& templateName, engine::GameObject& copy);
};

}  // namespace ui
