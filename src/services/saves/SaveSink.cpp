#include "model/ModelServices.h"
#include "services/clock/ClockHooks.h"
#include "services/clock/GameClock.h"
#include "services/saves/SaveFiles.h"
#include "services/saves/SaveFormat.h"

namespace services {
namespace {

// What the model and the game clock call after each change: the record is marked, and
// goes to the current slot at the end of the frame.
class SaveFilesSink final : public model::ISaveSink, public ClockRecordSaver {
public:
    void SaveUser() override { SaveFiles::MarkDirty(SaveRecordKind::User); }
    void SaveClock() override { SaveFiles::MarkDirty(SaveRecordKind::GameTime); }
    void SavePassengers() override { SaveFiles::MarkDirty(SaveRecordKind::Passengers); }
    void SaveGameTime() override { SaveFiles::MarkDirty(SaveRecordKind::GameTime); }
};

SaveFilesSink gSink;

}  // namespace

void InstallSaveFiles(const SaveHooks& hooks, GameClock* clock) {
    SaveFiles::SetHooks(hooks);
    model::ModelServices::SetSaveSink(&gSink);
    if (clock) clock->SetRecordSaver(&gSink);
}

void UninstallSaveFiles(GameClock* clock) {
    // What was marked or handed over is written (and told) while the hooks still hold.
    SaveFiles::StopWriter();
    SaveFiles::SetHooks({});
    model::ModelServices::SetSaveSink(nullptr);
    if (clock) clock->SetRecordSaver(nullptr);
}

}  // namespace services
