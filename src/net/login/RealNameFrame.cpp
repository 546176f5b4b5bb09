#include "net/login/RealNameFrame.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "net/WebApiHost.h"
#include "net/WebApiRequests.h"
#include "net/login/RealNameChecks.h"
#include "net/login/RealNameWrapper.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"

namespace net {

namespace {
RealNameFrame* gInstance = nullptr;
}  // namespace

RealNameFrame* RealNameFrame::Instance() { return gInstance; }

RealNameFrame* RealNameFrame::AddTo(ui::GuiManager& manager) {
    if (auto* existing = dynamic_cast<RealNameFrame*>(manager.GetFrame(kFrameId))) return existing;
    const auto& ids = manager.Loader().RegisteredIds();
    if (std::find(ids.begin(), ids.end(), kFrameId) == ids.end())
        manager.Loader().RegisterTemplate(kFrameId, std::string(kTemplate));
    return dynamic_cast<RealNameFrame*>(manager.AddFrame(std::make_unique<RealNameFrame>(kFrameId)));
}

RealNameFrame::RealNameFrame(int32_t id) : UiFrame(id) {
    isModal = true;
    gInstance = this;
}

RealNameFrame::~RealNameFrame() {
    if (gInstance == this) gInstance = nullptr;
}

void RealNameFrame::RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::RegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->RegisterHandler(services::TextUtil::HashName(kConfirmMessage),
                                    ui::GUIMsgHandler::Bind(this, &RealNameFrame::CloseFangChenMiMsg));
}

void RealNameFrame::UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) {
    UiFrame::UnRegisterHandlers(dispatcher);
    if (dispatcher)
        dispatcher->UnregisterHandler(services::TextUtil::HashName(kConfirmMessage),
                                      ui::GUIMsgHandler::Bind(this, &RealNameFrame::CloseFangChenMiMsg));
}

void RealNameFrame::CloseFangChenMiMsg(const ui::GuiMessage&) {
    if (!isActive) return;
    engine::GameObject* root = Root();
    RealNameWrapper* view = root ? root->GetComponent<RealNameWrapper>() : nullptr;
    if (!view) return;
    idNumber_ = view->IdNumber();
    name_ = view->Name();
    WebApiHost& host = WebApiRequests::Host();
    if (!RealNameChecks::IsValidName(name_)) {
        host.ShowToast(host.Text(kBadNameText));
    } else if (RealNameChecks::IsValidIdNumber(idNumber_)) {
        WebApiRequests::RequestRealNameCheck(idNumber_, name_);
    } else {
        host.ShowToast(host.Text(kBadIdText));
    }
}

}  // namespace net
