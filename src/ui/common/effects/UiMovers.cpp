/*
 * Runs timed moves on UI elements by starting engine tweens and continuing from their finish
 * callbacks. The two movers count finished step-one tweens in static counters, and Update starts
 * step two once the count reaches the group size and the member's own delay has passed. The
 * grouped variant also clears its counters after the last member, so that a new round can be
 * counted. Callbacks and tasks reach their objects through Refs, because an object can be
 * destroyed while a tween or a wait is running.
 */
#include "ui/common/effects/UiMovers.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Time.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Widget.h"
#include "ui/common/util/ObjectPath.h"

namespace ui {

namespace {
constexpr std::string_view kGroupStepOneLog = "Two-step group: every member finished step one";
constexpr std::string_view kGroupStepTwoLog = "Two-step group: every member finished step two";

engine::Vec3 ReadVec3(const engine::Json& f, std::string_view key, engine::Vec3 fallback) {
    return engine::ui_config::ReadVec3(engine::json::Member(f, key), fallback);
}
}  // namespace

// ---- TweenThenDestroy ---------------------------------------------------------------------

void TweenThenDestroy::Configure(const engine::Json& f) {
    duration = engine::json::GetFloat(f, "duration", duration);
    if (engine::json::Member(f, "tween").is_string()) {
        tweenPath_ = engine::json::GetString(f, "tween");
        hasTweenPath_ = true;
    }
}

// A tween that is already set wins; otherwise it is looked up at tweenPath_, or on this object
// when no path was configured. The tweener is disabled so that it does not play before the wait in
// CheckIfAlive is over.
void TweenThenDestroy::OnEnable() {
    if (!tween) {
        engine::GameObject* holder = hasTweenPath_ ? ObjectPath::Resolve(gameObject(), tweenPath_) : &gameObject();
        if (holder) tween = engine::Ref<engine::Tweener>(holder->GetComponent<engine::Tweener>());
    }
    if (engine::Tweener* t = tween.Get()) t->SetEnabled(false);
    StartTask(CheckIfAlive());
}

// Waits, plays the tween and registers the removal, then repeats after each duration until the
// component or its tween is gone. Without a tween the task ends after the first wait and the
// object stays.
engine::Task TweenThenDestroy::CheckIfAlive() {
    engine::Ref<TweenThenDestroy> self(this);
    for (;;) {
        co_await engine::WaitSeconds{duration};
        TweenThenDestroy* me = self.Get();
        if (!me) co_return;
        engine::Tweener* t = me->tween.Get();
        if (!t) co_return;
        t->SetEnabled(true);
        t->PlayForward();
        // The object to remove is the one this component sits on, which may differ from the
        // tween's holder when a path is configured.
        engine::Ref<engine::GameObject> object(&me->gameObject());
        t->AddOnFinished(me, "Destroy", [object] {
            if (engine::GameObject* o = object.Get()) {
                o->transform().SetParent(nullptr, true);
                engine::Destroy(o);
            }
        });
    }
}

// ---- TwoStepMover -------------------------------------------------------------------------

void TwoStepMover::Configure(const engine::Json& f) {
    dest_1 = ReadVec3(f, "dest_1", dest_1);
    dest_2 = ReadVec3(f, "dest_2", dest_2);
    delay_of_step_two = engine::json::GetFloat(f, "delay_of_step_two", delay_of_step_two);
}

void TwoStepMover::Start() {
    engine::TweenPosition* tween = engine::TweenPosition::Begin(gameObject(), kStepSeconds, dest_1);
    engine::Ref<TwoStepMover> self(this);
    tween->AddOnFinished([self] {
        // The count rises before the self check, so a finished step still counts when this
        // component is gone; the others may be waiting for it.
        ++stepOneFinishedCountInGroup;
        if (TwoStepMover* me = self.Get()) me->stepTwoTimer_ = 0;
    });
}

// Holds the mover until the group has finished step one. With AllCountInGroup at 3, a count of 2
// returns here; at 3 the delay begins to run.
void TwoStepMover::Update() {
    if (stepTwoStarted_ || stepOneFinishedCountInGroup < AllCountInGroup) return;
    stepTwoTimer_ += engine::Time::deltaTime;
    if (stepTwoTimer_ < delay_of_step_two) return;
    stepTwoStarted_ = true;
    engine::TweenPosition* tween = engine::TweenPosition::Begin(gameObject(), kStepSeconds, dest_2);
    engine::Ref<engine::GameObject> object(&gameObject());
    tween->AddOnFinished([object] {
        if (engine::GameObject* o = object.Get()) engine::Destroy(o);
    });
}

// ---- GroupTwoStepMover --------------------------------------------------------------------

void GroupTwoStepMover::Configure(const engine::Json& f) {
    bPlay = engine::json::GetBool(f, "bPlay", bPlay);
    bDestoryAfterComplete = engine::json::GetBool(f, "bDestoryAfterComplete", bDestoryAfterComplete);
    dest_1 = ReadVec3(f, "dest_1", dest_1);
    dest_2 = ReadVec3(f, "dest_2", dest_2);
    delay_of_step_one = engine::json::GetFloat(f, "delay_of_step_one", delay_of_step_one);
    delay_of_step_two = engine::json::GetFloat(f, "delay_of_step_two", delay_of_step_two);
    bFadeIn = engine::json::GetBool(f, "bFadeIn", bFadeIn);
    bFadeOut = engine::json::GetBool(f, "bFadeOut", bFadeOut);
}

void GroupTwoStepMover::Awake() { widget_ = engine::Ref<engine::Widget>(gameObject().GetComponent<engine::Widget>()); }

// A negative delay, the default, starts the move at once and without a fade; zero or more leaves
// the start to Update, which waits for bPlay. Clearing groupIdle keeps members from beginning new
// flickers while this one moves.
void GroupTwoStepMover::Start() {
    if (delay_of_step_one >= 0) return;
    StartStepOne(false);
    stepOneTimer_ = 0;
    bPlay = true;
    groupIdle = false;
    flickering_ = false;
}

void GroupTwoStepMover::StartStepOne(bool fade) {
    stepOneStarted_ = true;
    engine::TweenPosition* tween = engine::TweenPosition::Begin(gameObject(), kStepOneSeconds, dest_1);
    engine::Ref<GroupTwoStepMover> self(this);
    tween->AddOnFinished([self] {
        if (GroupTwoStepMover* me = self.Get()) me->OnStepOneDone();
    });
    if (fade) engine::TweenAlpha::Begin(gameObject(), kStepOneSeconds, 1);
}

void GroupTwoStepMover::Update() {
    const float dt = engine::Time::deltaTime;
    if (!bPlay) {
        if (bFadeIn && groupIdle) Flicker();
        return;
    }
    if (!stepOneStarted_ && delay_of_step_one >= 0) {
        stepOneTimer_ += dt;
        if (stepOneTimer_ >= delay_of_step_one) StartStepOne(bFadeIn);
    }
    if (!stepTwoStarted_ && stepOneFinishedCountInGroup >= AllCountInGroup) {
        stepTwoTimer_ += dt;
        if (stepTwoTimer_ >= delay_of_step_two) {
            stepTwoStarted_ = true;
            // Begin replaces the step-one callback by the step-two one.
            engine::TweenPosition* tween = engine::TweenPosition::Begin(gameObject(), kStepTwoSeconds, dest_2);
            engine::Ref<GroupTwoStepMover> self(this);
            tween->AddOnFinished(this, "StepTwoDone", [self] {
                if (GroupTwoStepMover* me = self.Get()) me->OnStepTwoDone();
            });
            if (bFadeOut) engine::TweenAlpha::Begin(gameObject(), kStepTwoSeconds, 0);
        }
    }
}

void GroupTwoStepMover::OnStepOneDone() {
    ++stepOneFinishedCountInGroup;
    stepTwoTimer_ = 0;
    // Equality logs only for the member that completes the group: with 4 members, at count 4.
    if (stepOneFinishedCountInGroup == AllCountInGroup) engine::Log::Info(std::string(kGroupStepOneLog));
}

void GroupTwoStepMover::OnStepTwoDone() {
    if (bDestoryAfterComplete) engine::Destroy(&gameObject());
    ++stepTwoFinishedCountInGroup;
    // bPlay must drop together with the started flags: the step-one count stays full until the
    // last member is done, and a mover still playing would begin step two again.
    bPlay = false;
    stepOneStarted_ = stepTwoStarted_ = false;
    stepOneTimer_ = stepTwoTimer_ = 0;
    // The last member resets the shared counters for the next round. With 3 members, counts 1 and
    // 2 pass by and 3 clears both.
    if (stepTwoFinishedCountInGroup >= AllCountInGroup) {
        engine::Log::Info(std::string(kGroupStepTwoLog));
        stepOneFinishedCountInGroup = 0;
        stepTwoFinishedCountInGroup = 0;
        groupIdle = true;
    }
    if (bFadeOut)
        if (engine::Widget* w = widget_.Get()) {
            engine::Color c = w->GetColor();
            c.a = 0;
            w->SetColor(c);
            keptAlpha_ = 0;
        }
    if (auto* tween = gameObject().GetComponent<engine::TweenPosition>()) tween->RemoveOnFinished(this, "StepTwoDone");
}

// Once more than 0.5 s has built up, an idle member draws a number, and a draw above 0.9 starts a
// flicker: 0.95 does, 0.4 does not. Alpha goes to 0.5 and then to keptAlpha_, which is 0, each in
// 0.5 s; flickering_ blocks new draws until the second tween ends.
void GroupTwoStepMover::Flicker() {
    flickerTimer_ += engine::Time::deltaTime;
    if (flickerTimer_ <= kFlickerInterval) return;
    flickerTimer_ = 0;
    if (flickering_ || engine::Random::Shared().Value() <= kFlickerChance) return;
    flickering_ = true;
    engine::Ref<GroupTwoStepMover> self(this);
    engine::TweenAlpha* down = engine::TweenAlpha::Begin(gameObject(), kFlickerInterval, kFlickerAlpha);
    down->AddOnFinished([self] {
        GroupTwoStepMover* me = self.Get();
        if (!me) return;
        engine::TweenAlpha* back = engine::TweenAlpha::Begin(me->gameObject(), kFlickerInterval, me->keptAlpha_);
        back->AddOnFinished([self] {
            if (GroupTwoStepMover* again = self.Get()) again->flickering_ = false;
        });
    });
}

}  // namespace ui
