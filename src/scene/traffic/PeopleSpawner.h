#pragma once
// Decorative people: every 20 physics steps a spawner creates a person from one of its
// templates at its own ground position, under the common "People" object, until the
// people made by all spawners together reach its own limit.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace scene {

class PeopleSpawner : public engine::Behaviour {
public:
    static constexpr std::string_view kTypeName = "PeopleSpawner";
    static constexpr std::string_view kParentName = "People";
    static constexpr std::string_view kNamePrefix = "Person";
    static constexpr int32_t kStepsPerPerson = 20;

    int32_t maxPeople = 1;
    std::vector<std::string> peoplePrefabs;
    // People made by all spawners of the scene; it only grows while a spawner exists.
    static inline int32_t totalPeoles = 0;

    void SpawnStep();
    int32_t StepCounter() const { return stepCounter_; }

    // Fields: "maxPeople", "peoplePrefabs".
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static inline int32_t liveSpawners_ = 0;
    engine::Vec3 spawnPosition_;
    int32_t stepCounter_ = 0;
    bool live_ = false;
};

}  // namespace scene
