#include "ui/common/dialogs/SimpleDialogueView.h"

#include <memory>

#include "config/ConfigDatabase.h"
#include "config/PeopleRecords.h"
#include "config/ScenarioCatalogue.h"
#include "engine/render/Atlas.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonEvents.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "model/company/CompanyController.h"
#include "model/records/PBViewEmployee.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/TypewriterLabel.h"

namespace ui {

namespace {
template <typename T>
engine::Ref<T> Find(engine::GameObject& root, std::string_view path) {
    engine::GameObject* child = root.FindChild(path);
    return engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

void Show(engine::Behaviour* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// The speaker's figure: the person's own portrait when the atlas has one, else the
// figure of their job (a narrator or an unknown id: the attendant).
std::string PortraitOf(int32_t speaker) {
    const config::PeopleConfig* person = config::ConfigDatabase::Shared().GetPerson(speaker);
    if (!person) return engine::art::kAttendant;
    const std::string own = person->GetAvatarName();
    if (engine::Atlases::FindSprite(engine::art::kCharacterAtlas, own)) return own;
    return person->type == 0 ? engine::art::kPilot : engine::art::kAttendant;
}

// The face for the player's employee's mood: good above 7, tired above 1, else sad; a
// speaker the player does not employ looks as in a good mood.
const char* MoodSuffix(int32_t speaker) {
    const model::CompanyController* company = UiServices::Company();
    const model::PBViewEmployee* employee = company ? company->FindEmployee(speaker) : nullptr;
    if (!employee || employee->curMood > 7) return engine::art::kMoodGood;
    return employee->curMood > 1 ? engine::art::kMoodTired : engine::art::kMoodSad;
}

// The portrait with its mood's face, or the plain one for a figure without mood faces.
std::string MoodPortraitOf(int32_t speaker) {
    std::string portrait = PortraitOf(speaker);
    std::string withMood = portrait + MoodSuffix(speaker);
    if (engine::Atlases::FindSprite(engine::art::kCharacterAtlas, withMood)) return withMood;
    return portrait;
}
}  // namespace

void SimpleDialogueView::Awake() {
    engine::GameObject& root = gameObject();
    dialogLabel_ = Find<engine::Label>(root, kLabelPath);
    dialogTyper_ = Find<TypewriterLabel>(root, kLabelPath);
    roleLeft_ = Find<engine::Sprite>(root, kLeftPath);
    roleRight_ = Find<engine::Sprite>(root, kRightPath);
    dialogGroup_ = engine::Ref<engine::GameObject>(root.FindChild(kGroupPath));
    nameGroup_ = engine::Ref<engine::GameObject>(root.FindChild(kNamePath));
    if (engine::GameObject* name = nameGroup_.Get()) name->SetActive(false);
    if (engine::GameObject* click = root.FindChild(kClickPath))
        engine::ButtonEvents::Get(*click).onClick.Add(this, [this] { SpeedUpDialog(); });
}

bool SimpleDialogueView::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == kStartDialog) {
        if (const DialogueLines* lines = arg.Get<DialogueLines>()) StartDialog(*lines);
        return true;
    }
    if (name == kSpeedUpDialog) {
        SpeedUpDialog();
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void SimpleDialogueView::StartDialog(const DialogueLines& lines) {
    lines_ = lines;
    Show(roleLeft_.Get(), false);
    Show(roleRight_.Get(), false);
    if (TypewriterLabel* typer = dialogTyper_.Get()) typer->Reset();
    lineIndex_ = 1;
    finished_ = false;
    dialogue_ = lines.scenarioId != 0 ? config::ConfigDatabase::Shared().scenarioCatalogue().GetScenario(lines.scenarioId) : nullptr;
    if (dialogue_ && dialogue_->Count() > 0) {
        SpeedUpDialog();
        return;
    }
    dialogue_ = nullptr;
    finished_ = true;
    if (lines.message.empty()) {
        // Nothing to say: the group stays hidden and the next click ends the box, so it
        // can never be left open with no way out.
        if (engine::GameObject* group = dialogGroup_.Get()) group->SetActive(false);
        return;
    }
    if (engine::GameObject* group = dialogGroup_.Get()) group->SetActive(true);
    ShowAvatar(lines.npcRoleId, lines.message, true);
}

bool SimpleDialogueView::TextDone() {
    // The typewriter writes into the label as it types, so it is the line it was given
    // (not what the label shows yet) that tells an empty line.
    TypewriterLabel* typer = dialogTyper_.Get();
    return !typer || typer->FullText().empty() || typer->IsFinished();
}

void SimpleDialogueView::SpeedUpDialog() {
    const bool done = TextDone();
    if (finished_ && done) {
        if (GuiManager* gui = GuiManager::Of(gameObject())) gui->Post(std::make_unique<GuiMessage>(kFinishedMessage));
        return;
    }
    if (!finished_ && done) {
        NextLine();
        return;
    }
    if (TypewriterLabel* typer = dialogTyper_.Get()) typer->ShowAll();
}

void SimpleDialogueView::NextLine() {
    if (!dialogue_) {
        finished_ = true;
        return;
    }
    auto line = dialogue_->lines.find(lineIndex_);
    if (line != dialogue_->lines.end()) {
        if (engine::GameObject* group = dialogGroup_.Get()) group->SetActive(true);
        ShowAvatar(SpeakerOf(line->second.roleId, lines_.npcRoleId), line->second.GetText(), line->second.leftSide < 2);
    }
    ++lineIndex_;
    if (static_cast<int32_t>(dialogue_->Count()) < lineIndex_) finished_ = true;
}

void SimpleDialogueView::SlideIn(engine::GameObject* portrait) {
    if (!portrait) return;
    if (auto* tween = portrait->GetComponent<engine::TweenPosition>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SimpleDialogueView::ShowAvatar(int32_t speaker, const std::string& text, bool left) {
    Show(roleLeft_.Get(), false);
    Show(roleRight_.Get(), false);
    if (speaker >= 0) {
        engine::Sprite* portrait = left ? roleLeft_.Get() : roleRight_.Get();
        if (portrait) {
            portrait->Set(engine::art::kCharacterAtlas, MoodPortraitOf(speaker));
            Show(portrait, true);
            SlideIn(&portrait->gameObject());
        }
    }
    if (text.empty()) return;
    if (TypewriterLabel* typer = dialogTyper_.Get()) typer->SetText(text);
    else if (engine::Label* label = dialogLabel_.Get()) label->SetText(text);
}

}  // namespace ui
