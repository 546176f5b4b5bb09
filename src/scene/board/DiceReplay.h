#pragma once
// The board's die. A throw's number is decided before the die moves; the die then plays
// back a recorded physics throw that ends on that number: one recording per number,
// read from the text resource "dice/dice_<n>" (SaveDiceData: the die's local position
// and Euler angles, one pair per sample). The playback skips `sampleStep` samples a
// frame (3, or 6 in the energy-saving mode) and, when the samples run out, hides the
// die and tells the board. A recording that is missing, unreadable or empty ends the
// playback at once (and says so in the log), so the board always hears back.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "scene/CityBoardMap.h"

namespace scene {

struct SaveDiceData {
    std::vector<engine::Vec3> posList;
    std::vector<engine::Vec3> rotList;

    // The samples both lists hold.
    size_t SampleCount() const { return std::min(posList.size(), rotList.size()); }

    // Reads the recording's JSON text ({"posList": [{"x","y","z"}...], "rotList": [...]});
    // none when the text is not JSON or either list is not an array. Elements are read
    // leniently (a missing coordinate is 0).
    static std::optional<SaveDiceData> Parse(std::string_view text);
    engine::Json ToJson() const;

    // The number on the die's upper face for local Euler angles (the die's faces: 1 on
    // local +y, 6 on -y, 2 on +x, 5 on -x, 3 on +z, 4 on -z, opposite faces adding up
    // to 7), and the local normal of a number's face (none for another number).
    static int TopFace(engine::Vec3 euler);
    static std::optional<engine::Vec3> FaceNormal(int number);
    // The number the recording ends on (0 without samples).
    int EndsOn() const;
};

class DiceReplayer : public engine::Behaviour, public BoardDie {
public:
    static constexpr std::string_view kTypeName = "DiceReplayer";
    static constexpr std::string_view kResourcePrefix = "dice/dice_";
    static constexpr int kNormalStep = 3;
    static constexpr int kEnergySavingStep = 6;
    // Added to every recorded position: where the recording's drop point sits on the board.
    static constexpr engine::Vec3 kOffset{-1, 0.5f, -1};

    bool isPlaying = false;
    int sampleIndex = 0;
    std::optional<SaveDiceData> replay;
    int sampleStep = 1;

    // The resource of a number's recording.
    static std::string ResourceName(int number);

    void Show() override;
    // Plays the recording of `number`; `done` runs when it ends (at once when there is
    // nothing to play).
    void RollTo(int number, std::function<void()> done) override;
    void ReplayV2(int number);

protected:
    void Update() override;

private:
    void End();
    std::function<void()> done_;
};

}  // namespace scene
