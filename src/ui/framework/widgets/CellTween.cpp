/*
 * Reveals a row of cells one after another, each with its own small animation. The cells are
 * either the children of a UIGrid (grid mode) or the parts listed by a StagedShow on the same
 * object. Play must come first: it cancels an earlier reveal, stores the timing and finds the
 * source of cells. Each step then advances cellIndex, shows one cell and schedules the next step
 * through After, until the last cell is reached.
 */
#include "ui/framework/widgets/CellTween.h"

#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Widget.h"
#include "ui/framework/widgets/DelayedCall.h"
#include "ui/framework/widgets/ShowHideTweens.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {
constexpr const char* kStartEffect = "StartEffect";
constexpr float kNearlyTransparent = 0.001f;
// The position in this list is the numeric value of the type, so the order must match
// CellTweenType. Names are compared letter for letter with the data, so their spelling must stay
// as it is.
constexpr const char* kTypeNames[] = {"None", "FadeIn", "ScaleFadeIn", "ScaleIn", "MoveTwoStepIn", "MoveInHorizentally", "MoveInVertically"};

engine::Widget* WidgetOf(engine::GameObject& cell) { return cell.GetComponent<engine::Widget>(); }
}  // namespace

CellTweenType ParseCellTweenType(const engine::Json& value, CellTweenType fallback) {
    // Accepts a number or a name: 3 and "ScaleIn" give the same type. 7, an unknown name or a
    // fraction such as 2.5 gives the fallback.
    if (value.is_number_integer()) {
        int v = value.get<int>();
        return v >= 0 && v <= 6 ? static_cast<CellTweenType>(v) : fallback;
    }
    if (!value.is_string()) return fallback;
    const std::string name = value.get<std::string>();
    for (int i = 0; i <= 6; ++i)
        if (name == kTypeNames[i]) return static_cast<CellTweenType>(i);
    return fallback;
}

// The info passed in supplies the defaults. An object with only "duration" changes that one value
// and keeps the interval and the step.
CeilTweenInfo ParseCeilTweenInfo(const engine::Json& value, CeilTweenInfo info) {
    if (!value.is_object()) return info;
    info.ceilTweenDuration = engine::json::GetFloat(value, "duration", info.ceilTweenDuration);
    info.ceilTweenInterval = engine::json::GetFloat(value, "interval", info.ceilTweenInterval);
    info.ceilMoveInStep = engine::json::GetInt(value, "moveInStep", info.ceilMoveInStep);
    return info;
}

// ---- the base ----------------------------------------------------------------------

void CellTween::Play(float duration, float interval, bool gridModeOn) {
    // A new reveal replaces the one under way, waits included.
    StopAllTasks();
    // Two kinds of wait can be pending: steps started by After are tasks, while the staged start
    // delay is an Invoke. Both must be stopped, or an old step would advance the new reveal.
    CancelInvoke();
    tweenDuration = duration;
    ceilTweenInterval = interval;
    // Each step increments before it uses the index, so -1 makes the first step show cell 0.
    cellIndex = -1;
    gridMode = gridModeOn;
    if (gridMode) {
        UIGrid* grid = gameObject().GetComponent<UIGrid>();
        cellRoot = grid ? engine::Ref<engine::GameObject>(&grid->gameObject()) : engine::Ref<engine::GameObject>();
    } else {
        host = engine::Ref<StagedShow>(gameObject().GetComponent<StagedShow>());
    }
}

// Counted afresh on each call, so a reveal notices cells added or removed between steps. A missing
// grid or host counts as 0 cells.
int CellTween::CellCount() const {
    if (gridMode) {
        engine::GameObject* r = cellRoot.Get();
        return r ? static_cast<int>(r->transform().Children().size()) : 0;
    }
    StagedShow* h = host.Get();
    return h ? static_cast<int>(h->parts2Show.size()) : 0;
}

engine::GameObject* CellTween::CellAt(int index) const {
    // This check also protects the lines below: an index can be in range only if the grid or host
    // still exists. A staged part may still be gone, and then the result is null.
    if (index < 0 || index >= CellCount()) return nullptr;
    if (gridMode) return &cellRoot.Get()->transform().Children()[static_cast<size_t>(index)]->gameObject();
    engine::Widget* w = host.Get()->parts2Show[static_cast<size_t>(index)].Get();
    return w ? &w->gameObject() : nullptr;
}

