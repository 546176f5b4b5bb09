/*
 * Carries the player, game clock and passenger records to JSON and back. Each read fills a
 * default-built object and then runs that record's own mending step, so an exception on the way
 * destroys the half-filled object and the caller never receives it.
 */
#include "model/records/SavedRecords.h"

#include "config/ConfigDatabase.h"

namespace model {

RecordJson WriteUserRecord(const PBViewUser& user) { return WriteRecord(user); }

std::unique_ptr<PBViewUser> ReadUserRecord(const RecordJson& json) {
    auto user = std::make_unique<PBViewUser>();
    ReadRecordFields(json, *user, "PBViewUser");
    user->RelinkAfterLoad();
    return user;
}

RecordJson WriteGameTimeRecord(const GameTime& time) { return WriteRecord(time); }

std::unique_ptr<GameTime> ReadGameTimeRecord(const RecordJson& json) {
    auto time = std::make_unique<GameTime>();
    ReadRecordFields(json, *time, "GameTime");
    time->RepairAfterLoad();
    return time;
}

RecordJson WritePassengersRecord(const PBPassengers& passengers) { return WriteRecord(passengers); }

std::unique_ptr<PBPassengers> ReadPassengersRecord(const RecordJson& json) {
    auto passengers = std::make_unique<PBPassengers>();
    ReadRecordFields(json, *passengers, "PBPassengers");
    // Unlike the other two records, this one needs the shared config database for its mending.
    passengers->RepairAfterLoad(&config::ConfigDatabase::Shared());
    return passengers;
}

}  // namespace model
