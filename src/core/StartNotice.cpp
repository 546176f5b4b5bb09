#include "core/StartNotice.h"

#include <optional>

#include "core/GameServices.h"
#include "core/GameWorld.h"
#include "core/QueuedDialogs.h"
#include "engine/base/Log.h"
#include "services/localization/Localization.h"
#include "services/states/StateMachine.h"
#include "services/util/StateIds.h"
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

// Frames the airport (or the world map) has been on screen without a switch.
int gSettledFrames = 0;
constexpr int kSettleFrames = 30;

// The dialog opens over the game once the airport has been on screen for half a second,
// not over the login and loading screens that come and go before it.
bool ReadyForDialogs() {
    GameWorld* world = GameServices::World();
    const int32_t state = world ? world->Machine().GetCurrentStateId() : 0;
    const bool atPlay = world && !StateMachine::isSwitching && (state == StateIds::kScene || state == StateIds::kWorldMap);
    gSettledFrames = atPlay ? gSettledFrames + 1 : 0;
    return gSettledFrames >= kSettleFrames;
}

}  // namespace

void StartNotice::DataFolderNotWritable(std::string folder, std::string reason) {
    Problem() = DataFolderProblem{std::move(folder), std::move(reason)};
}

bool StartNotice::Pending() { return Problem().has_value(); }

void StartNotice::Tick() {
    // Nothing to tell (every frame of a sound start): no state look-ups.
    if (!Problem() || !ReadyForDialogs()) return;
    const services::Localization& texts = services::Localization::Shared();
    if (!texts.HasKey(kDataFolderKey)) return;
    const DataFolderProblem problem = std::move(*Problem());
    Problem().reset();
    QueuedDialogs::Show(services::TextUtil::Format(texts.GetText(kDataFolderKey), {problem.folder, problem.reason}));
    engine::Log::Info(kShownLog);
}

void StartNotice::Reset() {
    Problem().reset();
    gSettledFrames = 0;
}

}  // namespace core