// The wait runs as a task of this component, which lets Play cancel it. The steps capture this, so
// they must not be started elsewhere.
void CellTween::After(float seconds, std::function<void()> step) { StartTask(DelayedCall::WaitThenCall(std::move(step), seconds)); }

void CellTween::HideAllCells() {
    for (int i = 0, n = CellCount(); i < n; ++i)
        if (engine::GameObject* cell = CellAt(i)) cell->SetActive(false);
}

void CellTween::EndHostReveal() {
    // The mode is tested as well because host keeps its value when a later Play switches to grid
    // mode.
    if (StagedShow* h = host.Get(); h && !gridMode) h->bExecuting = false;
}

// ---- fading and sliding kinds -------------------------------------------------------

void CellTweenReveal::Play(float duration, float interval, bool gridModeOn) {
    CellTween::Play(duration, interval, gridModeOn);
    if (CellCount() < 1) return;
    HideAllCells();
    if (gridMode) ShowNextCell();
    else Invoke(kStartEffect, host.Get()->delayToShow);
}

bool CellTweenReveal::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The delayed Invoke from Play arrives here as a message by name; other names go on to the
    // base.
    if (name == kStartEffect) {
        StartEffect();
        return true;
    }
    return CellTween::HandleMessage(name, arg);
}

void CellTweenReveal::StartEffect() { ShowNextCell(); }

void CellTweenReveal::ShowNextCell() {
    const int count = CellCount();
    ++cellIndex;
    if (cellIndex >= count) return;
    // A missing part is skipped but still takes its turn. With three cells and an interval of 0.1,
    // the steps run at 0, 0.1 and 0.2 seconds.
    if (engine::GameObject* cell = CellAt(cellIndex)) {
        cell->SetActive(true);
        if (WidgetOf(*cell)) Animate(*cell);
    }
    if (cellIndex < count - 1) {
        After(ceilTweenInterval, [this] { ShowNextCell(); });
    } else if (ClearsHostFlag()) {
        // The host's flag is cleared when the last cell starts to animate, not when its animation
        // ends.
        EndHostReveal();
    }
}

float CellTweenReveal::SlideDistance() const {
    if (gridMode) return -kSlideDistance;
    StagedShow* h = host.Get();
    return h && h->bInverse ? kSlideDistance : -kSlideDistance;
}

void CellTweenFadeIn::Animate(engine::GameObject& cell) {
    WidgetOf(cell)->SetAlpha(0);
    engine::TweenAlpha::Begin(cell, tweenDuration, 1);
}

void CellTweenScaleFadeIn::Animate(engine::GameObject& cell) {
    WidgetOf(cell)->SetAlpha(kNearlyTransparent);
    // The cell starts with no height and unfolds to a scale of exactly 1, whatever scale it had
    // before.
    cell.transform().SetLocalScale({1, 0, 1});
    engine::TweenAlpha::Begin(cell, tweenDuration, 1);
    engine::TweenScale::Begin(cell, tweenDuration, {1, 1, 1});
}

namespace {
void SlideIn(engine::GameObject& cell, engine::Vec3 offset, float duration) {
    // The resting place is read before the offset is applied, because it is the target of the
    // slide.
    engine::Vec3 place = cell.transform().LocalPosition();
    cell.transform().SetLocalPosition(place + offset);
    cell.GetComponent<engine::Widget>()->SetAlpha(0);
    engine::TweenPosition::Begin(cell, duration, place)->curve.AddKey(CellTween::kOvershootKeyTime, CellTween::kOvershootKeyValue);
    engine::TweenAlpha::Begin(cell, duration, 1);
}
}  // namespace

void CellTweenMoveInHorizentally::Animate(engine::GameObject& cell) { SlideIn(cell, {SlideDistance(), 0, 0}, tweenDuration); }

void CellTweenMoveInVertically::Animate(engine::GameObject& cell) { SlideIn(cell, {0, SlideDistance(), 0}, tweenDuration); }

// ---- grid-only kinds -----------------------------------------------------------------

