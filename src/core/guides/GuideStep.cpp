/*
 * Copies configuration rows into guide steps and turns a step's target name into a live scene
 * object. A step keeps names, not object pointers, so FindTarget searches again on each call and
 * can succeed later, once the screen holding the target exists. The step's kind picks the search:
 * the fixed anchor, the whole scene, or the UI root first and then the whole scene.
 */
#include "core/guides/GuideStep.h"

#include "config/PeopleRecords.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "ui/framework/frames/GuiManager.h"

namespace core {

namespace {

bool Holds(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

engine::Transform* FindAnywhere(std::string_view name) {
    if (name.empty()) return nullptr;
    engine::GameObject* object = engine::GameObject::Find(name);
    return object ? &object->transform() : nullptr;
}

}  // namespace

engine::GameObject* FindUiRoot() { return engine::GameObject::Find(ui::GuiManager::kUiRootName); }

// hintShown has no counterpart in the row and keeps its default, so a new step starts as not yet
// shown.
GuideStep GuideStep::FromRow(const config::GuideDetailConf& row) {
    GuideStep step;
    step.passType = row.passType;
    step.gameStateId = row.gameStateId;
    step.scenarioId = row.scenarioId;
    step.nameTarget1 = row.nameTarget1;
    step.nameTarget2 = row.nameTarget2;
    step.bDarkScreen = row.bDarkScreen;
    step.active4UI = row.active4UI;
    step.frameID = row.frameID;
    step.tabID = row.tabID;
    step.cafeLevel = row.cafeLevel;
    step.bOnlyOnce = row.bOnlyOnce;
    return step;
}

engine::Transform* GuideStep::FindTarget() const {
    if (passType == GuideKinds::kFixedAnchor) {
        engine::GameObject* root = FindUiRoot();
        return root ? root->transform().Find(GuideNames::kFixedAnchorPath) : nullptr;
    }
    if (passType == GuideKinds::kSceneTarget || passType == GuideKinds::kTwoTargets) return FindAnywhere(nameTarget1);
    if (nameTarget1.empty()) return nullptr;
    if (engine::GameObject* root = FindUiRoot()) {
        if (engine::Transform* child = root->transform().Find(nameTarget1)) {
            // Finding the target has this side effect only on the path below the UI root; the
            // fallback search further down returns the object with its collider untouched.
            if (Holds(nameTarget1, GuideNames::kGuideOnlyMarker)) {
                if (auto* collider = child->gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
            }
            return child;
        }
    }
    return FindAnywhere(nameTarget1);
}

std::optional<int32_t> GuideStep::TargetTabDigit() const {
    if (!Holds(nameTarget1, GuideNames::kTabMarker)) return std::nullopt;
    // The index counts from the start of the whole name, not from the marker. "HudTab1" has 7
    // characters and yields 1, "HudTab" has 6 and yields none, and "X/HudTab1" yields none because
    // index 6 is the letter a.
    if (nameTarget1.size() <= GuideNames::kTabDigitIndex) return std::nullopt;
    const char digit = nameTarget1[GuideNames::kTabDigitIndex];
    if (digit < '0' || digit > '9') return std::nullopt;
    return digit - '0';
}

}  // namespace core
