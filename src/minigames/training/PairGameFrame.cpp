/*
 * Links the plate game's rules to its view and to the frames around it. Activation prepares the
 * game and then the view, in that order; after that the game calls the On... methods here, and
 * each passes a named call on to the view under the root. The close message goes the other way: it
 * reads the game's state to choose between leaving, a toast and a confirm dialogue.
 */
#include "minigames/training/PairGameFrame.h"

#include "minigames/training/PlateMatchGame.h"
#include "scene/AirportSceneManager.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"
#include "ui/common/UIUtil.h"
#include "ui/common/dialogs/CommonDialog.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/staff/StaffListFrame.h"

namespace training {

namespace {

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace

PairGameFrame::PairGameFrame(int32_t id) : UiFrame(id) {
    resBarMode = ui::ResBarMode::eNotNeed;
    // The first frame made keeps the slot: a second one leaves it alone, and the destructor clears
    // it only for its owner.
    if (!instance_) instance_ = this;
}

PairGameFrame::~PairGameFrame() {
    if (instance_ == this) instance_ = nullptr;
}

void PairGameFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kCloseMsg), ui::GUIMsgHandler::Bind(this, &PairGameFrame::CloseMsg));
}

void PairGameFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kCloseMsg), ui::GUIMsgHandler::Bind(this, &PairGameFrame::CloseMsg));
}

void PairGameFrame::Active() {
    UiFrame::Active();
    // gameType has to be set before Setup, which copies it for the plates' patterns and the
    // reward. The view's Init comes last, since it reads the game's clock. Without a staff list
    // the earlier gameType stays.
    if (const staff::StaffListFrame* list = staff::StaffListFrame::Instance()) gameType = list->trainBookType;
    if (PlateMatchGame* game = PlateMatchGame::Instance()) game->Setup();
    ToView(View::kInit);
}

void PairGameFrame::CloseMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    const PlateMatchGame* game = PlateMatchGame::Instance();
    // With no game there is nothing to lose, so the missing state counts as result given and the
    // frame closes at once, as it does while waiting.
    const int32_t state = game ? game->state : PlateMatchGame::kStateResultGiven;
    if (state == PlateMatchGame::kStateFinished) {
        ui::UIUtil::ShowToast(Text(kPendingResultKey));
        return;
    }
    if (state == PlateMatchGame::kStatePlaying) {
        ui::UIUtil::ShowCommonDialog(Text(kQuitWarningKey), {}, ui::CommonDialogTexts::StandardConfirm(),
                                     ui::CommonDialogTexts::StandardCancel(), [this] { ExitGame(); }, [] {});
        return;
    }
    ExitGame();
}

void PairGameFrame::ExitGame() {
    if (PlateMatchGame* game = PlateMatchGame::Instance()) game->ClearPlates();
    if (scene::AirportSceneManager* airport = scene::AirportSceneManager::Instance()) airport->ShowPairMatchGame(false);
    ui::GuiManager* gui = Manager();
    if (!gui) return;
    gui->CloseFrame(frameId);
    gui->OpenFrame(ui::FrameIdTable::MainHud);
    gui->OpenFrame(ui::FrameIdTable::StaffList);
}

void PairGameFrame::ToView(std::string_view call, const engine::MessageArg& arg) {
    if (isActive) SendToRoot(call, arg);
}

void PairGameFrame::OnGameStart() { ToView(View::kOnGameStart); }
void PairGameFrame::OnPairDone() { ToView(View::kOnPairDone); }
void PairGameFrame::OnGameDone() { ToView(View::kOnGameDone); }
void PairGameFrame::OnPairPatternVFXFlyComplete(int32_t patternId) { ToView(View::kOnPairPatternVFXFlyComplete, patternId); }

}  // namespace training
