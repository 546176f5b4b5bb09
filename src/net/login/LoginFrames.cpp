#include "net/login/LoginFrames.h"

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Templates.h"
#include "net/WebApiProtocol.h"
#include "net/WebApiResponseHandlers.h"
#include "net/login/LoadingTipFrame.h"
#include "net/login/LoadingTipWrapper.h"
#include "net/login/LoginFrame.h"
#include "net/login/LoginFrameWrapper.h"
#include "net/login/RealNameFrame.h"
#include "net/login/RealNameWrapper.h"
#include "services/util/TextUtil.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"

namespace net {

namespace {
constexpr std::string_view kMissingTemplateLog = "Login frames: template {0} is missing; {1} keeps its stand-in view";

// The frame loader knows the frames' templates by the names of the template table;
// ours take those names.
void UseTemplate(std::string_view ours, std::string_view tableName) {
    const engine::Json* description = engine::Templates::Find(ours);
    if (!description) {
        engine::Log::Warning(services::TextUtil::Format(kMissingTemplateLog, {ours, tableName}));
        return;
    }
    engine::Templates::Register(std::string(tableName), *description);
}

bool RealNameResultStep(const ReplyObject& reply) {
    std::optional<int32_t> result = reply.Int(api::KeyRealNameResult);
    if (!result) return false;
    if (RealNameFrame* frame = RealNameFrame::Instance()) frame->OnRealNameResult(*result);
    return true;
}
}  // namespace

void RegisterLoginFrames() {
    engine::BehaviourRegistry::Register<LoginFrameWrapper>(LoginFrameWrapper::kTypeName);
    engine::BehaviourRegistry::Register<LoadingTipWrapper>(LoadingTipWrapper::kTypeName);
    engine::BehaviourRegistry::Register<RealNameWrapper>(RealNameWrapper::kTypeName);
    ui::UiBuilder::SetFrameClass<LoginFrame>(ui::FrameIdTable::Login);
    ui::UiBuilder::SetFrameClass<LoadingTipFrame>(ui::FrameIdTable::LoadingTip);
    UseTemplate("login_frame", "frame_login");
    UseTemplate("login_loading_tip", "frame_loading_tip");
    WebApiResponseHandlers::SetSuccessStep(ApiReply::RealNameCheck, &RealNameResultStep);
}

}  // namespace net
