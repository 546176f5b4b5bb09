/*
 * Connects the scenario screen to the city board: opening it tells the view to start the dialogue,
 * taps are passed on to the view, and closing it lets the board's token walk on. The frame holds
 * no reading progress; the view decides whether a tap still adds a line.
 */
#include "ui/screens/city/ScenarioFrame.h"

#include "scene/AirportSceneManager.h"
#include "scene/CityBoardMap.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace city {

using services::TextUtil;

ScenarioFrame::ScenarioFrame(int32_t id) : UiFrame(id) { resBarMode = ui::ResBarMode::eNotNeed; }

void ScenarioFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->RegisterHandler(TextUtil::HashName(kCloseMsg), ui::GUIMsgHandler::Bind(this, &ScenarioFrame::CloseMsg));
    dispatcher->RegisterHandler(TextUtil::HashName(kNextScenario), ui::GUIMsgHandler::Bind(this, &ScenarioFrame::NextScenario));
}

// Mirrors RegisterHandlers name by name; a message added there needs its counterpart here.
void ScenarioFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (!dispatcher) return;
    dispatcher->UnregisterHandler(TextUtil::HashName(kCloseMsg), ui::GUIMsgHandler::Bind(this, &ScenarioFrame::CloseMsg));
    dispatcher->UnregisterHandler(TextUtil::HashName(kNextScenario),
                                  ui::GUIMsgHandler::Bind(this, &ScenarioFrame::NextScenario));
}

void ScenarioFrame::Active() {
    UiFrame::Active();
    // Sent on every activation, so the view starts over with the scenarioId set at that moment.
    SendToRoot(kViewInit);
}

void ScenarioFrame::DeActive() {
    UiFrame::DeActive();
    ui::GuiManager* gui = Manager();
    // If the board is no longer open, there is no walk to resume.
    if (!gui || !gui->IsFrameOpen(ui::FrameIdTable::CityBoard)) return;
    scene::AirportSceneManager* manager = scene::AirportSceneManager::Instance();
    // Only a walk that stopped for the scenario goes on.
    scene::CityBoardMap* board = manager ? manager->CityBoard() : nullptr;
    // A board whose token is not moving is left as it is.
    if (board && board->moving) board->ContinueMove();
}

void ScenarioFrame::CloseMsg(const ui::GuiMessage&) {
    // A message that arrives while the screen is inactive is ignored.
    if (!isActive) return;
    if (ui::GuiManager* gui = Manager()) gui->CloseFrame(frameId);
}

void ScenarioFrame::NextScenario(const ui::GuiMessage&) {
    if (!isActive) return;
    SendToRoot(kViewSpeedUpDialog);
}

}  // namespace city
