#pragma once
// A behaviour that writes each life-cycle call it gets into a shared journal as
// "<id>:<call>", so tests can compare the order of calls across behaviours.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace scene_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
public:
    Recorder(Journal& journal, std::string id) : journal_(journal), id_(std::move(id)) {}

    // Optional hook run inside Update (after it is journalled).
    std::function<void(Recorder&)> onUpdate;
    bool recordTicks = true;   // Update/LateUpdate lines
    bool recordFixed = false;  // FixedUpdate lines (frames of 1/60 s make one every other frame)

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override {
        if (recordTicks) Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        if (recordTicks) Write("LateUpdate");
    }
    void FixedUpdate() override {
        if (recordFixed) Write("FixedUpdate");
    }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* call) { journal_.push_back(id_ + ":" + call); }
    Journal& journal_;
    std::string id_;
};

inline size_t CountOf(const Journal& journal, const std::string& line) {
    return static_cast<size_t>(std::count(journal.begin(), journal.end(), line));
}

}  // namespace scene_test
