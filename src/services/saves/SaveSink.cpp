#include "model/ModelServices.h"
#include "services/clock/ClockHooks.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"

namespace services {
namespace {

// What the model and the game clock call after each change: the record goes to the
// current slot at once.
class SaveFilesSink final : public model::ISaveSink, public ClockRecordSaver {
public:
    void SaveUser() override { SaveFiles::SaveUser(SaveFiles::Host().CurrentSlot()); }
    void SaveClock() override { SaveFiles::SaveGameTime(SaveFiles::Host().CurrentSlot()); }
    void SavePassengers() override { SaveFiles::SavePassengers(SaveFiles::Host().CurrentSlot()); }
    void SaveGameTime() override { SaveFiles::SaveGameTime(SaveFiles::Host().CurrentSlot()); }
};

SaveFilesSink gSink;

}  // namespace

void InstallSaveFiles(const SaveHooks& hooks, GameClock* clock) {
    SaveFiles::SetHooks(hooks);
    model::ModelServices::SetSaveSink(&gSink);
    if (clock) clock->SetRecordSaver(&gSink);
}

void UninstallSaveFiles(GameClock* clock) {
    SaveFiles::SetHooks({});
    model::ModelServices::SetSaveSink(nullptr);
    if (clock) clock->SetRecordSaver(nullptr);
}

}  // namespace services
