/*
 * Keeps track of the current loading frame and works out how the loading screen looks.
 * CurrentFacts gathers the state ids and ChooseLook turns them into a look without touching the
 * frame, so the choice can be tested on plain numbers.
 */
#include "net/login/LoadingTipFrame.h"

#include "net/WebApiGameHost.h"
#include "services/util/StateIds.h"
#include "services/util/StateParam.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace net {

namespace {
LoadingTipFrame* gInstance = nullptr;
using core::StateIds;
}  // namespace

LoadingTipFrame* LoadingTipFrame::Instance() { return gInstance; }

LoadingTipFrame::LoadingTipFrame(int32_t id) : UiFrame(id) {
    isModal = true;
    // The newest frame takes over the pointer. The destructor therefore compares first: an old
    // frame destroyed after its successor was made must not clear the successor's entry.
    gInstance = this;
}

LoadingTipFrame::~LoadingTipFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void LoadingTipFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kLoadingMessage),
                                    ui::GUIMsgHandler::Bind(this, &LoadingTipFrame::LoadingTipMsg));
}

void LoadingTipFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kLoadingMessage),
                                      ui::GUIMsgHandler::Bind(this, &LoadingTipFrame::LoadingTipMsg));
}

LoadingTipLook LoadingTipFrame::ChooseLook(const LoadingFacts& facts) {
    LoadingTipLook look;
    const int32_t target = facts.targetStateId;
    look.showTip = target == StateIds::kScene || target == StateIds::kBattle;
    // Tested before the music rule, so a load into the airport during the transition gets a dark
    // screen with a tip but no music, even when the game comes from the login.
    if (target == StateIds::kBattle || facts.currentStateId == StateIds::kTransition) {
        look.dark = true;
        return look;
    }
    if (target != StateIds::kScene) return look;
    // Into the airport from any other state, the tip stays on the light background.
    if (facts.previousStateId != StateIds::kBattle && facts.previousStateId != StateIds::kLogin) return look;
    look.dark = true;
    look.playMusic = true;
    return look;
}

LoadingFacts LoadingTipFrame::CurrentFacts() {
    // A replaced source supplies all the facts; nothing is mixed in from the running game.
    // Otherwise facts that can't be read keep their defaults: target 0 without a load, current -1
    // and previous 0 without a world.
    if (factsSource) return factsSource();
    LoadingFacts facts;
    if (currentLoad) facts.targetStateId = currentLoad->targetStateId;
    if (const WebApiWorld* world = WebApiGameHost::World()) {
        facts.currentStateId = world->CurrentStateId();
        facts.previousStateId = world->PreviousStateId();
    }
    return facts;
}

}  // namespace net
