/*
 * Plays a recorded dice throw on the board's die and reports when it is over. RollTo stores the
 * callback, ReplayV2 loads and parses the recording for the number, Update steps through its
 * samples, and End hides the die and runs the callback. A recording that cannot be played goes
 * straight to End, so both paths finish in the same place. SaveDiceData converts recordings from
 * and to JSON and works out which face points up.
 */
#include "scene/board/DiceReplay.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "model/records/PBViewUser.h"
#include "scene/SceneContext.h"

namespace scene {

namespace {

// A key that is missing or not an array gives nullopt, which differs from an empty array: that one
// gives an empty list.
std::optional<std::vector<engine::Vec3>> ReadList(const engine::Json& root, std::string_view key) {
    const engine::Json& list = engine::json::Member(root, key);
    if (!list.is_array()) return std::nullopt;
    std::vector<engine::Vec3> out;
    out.reserve(list.size());
    for (const engine::Json& e : list)
        out.push_back({engine::json::GetFloat(e, "x"), engine::json::GetFloat(e, "y"), engine::json::GetFloat(e, "z")});
    return out;
}

engine::Json WriteList(const std::vector<engine::Vec3>& list) {
    engine::Json out = engine::Json::array();
    for (const engine::Vec3& v : list) out.push_back({{"x", v.x}, {"y", v.y}, {"z", v.z}});
    return out;
}

}  // namespace

std::optional<SaveDiceData> SaveDiceData::Parse(std::string_view text) {
    std::optional<engine::Json> root = engine::json::Parse(text);
    if (!root || !engine::json::IsObject(*root)) return std::nullopt;
    auto pos = ReadList(*root, "posList");
    auto rot = ReadList(*root, "rotList");
    // Both lists must be present, but they may differ in length; SampleCount then limits playback
    // to the shorter one.
    if (!pos || !rot) return std::nullopt;
    return SaveDiceData{std::move(*pos), std::move(*rot)};
}

engine::Json SaveDiceData::ToJson() const { return {{"posList", WriteList(posList)}, {"rotList", WriteList(rotList)}}; }

namespace {
struct Face {
    int number;
    engine::Vec3 normal;
};
constexpr Face kFaces[] = {{1, {0, 1, 0}}, {6, {0, -1, 0}}, {2, {1, 0, 0}}, {5, {-1, 0, 0}}, {3, {0, 0, 1}}, {4, {0, 0, -1}}};
}  // namespace

int SaveDiceData::TopFace(engine::Vec3 euler) {
    const engine::Quat q = engine::Quat::Euler(euler);
    int best = 0;
    // The y of a rotated unit normal is at least -1, so starting at -2 makes the first face
    // replace the initial 0. On a tie the face earlier in the table stays. With no rotation, face
    // 1 wins with an up value of 1.
    float bestUp = -2;
    for (const Face& face : kFaces) {
        const float up = (q * face.normal).y;
        if (up > bestUp) {
            bestUp = up;
            best = face.number;
        }
    }
    return best;
}

std::optional<engine::Vec3> SaveDiceData::FaceNormal(int number) {
    for (const Face& face : kFaces)
        if (face.number == number) return face.normal;
    return std::nullopt;
}

int SaveDiceData::EndsOn() const {
    const size_t count = SampleCount();
    // Uses the last sample that both lists share, not the last entry of a longer rotList.
    return count == 0 ? 0 : TopFace(rotList[count - 1]);
}

std::string DiceReplayer::ResourceName(int number) { return std::string(kResourcePrefix) + std::to_string(number); }

void DiceReplayer::Show() { gameObject().SetActive(true); }

void DiceReplayer::RollTo(int number, std::function<void()> done) {
    done_ = std::move(done);
    ReplayV2(number);
}

void DiceReplayer::ReplayV2(int number) {
    const model::PBViewUser* user = SceneContext::User();
    // Without a user the normal step applies.
    sampleStep = user && user->bEnegryMode ? kEnergySavingStep : kNormalStep;
    // Cleared before loading, so a failed load cannot play the previous throw again.
    replay.reset();
    sampleIndex = 0;
    isPlaying = true;
    const std::string name = ResourceName(number);
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (text) replay = SaveDiceData::Parse(*text);
    if (!replay || replay->SampleCount() == 0) {
        // Nothing to play: the throw ends now, so the board goes on with the move.
        engine::Log::Warning("Dice: no samples in the throw " + name + (text ? "" : " (missing)"));
        // The callback runs here, before RollTo returns to its caller.
        End();
    }
}

void DiceReplayer::Update() {
    if (!isPlaying || !replay) return;
    const size_t count = replay->SampleCount();
    const auto index = static_cast<size_t>(sampleIndex);
    if (index < count) {
        transform().SetLocalPosition(replay->posList[index] + kOffset);
        transform().SetLocalEulerAngles(replay->rotList[index]);
    }
    // With 10 samples and a step of 3, frames show samples 0, 3, 6 and 9; the index then becomes
    // 12 and the throw ends in that same frame.
    sampleIndex += sampleStep;
    if (static_cast<size_t>(sampleIndex) >= count) End();
}

void DiceReplayer::End() {
    isPlaying = false;
    // Hidden before the callback runs, so a callback that shows the die for another throw is not
    // overridden.
    gameObject().SetActive(false);
    // Taken first: the board may throw again from inside the call.
    std::function<void()> done = std::move(done_);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    done_ = nullptr;
    if (done) done();
}

}  // namespace scene
