/*
 * Keeps the list of saved passenger records and gathers its changes into few writes. Add, Remove
 * and DropLater change or queue something and call RequestSave, which only sets a flag and makes
 * sure the batch object exists; Flush then applies the queued drops and writes once. Each access
 * goes through List, which chooses the list to use.
 */
#include "scene/passengers/PassengerRecords.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "model/ModelServices.h"
#include "model/company/CompanyController.h"
#include "model/records/PBFlight.h"
#include "model/records/PBPassengers.h"
#include "model/records/PBRoute.h"
#include "model/records/PBViewCompany.h"
#include "scene/SceneContext.h"
#include "scene/SceneHost.h"
#include "scene/passengers/PassengerNames.h"

namespace scene {
namespace {

model::PBPassengers* standIn = nullptr;
std::unique_ptr<model::PBPassengers> madeList;
engine::Ref<PassengerSaveBatch> batch;

}  // namespace

model::CompanyController* PassengerRecords::Controller() {
    return SceneServices::Host().Company();
}

model::PBPassengers& PassengerRecords::List() {
    if (model::CompanyController* controller = Controller()) return controller->Passengers();
    if (standIn) return *standIn;
    if (!madeList) madeList = std::make_unique<model::PBPassengers>();
    return *madeList;
}

// Queued drops and a pending save belong to the previous list, so they are discarded.
void PassengerRecords::SetStandIn(model::PBPassengers* list) {
    standIn = list;
    madeList.reset();
    dropped_.clear();
    savePending_ = false;
}

model::PBPassengerInfo* PassengerRecords::Add(const model::PBPassengerInfo& record) {
    // An id already in the list keeps its old record: adding id 7 twice returns the first one
    // unchanged.
    auto [entry, added] = List().allInfo.try_emplace(record.id, record);
    (void)added;
    RequestSave();
    return &entry->second;
}

model::PBPassengerInfo* PassengerRecords::Find(uint32_t id) {
    auto& all = List().allInfo;
    auto it = all.find(id);
    return it == all.end() ? nullptr : &it->second;
}

void PassengerRecords::Remove(uint32_t id) {
    List().allInfo.erase(id);
    RequestSave();
}

// The record stays in the list, and Find still returns it, until the next Flush.
void PassengerRecords::DropLater(uint32_t id) {
    dropped_.push_back(id);
    RequestSave();
}

model::PBFlight* PassengerRecords::FindFlight(int32_t flightId) {
    const model::PBViewCompany* company = SceneContext::Company();
    if (!company) return nullptr;
    for (const auto& route : company->allRoutes) {
        if (!route) continue;
        for (const auto& flight : route->flights)
            if (flight && flight->id == flightId) return flight.get();
    }
    return nullptr;
}

void PassengerRecords::EnsureBatch() {
    if (batch) return;
    engine::GameObject* holder = engine::GameObject::Create(std::string(passenger_names::kSaveBatchObject));
    batch = holder->AddComponent<PassengerSaveBatch>();
}

void PassengerRecords::RequestSave() {
    savePending_ = true;
    EnsureBatch();
}

void PassengerRecords::Flush() {
    if (!dropped_.empty()) {
        auto& all = List().allInfo;
        for (uint32_t id : dropped_) all.erase(id);
        dropped_.clear();
    }
    if (!savePending_) return;
    // The flag is cleared before writing, so a request made during the save is kept for the next
    // Flush.
    savePending_ = false;
    ++saves_;
    model::ModelServices::Saves().SavePassengers();
}

void PassengerRecords::SaveUser() { model::ModelServices::Saves().SaveUser(); }

}  // namespace scene
