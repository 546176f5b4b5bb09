/*
 * Loads posters side by side and then lets each one rest, slide a page and snap by itself; no
 * central mover exists, so the carousel's commands go to all posters alike. A poster whose slide
 * ends on x = 0 writes its idx into the shared currentPosterIdx, recolours the indicators and
 * starts its PosterItem's animations, which arm the RectSwitchTween. Swipes and clicks travel back
 * from PosterItem to the carousel. CreateIndicators makes one indicator per poster counted so far,
 * so it belongs after the AddPoster tasks have finished.
 */
#include "ui/framework/widgets/PosterCarousel.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Json.h"
#include "engine/input/UiEventSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiEvents.h"
#include "services/localization/Localization.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/FrameLoader.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/widgets/UIGrid.h"

namespace ui {

namespace {
constexpr float kCentred = 0.001f;
constexpr float kSwipe = 10;
// Used twice: as seconds past showDuration, so that a request passes Step's strict comparison even
// with a zero dt, and as a position margin when RequestPrevious looks for the last poster.
constexpr float kRequestLead = 0.1f;

// Null when neither the object nor the UI root has a manager; the helpers below take that as no
// guide running.
const GuiHooks* HooksOf(const engine::GameObject& object) {
    GuiManager* gui = GuiManager::Of(object);
    if (!gui) gui = GuiManager::OfUiRoot();
    return gui ? &gui->Hooks() : nullptr;
}

bool GuideRunning(const GuiHooks* hooks) { return hooks && hooks->IsGuideActive(); }
bool ReplayOnDemand(const GuiHooks* hooks) { return hooks && hooks->IsReplayOnDemand(); }

// With a guide replayed from help running, a poster's click or swipe is its next step.
void AdvanceReplayedGuide(const engine::GameObject& object) {
    const GuiHooks* hooks = HooksOf(object);
    if (GuideRunning(hooks) && ReplayOnDemand(hooks) && hooks->advanceGuide) hooks->advanceGuide();
}

// Shows the tween's first values without enabling it. PlayFromStart does enable, because
// PosterItem::Awake switches the tweens off.
void Rewind(engine::Tweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->Sample(0, false);
}

void PlayFromStart(engine::Tweener* tween) {
    if (!tween) return;
    tween->SetEnabled(true);
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

// ---- PosterCarousel ------------------------------------------------------------------

engine::Task PosterCarousel::AddPoster(PosterType type, std::string info) {
    if (type == PosterType::none) co_return;
    const std::string name = kPosterTemplatePrefix + std::to_string(static_cast<int>(type));
    const engine::Json* description = co_await FrameLoader::LoadTemplate(name);
    // A poster that fails to load or to be made leaves posterCount alone, so the next one takes
    // its place without a gap.
    if (!description) co_return;
    engine::GameObject* made = engine::Templates::Instantiate(name, &gameObject());
    if (!made) co_return;
    // posterCount is read after the load, so posters loading at the same time line up in the order
    // they finish. With contentWidth 600 the third one goes to 2 * 600 = 1200. contentWidth has to
    // match the panel's clip width, which the movers use as pageWidth, or SnapToPage rounds to a
    // different grid.
    made->transform().SetLocalPosition({static_cast<float>(posterCount * contentWidth), 0, 0});
    made->transform().SetLocalScale(engine::Vec3::One());
    if (auto* item = made->GetComponent<PosterItem>()) {
        item->posterMgr = engine::Ref<PosterCarousel>(this);
        item->posterType = static_cast<int32_t>(type);
        if (type != PosterType::shopInfo) {
            if (engine::Label* l = item->lb_info.Get()) l->SetText(info);
            const char* deco = type == PosterType::popular ? kPopularDecoKey : type == PosterType::headHunt ? kHeadHuntDecoKey : nullptr;
            if (deco)
                if (engine::Label* l = item->lb_deco.Get()) l->SetText(services::Localization::Shared().GetText(deco));
        }
    }
    // ShowPosterType compares a position in posters with an idx, so the two must agree; they do as
    // long as every poster made carries a mover, since posterCount rises either way.
    if (auto* mover = made->GetComponent<UIScrollViewAutoMove>()) {
        mover->idx = posterCount;
        posters.push_back(engine::Ref<UIScrollViewAutoMove>(mover));
    }
    ++posterCount;
}

engine::Task PosterCarousel::CreateIndicators() {
    UIGrid* grid = indicatorGrid.Get();
    if (!grid) co_return;
    // The grid may be gone once the load ends, so it is held by a Ref and fetched again after the
    // await. It stays disabled while its children are made and is enabled again even if the
    // template did not load.
    engine::Ref<UIGrid> gridRef(grid);
    grid->SetEnabled(false);
    const engine::Json* description = co_await FrameLoader::LoadTemplate(kIndicatorTemplate);
    grid = gridRef.Get();
    if (!grid) co_return;
    if (description) {
        for (int i = 0; i < posterCount; ++i) {
            engine::GameObject* made = engine::Templates::Instantiate(kIndicatorTemplate, &grid->gameObject());
            if (!made) break;
            made->transform().SetLocalScale(engine::Vec3::One());
            made->transform().SetLocalPosition({});
            indicatorSprites.push_back(engine::Ref<engine::Sprite>(made->GetComponent<engine::Sprite>()));
        }
    }
    grid->SetEnabled(true);
    grid->SetRequestArrange(true);
    RefreshIndicators();
}

// Only places a request: the slide starts in a later Step, and there only while bAutoMove is set.
// A replayed guide advances even when the posters are in mid-slide and ignore the request.
void PosterCarousel::ShowNext() {
    for (auto& p : posters)
        if (UIScrollViewAutoMove* m = p.Get()) m->RequestNext();
    AdvanceReplayedGuide(gameObject());
}

void PosterCarousel::ShowPrevious() {
    for (auto& p : posters)
        if (UIScrollViewAutoMove* m = p.Get()) m->RequestPrevious();
    AdvanceReplayedGuide(gameObject());
}

// Jumps without a slide and without playing the show animations. A type no poster has leaves
// target at 0, the first poster. With three posters and the first one current, asking for the
// third takes two shifts: 0, 1, 2. The shifts need the pageWidth and carousel that each mover gets
// in Start.
void PosterCarousel::ShowPosterType(PosterType type) {
    int target = 0;
    for (size_t i = 0; i < posters.size(); ++i) {
        const UIScrollViewAutoMove* m = posters[i].Get();
        const PosterItem* item = m ? m->poster.Get() : nullptr;
        if (item && item->posterType == static_cast<int32_t>(type)) {
            target = static_cast<int>(i);
            break;
        }
    }
    if (target != currentPosterIdx) {
        // Posters caught in the middle of a move never land on x = 0: give up after one
        // turn of the whole banner.
        for (int shifts = 0; shifts < posterCount && currentPosterIdx != target; ++shifts) ShiftAllOnePage();
        RefreshIndicators();
    }
    // Keeps the chosen poster in view, even if it was current already, until a click on a poster
    // sets the flag again.
    bAutoMove = false;
}

void PosterCarousel::ShiftAllOnePage() {
    for (auto& p : posters)
        if (UIScrollViewAutoMove* m = p.Get()) m->JumpOnePageLeft();
}

void PosterCarousel::RefreshIndicators() {
    for (size_t i = 0; i < indicatorSprites.size(); ++i) {
        engine::Sprite* s = indicatorSprites[i].Get();
        if (!s) continue;
        const UIScrollViewAutoMove* m = i < posters.size() ? posters[i].Get() : nullptr;
        s->SetColor(m && m->idx == currentPosterIdx ? kCurrentColor : kOtherColor);
    }
}

void PosterCarousel::Configure(const engine::Json& f) {
    contentWidth = engine::json::GetInt(f, "contentWidth", contentWidth);
    bAutoMove = engine::json::GetBool(f, "bAutoMove", bAutoMove);
}

// ---- UIScrollViewAutoMove ------------------------------------------------------------

int32_t UIScrollViewAutoMove::Count() const {
    const PosterCarousel* c = carousel.Get();
    return c ? c->posterCount : 0;
}

// A live scrollView is kept; the search, which begins at the parent, only fills an empty one.
// autoFound_ and foundLast_ tell OnEnable whether to search again when the object is re-enabled.
void UIScrollViewAutoMove::FindScrollView() {
    const engine::GameObject* parent = gameObject().Parent();
    engine::ScrollView* found = parent ? parent->GetComponentInParent<engine::ScrollView>() : nullptr;
    if (!scrollView.Get() && found) {
        scrollView = engine::Ref<engine::ScrollView>(found);
        autoFound_ = true;
    } else if (found && scrollView.Get() == found) {
        autoFound_ = true;
    }
    foundLast_ = engine::Ref<engine::ScrollView>(found);
}

void UIScrollViewAutoMove::OnEnable() {
    if (!scrollView.Get() && draggablePanel.Get()) {
        scrollView = draggablePanel;
        draggablePanel.Reset();
    }
    if (started_ && (autoFound_ || !foundLast_.Get())) FindScrollView();
    if (!poster.Get()) poster = engine::Ref<PosterItem>(gameObject().GetComponent<PosterItem>());
}

// The carousel has to sit on the scroll view's own object, and the panel's clip width becomes the
// page width. CheckCentred comes last because it needs carousel and poster: it makes the poster
// already at x = 0 the current one and starts its animations.
void UIScrollViewAutoMove::Start() {
    started_ = true;
    FindScrollView();
    if (engine::ScrollView* view = scrollView.Get()) {
        carousel = engine::Ref<PosterCarousel>(view->gameObject().GetComponent<PosterCarousel>());
        if (const engine::Panel* panel = view->GetPanel()) pageWidth = panel->ClipSize().x;
    }
    if (!poster.Get()) poster = engine::Ref<PosterItem>(gameObject().GetComponent<PosterItem>());
    shownTime = 0;
    movedDistance = 0;
    moving = false;
    CheckCentred();
}

void UIScrollViewAutoMove::CheckCentred() {
    if (std::fabs(transform().LocalPosition().x) >= kCentred) return;
    PosterCarousel* c = carousel.Get();
    if (!c) return;
    c->currentPosterIdx = idx;
    c->RefreshIndicators();
    if (PosterItem* p = poster.Get()) p->PlayShowTweens();
}

void UIScrollViewAutoMove::Step(float dt) {
    const GuiHooks* hooks = HooksOf(gameObject());
    GuiManager* gui = GuiManager::Of(gameObject());
    if (!gui) gui = GuiManager::OfUiRoot();
    // An open dialogue, or a guide that is not a replay, freezes the poster: a slide halts where
    // it is and the rest time stands still until a later Step gets past both checks.
    if (gui && gui->IsFrameOpen(FrameIdTable::Dialogue)) return;
    if (GuideRunning(hooks) && !ReplayOnDemand(hooks)) return;
    MoveStep(dt);
    if (moving) return;
    shownTime += dt;
    const PosterCarousel* c = carousel.Get();
    if (c && c->bAutoMove && shownTime > showDuration) {
        shownTime = 0;
        movedDistance = 0;
        moving = true;
    }
}

void UIScrollViewAutoMove::Update() { Step(engine::Time::deltaTime); }

void UIScrollViewAutoMove::MoveStep(float dt) {
    if (!moving) return;
    float step = moveSpeed * dt;
    if (moveBack) step = -step;
    movedDistance += step;
    // The step that would pass the page width is not applied, so the poster stops at or just short
    // of its next place and SnapToPage rounds onward in the direction of travel. With pageWidth 0
    // the first non-zero step ends the move.
    if (std::fabs(movedDistance) > pageWidth) {
        moving = false;
        SnapToPage();
        return;
    }
    transform().Translate({step, 0, 0});
}

// Example with pageWidth 600, three posters and a negative moveSpeed: a poster from 1200 stops
// near 603 and floor gives 600; one from 0 stops near -597 and wraps to 2 * 600 = 1200. Moving
// back, one from 0 stops near 597 and ceil gives 600.
void UIScrollViewAutoMove::SnapToPage() {
    engine::Vec3 p = transform().LocalPosition();
    if (pageWidth > 0) {
        if (moveBack) {
            p.x = std::ceil(p.x / pageWidth) * pageWidth;
        } else if (p.x < 0) {
            p.x = pageWidth * static_cast<float>(Count() - 1);
            if (PosterItem* item = poster.Get()) item->Reset();
        } else {
            p.x = std::floor(p.x / pageWidth) * pageWidth;
        }
    }
    transform().SetLocalPosition({p.x, 0, 0});
    // Automatic moves go forward again after a single step back. CheckCentred reads the position,
    // so it has to follow the placement.
    moveBack = false;
    CheckCentred();
}

// Makes the rest time count as over: with showDuration 1, shownTime becomes 1.1. Ignored during a
// slide, where a changed moveBack would turn the poster round midway.
void UIScrollViewAutoMove::RequestNext() {
    if (moving) return;
    moveBack = false;
    shownTime = showDuration + kRequestLead;
    if (PosterItem* item = poster.Get()) item->Reset();
}

// With three posters of width 600, the last one at 1200 passes the test 1200 < 1200.1 and is put
// at -600, from where the move to the right brings it to 0. The others fail the test and start
// from where they stand.
void UIScrollViewAutoMove::RequestPrevious() {
    if (moving) return;
    moveBack = true;
    shownTime = showDuration + kRequestLead;
    if (PosterItem* item = poster.Get()) item->Reset();
    // The last poster comes in from the left.
    if (pageWidth * static_cast<float>(Count() - 1) < transform().LocalPosition().x + kRequestLead)
        transform().SetLocalPosition({-pageWidth, 0, 0});
}

// With three posters of width 600, x goes from 600 to 0, and from 0 through -600 to 1200. A result
// within kCentred of 0 counts as centred and does not wrap. Only the index is updated here;
// ShowPosterType recolours the indicators once after the last shift.
void UIScrollViewAutoMove::JumpOnePageLeft() {
    float x = transform().LocalPosition().x - pageWidth;
    if (x < 0 && std::fabs(x) >= kCentred) {
        x = pageWidth * static_cast<float>(Count() - 1);
        if (PosterItem* item = poster.Get()) item->Reset();
    }
    transform().SetLocalPosition({x, 0, 0});
    moveBack = false;
    if (std::fabs(x) < kCentred)
        if (PosterCarousel* c = carousel.Get()) c->currentPosterIdx = idx;
}

bool UIScrollViewAutoMove::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnDrag) {
        engine::Vec2 delta;
        arg.As(delta);
        if (engine::ScrollView* view = scrollView.Get(); view && IsActiveAndEnabled()) view->Drag(delta);
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

void UIScrollViewAutoMove::Configure(const engine::Json& f) {
    showDuration = engine::json::GetFloat(f, "showDuration", showDuration);
    moveSpeed = engine::json::GetFloat(f, "moveSpeed", moveSpeed);
}

// ---- PosterItem ----------------------------------------------------------------------

void PosterItem::Configure(const engine::Json& f) {
    bgPath_ = engine::json::GetString(f, "go_Bg", bgPath_);
    mainPath_ = engine::json::GetString(f, "go_Main", mainPath_);
    titlePath_ = engine::json::GetString(f, "go_Title", titlePath_);
    infoPath_ = engine::json::GetString(f, "lb_info", infoPath_);
    decoPath_ = engine::json::GetString(f, "lb_deco", decoPath_);
}

// Turns the paths kept by Configure into references, leaving those already set. Labels are
// resolved before the check on the three parts, so a poster that lacks a part can still show its
// texts but gets no animations.
void PosterItem::Awake() {
    engine::GameObject& self = gameObject();
    auto object = [&self](engine::Ref<engine::GameObject>& into, const std::string& path) {
        if (!into.Get() && !path.empty()) into = engine::Ref<engine::GameObject>(self.FindChild(path));
    };
    auto label = [&self](engine::Ref<engine::Label>& into, const std::string& path) {
        if (into.Get() || path.empty()) return;
        if (engine::GameObject* o = self.FindChild(path)) into = engine::Ref<engine::Label>(o->GetComponent<engine::Label>());
    };
    object(go_Bg, bgPath_);
    object(go_Main, mainPath_);
    object(go_Title, titlePath_);
    label(lb_info, infoPath_);
    label(lb_deco, decoPath_);
    engine::GameObject* bg = go_Bg.Get();
    engine::GameObject* main = go_Main.Get();
    engine::GameObject* title = go_Title.Get();
    if (!bg || !main || !title) return;
    bgPosition = engine::Ref<engine::TweenPosition>(bg->GetComponent<engine::TweenPosition>());
    bgScale = engine::Ref<engine::TweenScale>(bg->GetComponent<engine::TweenScale>());
    mainPosition = engine::Ref<engine::TweenPosition>(main->GetComponent<engine::TweenPosition>());
    mainRect = engine::Ref<RectSwitchTween>(main->GetComponent<RectSwitchTween>());
    titlePosition = engine::Ref<engine::TweenPosition>(title->GetComponent<engine::TweenPosition>());
    titleAlpha = engine::Ref<engine::TweenAlpha>(title->GetComponent<engine::TweenAlpha>());
    // Held back until PlayShowTweens enables them. mainRect is not in the list because its own
    // armed_ flag holds it.
    for (engine::Tweener* t : {static_cast<engine::Tweener*>(bgPosition.Get()), static_cast<engine::Tweener*>(bgScale.Get()),
                               static_cast<engine::Tweener*>(mainPosition.Get()), static_cast<engine::Tweener*>(titlePosition.Get()),
                               static_cast<engine::Tweener*>(titleAlpha.Get())})
        if (t) t->SetEnabled(false);
}

// A part animates only when both of its tweens exist. ResetToStart has to come before Arm, since
// it clears armed_.
void PosterItem::PlayShowTweens() {
    if (bgPosition.Get() && bgScale.Get()) {
        PlayFromStart(bgPosition.Get());
        PlayFromStart(bgScale.Get());
    }
    if (mainPosition.Get() && mainRect.Get()) {
        PlayFromStart(mainPosition.Get());
        mainRect->ResetToStart();
        mainRect->Arm();
    }
    if (titlePosition.Get() && titleAlpha.Get()) {
        PlayFromStart(titlePosition.Get());
        PlayFromStart(titleAlpha.Get());
    }
}

void PosterItem::Reset() {
    if (bgPosition.Get() && bgScale.Get()) {
        Rewind(bgPosition.Get());
        Rewind(bgScale.Get());
    }
    if (mainPosition.Get() && mainRect.Get()) {
        Rewind(mainPosition.Get());
        mainRect->ResetToStart();
    }
    if (titlePosition.Get() && titleAlpha.Get()) {
        Rewind(titlePosition.Get());
        Rewind(titleAlpha.Get());
    }
}

bool PosterItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    if (name == engine::ui_events::kOnClick) {
        AdvanceReplayedGuide(gameObject());
        if (PosterCarousel* c = posterMgr.Get()) c->bAutoMove = true;
        return true;
    }
    if (name == engine::ui_events::kOnDragEnd) {
        // A total drag of -11 shows the next poster and 11 the previous one; from -10 to 10
        // nothing moves.
        const float dragged = engine::UiEventSystem::TotalDragUi().x;
        // The poster's own carousel (not a shared last-activated one).
        if (PosterCarousel* c = posterMgr.Get()) {
            if (dragged < -kSwipe) c->ShowNext();
            else if (dragged > kSwipe) c->ShowPrevious();
        }
        return true;
    }
    return Behaviour::HandleMessage(name, arg);
}

// ---- RectSwitchTween -----------------------------------------------------------------

void RectSwitchTween::Awake() {
    if (!texture.Get()) texture = engine::Ref<engine::TextureWidget>(gameObject().GetComponent<engine::TextureWidget>());
    // Reset when made rather than on the first frame: the poster above may arm it before
    // this object's first frame, and a reset then would undo that.
    if (!bActiveWhenStarted) return;
    ApplyRect(rect_start);
    elapsed_ = 0;
    started_ = false;
    armed_ = false;
}

void RectSwitchTween::Start() {}

void RectSwitchTween::ResetToStart() {
    ApplyRect(rect_start);
    elapsed_ = 0;
    tweenTime_ = 0;
    started_ = false;
    armed_ = false;
    tweening_ = false;
}

void RectSwitchTween::Arm() { armed_ = true; }

// The delay counts from Arm, and started_ lets the switch fire once until ResetToStart. The tween
// takes its first step in the frame that starts it. With the default rectangles, linear easing and
// duration 1, the width is 0.25 after 0.25 seconds, so the picture opens as a widening band from x
// = 0.
void RectSwitchTween::Update() {
    const float dt = engine::Time::deltaTime;
    if (armed_) {
        elapsed_ += dt;
        if (elapsed_ >= delay && !started_) {
            PlaySwitch();
            started_ = true;
        }
    }
    if (!tweening_) return;
    tweenTime_ += dt;
    // A duration of zero or less goes straight to the end rectangle and avoids the division.
    const float t = duration > 0 ? std::clamp(tweenTime_ / duration, 0.0f, 1.0f) : 1.0f;
    const float k = engine::Ease(easeType, t);
    const engine::Rect& a = rect_start;
    const engine::Rect& b = rect_end;
    UpdateSwitchTween({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.width + (b.width - a.width) * k,
                       a.height + (b.height - a.height) * k});
    if (t >= 1) {
        tweening_ = false;
        OnTweenComplete();
    }
}

void RectSwitchTween::PlaySwitch() {
    tweening_ = true;
    tweenTime_ = 0;
}

void RectSwitchTween::UpdateSwitchTween(const engine::Rect& rect) { ApplyRect(rect); }

// Returns false and leaves current_rect as it was when there is no texture widget.
bool RectSwitchTween::ApplyRect(const engine::Rect& rect) {
    engine::TextureWidget* t = texture.Get();
    if (!t) return false;
    current_rect = rect;
    // The same clip the spotlight tweens use: here the inside of the rectangle shows.
    t->SetClipRect(rect, engine::TextureClip::Inside);
    return true;
}

void RectSwitchTween::Configure(const engine::Json& f) {
    duration = engine::json::GetFloat(f, "duration", duration);
    delay = engine::json::GetFloat(f, "delay", delay);
    easeType = engine::EaseFromInt(engine::json::GetInt(f, "easeType", static_cast<int>(easeType)), easeType);
    bActiveWhenStarted = engine::json::GetBool(f, "bActiveWhenStarted", bActiveWhenStarted);
}

}  // namespace ui
