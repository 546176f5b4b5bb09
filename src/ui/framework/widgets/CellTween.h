#pragma once
// Staged reveals: the cells of a grid (grid mode) or the widgets listed by a StagedShow
// (list mode) appear one after another, fading, scaling or sliding in. One component per
// reveal kind; a grid or a StagedShow adds the kind it needs and calls Play. Waits run
// on scaled game time as tasks of the component, so they end with it. Play restarts a
// reveal from the first cell (waits of the earlier one are dropped).

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Widget;
}

namespace ui {

class StagedShow;

enum class CellTweenType { None = 0, FadeIn = 1, ScaleFadeIn = 2, ScaleIn = 3, MoveTwoStepIn = 4, MoveInHorizentally = 5, MoveInVertically = 6 };

// Reveal timing of a grid or a StagedShow.
struct CeilTweenInfo {
    float ceilTweenDuration = 0.2f;
    float ceilTweenInterval = 0.2f;
    int32_t ceilMoveInStep = 1;
};

// Reads a reveal kind by name ("FadeIn", ...) or number; the fallback otherwise.
CellTweenType ParseCellTweenType(const engine::Json& value, CellTweenType fallback);
CeilTweenInfo ParseCeilTweenInfo(const engine::Json& value, CeilTweenInfo fallback);

class CellTween : public engine::Behaviour {
public:
    static constexpr float kSlideDistance = 200;
    static constexpr float kOvershootKeyTime = 0.705f;
    static constexpr float kOvershootKeyValue = 1.105f;

    int32_t cellIndex = -1;
    engine::Ref<engine::GameObject> cellRoot;  // grid mode: its children are the cells
    float tweenDuration = 0.2f;
    float ceilTweenInterval = 0.2f;
    engine::Ref<StagedShow> host;  // list mode: its listed widgets are the cells
    bool gridMode = false;

    // Starts a reveal; every kind runs this first.
    virtual void Play(float duration, float interval, bool gridModeOn);

protected:
    int CellCount() const;
    engine::GameObject* CellAt(int index) const;
    // Runs `step` after `seconds` of game time, as a task of this component.
    void After(float seconds, std::function<void()> step);
    void HideAllCells();
    // Clears the host's executing flag (list mode).
    void EndHostReveal();
};

// The shared frame of the fading and sliding kinds.
class CellTweenReveal : public CellTween {
public:
    void Play(float duration, float interval, bool gridModeOn) override;
    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

    // List mode's first step, run by name after the host's delay.
    void StartEffect();
    void ShowNextCell();

protected:
    // Puts the cell's widget in its start state and starts its tweens.
    virtual void Animate(engine::GameObject& cell) = 0;
    // Whether the end of a list-mode reveal clears the host's executing flag.
    virtual bool ClearsHostFlag() const { return true; }
    float SlideDistance() const;
};

class CellTweenFadeIn : public CellTweenReveal {
protected:
    void Animate(engine::GameObject& cell) override;
    bool ClearsHostFlag() const override { return false; }
};

class CellTweenScaleFadeIn : public CellTweenReveal {
protected:
    void Animate(engine::GameObject& cell) override;
};

class CellTweenMoveInHorizentally : public CellTweenReveal {
protected:
    void Animate(engine::GameObject& cell) override;
};

class CellTweenMoveInVertically : public CellTweenReveal {
protected:
    void Animate(engine::GameObject& cell) override;
};

// Grid mode only: each cell grows from nothing to its own scale.
class CellTweenScaleIn : public CellTween {
public:
    void Play(float duration, float interval, bool gridModeOn) override;
    void ShowNextCell();
};

// Grid mode only: cells drop in at the first slot and push the earlier ones right.
class CellTweenMoveTwoStepIn : public CellTween {
public:
    static constexpr float kDropHeight = 40;
    engine::Vec3 firstCellPosition;

    void Play(float duration, float interval, bool gridModeOn) override;
    void StepIn();
    void StepAside();
};

// Adds (or finds) the reveal component of a kind on an object; null for None.
CellTween* GetOrAddCellTween(engine::GameObject& object, CellTweenType type);

}  // namespace ui
