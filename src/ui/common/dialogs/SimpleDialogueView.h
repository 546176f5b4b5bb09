#pragma once
// The view of the NPC dialogue box: plays a scenario's lines one after another, or one
// plain message, each typed letter by letter beside its speaker's portrait (left or
// right). A click while a line is typed shows it whole; a click on a whole line shows
// the next; the click after the last line tells the frame the dialogue is over.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace config {
struct ScenarioSequence;
}
namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace ui {

class TypewriterLabel;

// What the box is asked to say (the frame keeps the end action).
struct DialogueLines {
    int32_t scenarioId = 0;
    std::string message;
    // Speaks every line of a speaker when 1 or more.
    int32_t npcRoleId = 0;
};

class SimpleDialogueView : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SimpleDialogueView";
    // Plays a portrait's slide-in (its position tween) from the start; none, nothing.
    static void SlideIn(engine::GameObject* portrait);
    // The calls the frame makes, and the message the view posts when the last line has
    // been read.
    static constexpr std::string_view kStartDialog = "StartDialog";
    static constexpr std::string_view kSpeedUpDialog = "SpeedUpDialog";
    static constexpr std::string_view kFinishedMessage = "DialogueFinished";
    // The box the player clicks to go on, and its parts.
    static constexpr std::string_view kClickPath = "Group/Box";
    static constexpr std::string_view kGroupPath = "Group";
    static constexpr std::string_view kLabelPath = "Group/Box/Message";
    static constexpr std::string_view kLeftPath = "Group/RoleLeft";
    static constexpr std::string_view kRightPath = "Group/RoleRight";
    static constexpr std::string_view kNamePath = "Group/Name";

    void StartDialog(const DialogueLines& lines);
    void SpeedUpDialog();

    int32_t LineIndex() const { return lineIndex_; }
    bool Finished() const { return finished_; }
    // The speaker shown for a line: the request's speaker stands in for every speaker
    // of the line's own (1 or more), not for the narrator (0) or nobody (negative).
    static int32_t SpeakerOf(int32_t lineRoleId, int32_t npcRoleId) {
        return npcRoleId >= 1 && lineRoleId >= 1 ? npcRoleId : lineRoleId;
    }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    void NextLine();
    void ShowAvatar(int32_t speaker, const std::string& text, bool left);
    bool TextDone();

    engine::Ref<engine::Label> dialogLabel_;
    engine::Ref<TypewriterLabel> dialogTyper_;
    engine::Ref<engine::Sprite> roleLeft_;
    engine::Ref<engine::Sprite> roleRight_;
    engine::Ref<engine::GameObject> dialogGroup_;
    engine::Ref<engine::GameObject> nameGroup_;

    DialogueLines lines_;
    const config::ScenarioSequence* dialogue_ = nullptr;
    int32_t lineIndex_ = 1;
    bool finished_ = false;
};

}  // namespace ui