void CellTweenScaleIn::Play(float duration, float interval, bool gridModeOn) {
    CellTween::Play(duration, interval, gridModeOn);
    if (!gridMode || CellCount() < 1) return;
    HideAllCells();
    ShowNextCell();
}

void CellTweenScaleIn::ShowNextCell() {
    const int count = CellCount();
    ++cellIndex;
    if (cellIndex >= count) return;
    // No null check is needed: this kind runs only in grid mode, where an index in range always
    // gives a child.
    engine::GameObject* cell = CellAt(cellIndex);
    cell->SetActive(true);
    if (WidgetOf(*cell)) {
        // The cell's own scale is saved before it is set to zero, so a cell laid out at 0.8 grows
        // back to 0.8.
        engine::Vec3 scale = cell->transform().LocalScale();
        cell->transform().SetLocalScale({0, 0, 0});
        engine::TweenScale::Begin(*cell, tweenDuration, scale);
    }
    if (cellIndex < count - 1) After(ceilTweenInterval, [this] { ShowNextCell(); });
}

void CellTweenMoveTwoStepIn::Play(float duration, float interval, bool gridModeOn) {
    CellTween::Play(duration, interval, gridModeOn);
    if (!gridMode || CellCount() < 1) return;
    firstCellPosition = CellAt(0)->transform().LocalPosition();
    // All cells are stacked above the first cell's place. Each drops into that place, then all
    // shown cells move one column aside to free it for the next. With three cells and a width of
    // 100 the first ends at +200, the second at +100 and the last at 0.
    engine::Vec3 drop = firstCellPosition + engine::Vec3{0, kDropHeight, 0};
    for (int i = 0, n = CellCount(); i < n; ++i) {
        engine::GameObject* cell = CellAt(i);
        cell->transform().SetLocalPosition(drop);
        cell->SetActive(false);
    }
    StepIn();
}

void CellTweenMoveTwoStepIn::StepIn() {
    const int count = CellCount();
    ++cellIndex;
    if (cellIndex >= count) return;
    engine::GameObject* cell = CellAt(cellIndex);
    cell->SetActive(true);
    engine::TweenPosition::Begin(*cell, tweenDuration, firstCellPosition);
    if (engine::Widget* w = WidgetOf(*cell)) {
        w->SetAlpha(kNearlyTransparent);
        engine::TweenAlpha::Begin(*cell, tweenDuration, 1);
    }
    // The wait equals the length of the drop, so the cell has come down before StepAside reads its
    // position. A cell takes two durations in all, and the interval is not used.
    if (cellIndex < count - 1) After(tweenDuration, [this] { StepAside(); });
}

void CellTweenMoveTwoStepIn::StepAside() {
    UIGrid* grid = gameObject().GetComponent<UIGrid>();
    const float step = grid ? grid->cellWidth : 0;
    for (int i = 0; i <= cellIndex && i < CellCount(); ++i) {
        engine::GameObject* cell = CellAt(i);
        engine::TweenPosition::Begin(*cell, tweenDuration, cell->transform().LocalPosition() + engine::Vec3{step, 0, 0});
    }
    After(tweenDuration, [this] { StepIn(); });
}

// A component of the same kind already on the object is reused, so its next Play replaces its
// running reveal. None gives null, which the caller must expect.
CellTween* GetOrAddCellTween(engine::GameObject& object, CellTweenType type) {
    switch (type) {
        case CellTweenType::FadeIn: return object.GetOrAddComponent<CellTweenFadeIn>();
        case CellTweenType::ScaleFadeIn: return object.GetOrAddComponent<CellTweenScaleFadeIn>();
        case CellTweenType::ScaleIn: return object.GetOrAddComponent<CellTweenScaleIn>();
        case CellTweenType::MoveTwoStepIn: return object.GetOrAddComponent<CellTweenMoveTwoStepIn>();
        case CellTweenType::MoveInHorizentally: return object.GetOrAddComponent<CellTweenMoveInHorizentally>();
        case CellTweenType::MoveInVertically: return object.GetOrAddComponent<CellTweenMoveInVertically>();
        case CellTweenType::None: break;
    }
    return nullptr;
}

}  // namespace ui
