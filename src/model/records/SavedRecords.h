#pragma once
// The three records of a save slot as JSON values (the save files write them as CBOR):
// the player record with its company, the game clock record and the passenger list.
// Reading throws RecordError for a value of the wrong type or range; a record that
// reads is then mended (crew re-linked to the employee list, saved indices checked).

#include <memory>

#include "model/records/GameTime.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBViewUser.h"
#include "model/records/RecordIo.h"

namespace model {

RecordJson WriteUserRecord(const PBViewUser& user);
std::unique_ptr<PBViewUser> ReadUserRecord(const RecordJson& json);

RecordJson WriteGameTimeRecord(const GameTime& time);
std::unique_ptr<GameTime> ReadGameTimeRecord(const RecordJson& json);

RecordJson WritePassengersRecord(const PBPassengers& passengers);
std::unique_ptr<PBPassengers> ReadPassengersRecord(const RecordJson& json);

}  // namespace model
