#include "core/StartNotice.h"

#include <optional>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "core/StateIds.h"
#include "core/StateMachine.h"
#include "engine/base/Log.h"
#include "services/localization/Localization.h"
#include "services/util/TextUtil.h"

namespace core {

namespace {

constexpr std::string_view kShownLog = "Start notice shown: the data folder cannot be written";

struct DataFolderProblem {
    std::string folder;
    std::string reason;
};

std::optional<DataFolderProblem>& Problem() {
    static std::optional<DataFolderProblem> problem;
    return problem;
}

// The prepare state has loaded the texts and built the frames once the login (or a later
// state) runs; the dialog is made then.
bool ReadyForDialogs() {
    GameWorld* world = GameServices::World();
    if (!world || StateMachine::isSwitching) return false;
    const int32_t state = world->Machine().GetCurrentStateId();
    return state == StateIds::kLogin || state == StateIds::kScene || state == StateIds::kWorldMap;
}

}  // namespace

void StartNotice::DataFolderNotWritable(std::string folder, std::string reason) {
    Problem() = DataFolderProblem{std::move(folder), std::move(reason)};
}

bool StartNotice::Pending() { return Problem().has_value(); }

void StartNotice::Tick() {
    if (!Problem() || !ReadyForDialogs()) return;
    const services::Localization& texts = services::Localization::Shared();
    if (!texts.HasKey(kDataFolderKey)) return;
    const DataFolderProblem problem = std::move(*Problem());
    Problem().reset();
    QueuedDialogs::Show(services::TextUtil::Format(texts.GetText(kDataFolderKey), {problem.folder, problem.reason}));
    engine::Log::Info(kShownLog);
}

void StartNotice::Reset() { Problem().reset(); }

}  // namespace core
