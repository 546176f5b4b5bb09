// Records the board die's six throws: for each number a die is dropped with its own spin
// onto a floor in a headless physics world, every second frame of its fall is kept, and
// when it has come to rest the recording is turned (a quarter or half turn of the cube,
// which changes nothing of its fall) so that it ends with that number on top. Writes
// dice_<n>.json (the board's SaveDiceData) into the folder given, data/dice by default.
//
//   airport-dice-recorder [output folder]

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DiceRecorder.h"
#include "engine/base/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "scene/board/DiceReplay.h"

namespace {

constexpr int kMaxFrames = 1200;
// One spin per number, so that each throw tumbles its own way.
constexpr engine::Vec3 kTorques[] = {{3, 0.5f, 2}, {-2.5f, 1, 3}, {4, -1, -1.5f}, {1.5f, 2, -3.5f}, {-3.5f, -0.5f, -2}, {2, -2, 4}};

// A quarter-turn rotation of the cube that carries the face `from` to where the face
// `to` was, so that a die resting with `to` on top shows `from` there instead.
std::optional<engine::Quat> Relabel(engine::Vec3 from, engine::Vec3 to) {
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 4; ++z) {
                const engine::Quat q = engine::Quat::Euler({90.0f * x, 90.0f * y, 90.0f * z});
                const engine::Vec3 v = q * from;
                if (std::fabs(v.x - to.x) + std::fabs(v.y - to.y) + std::fabs(v.z - to.z) < 1e-3f) return q;
            }
    return std::nullopt;
}

std::optional<scene::SaveDiceData> RecordThrow(engine::Vec3 torque) {
    engine::Engine& engine = engine::Engine::Instance();
    engine.Reset();
    tools::DiceRecorder* recorder = tools::DiceRecorder::CreateScene(torque);
    recorder->saveRecording = false;
    engine.StepFrames(1);  // the recorder starts: the throw
    for (int frame = 0; frame < kMaxFrames && recorder->isRecording; ++frame) engine.StepFrames(1);
    if (recorder->isRecording) return std::nullopt;
    scene::SaveDiceData data = recorder->Recording();
    engine.Reset();
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path out = argc > 1 ? argv[1] : "data/dice";
    std::error_code error;
    std::filesystem::create_directories(out, error);
    engine::PhysicsWorld::RegisterBehaviours();
    for (int number = 1; number <= 6; ++number) {
        std::optional<scene::SaveDiceData> data = RecordThrow(kTorques[number - 1]);
        if (!data || data->SampleCount() == 0) {
            std::fprintf(stderr, "the throw for %d did not come to rest\n", number);
            return 1;
        }
        const int landed = data->EndsOn();
        const auto q = Relabel(*scene::SaveDiceData::FaceNormal(number), *scene::SaveDiceData::FaceNormal(landed));
        if (!q) return 1;
        for (engine::Vec3& euler : data->rotList) euler = (engine::Quat::Euler(euler) * *q).ToEuler();
        if (data->EndsOn() != number) {
            std::fprintf(stderr, "the throw for %d ends on %d\n", number, data->EndsOn());
            return 1;
        }
        const std::filesystem::path file = out / ("dice_" + std::to_string(number) + ".json");
        std::ofstream(file) << data->ToJson().dump() << "\n";
        std::printf("%s: %zu samples, landed on %d, turned to %d\n", file.string().c_str(), data->SampleCount(), landed, number);
    }
    return 0;
}
