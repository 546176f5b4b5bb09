/*
 * Plays the spin that the frame has drawn and tells the frame when the show is over. The steps are
 * chained by the tweens' finish callbacks: StartLottery turns the wheel, OnWheelStopped starts the
 * shine, and OnShineDone calls the frame's OfferDouble. After the prize the frame sends
 * RefreshLotteryStart, which starts the delayed close. A missing tween skips its step but not the
 * chain, since otherwise the prize would never be given.
 */
#include "minigames/board/LotteryWrapper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/UiTweens.h"
#include "minigames/board/LotteryFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/items/ClickMessageWidgets.h"
#include "ui/common/util/ObjectPath.h"
#include "ui/common/util/WidgetBinding.h"

namespace board {

namespace {

using ui::binding::SetText;
using ui::binding::Show;
using Member = LotteryWrapper::Widget LotteryWrapper::*;

// Maps the widget names of the template to members; BindAll in Awake fills them.
const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = LotteryWrapper;
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"tr_lottery_bg", &V::tr_lottery_bg},     {"tr_lottery_shine", &V::tr_lottery_shine},
        {"lb_startLottery", &V::lb_startLottery}, {"lotteryGroup", &V::lotteryGroup},
        {"rewardVfx", &V::rewardVfx},
    };
    return fields;
}

std::string Text(std::string_view key) { return services::Localization::Shared().GetText(key); }

}  // namespace

void LotteryWrapper::ConfigureFields(const engine::Json& fields) {
    labelPaths_ = ui::ObjectPath::ReadList(fields, "lotteryLabels");
    itemPaths_ = ui::ObjectPath::ReadList(fields, "lotteryItems");
    localizedPaths_ = ui::ObjectPath::ReadList(fields, "localizedLabels");
}

// The path lists come from ConfigureFields, which therefore has to run first.
void LotteryWrapper::Awake() {
    BindAll(*this, WidgetFields());
    lotteryLabels = ui::ObjectPath::ResolveAll(gameObject(), labelPaths_);
    lotteryItems = ui::ObjectPath::ResolveAll(gameObject(), itemPaths_);
    lb_localizations = ui::ObjectPath::ResolveAll(gameObject(), localizedPaths_);
}

bool LotteryWrapper::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    static const engine::MessageTable<LotteryWrapper> table{
        {std::string(LotteryFrame::kViewInit), &LotteryWrapper::Init},
        {std::string(LotteryFrame::kViewStartLottery), &LotteryWrapper::StartLottery},
        {std::string(LotteryFrame::kViewRefreshLotteryStart), &LotteryWrapper::RefreshLotteryStart},
        {"PendingClose", &LotteryWrapper::PendingClose},
        {"InitLocalizationLabels", &LotteryWrapper::InitLocalizationLabels},
    };
    // The table is tried first, and a name it doesn't handle goes to the base class.
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

engine::TweenRotation* LotteryWrapper::WheelTween() const { return ui::binding::Part<engine::TweenRotation>(tr_lottery_bg); }

engine::Tweener* LotteryWrapper::ShineTween() const { return ui::binding::Part<engine::Tweener>(tr_lottery_shine); }

// Reached from Init and also by message; the flag makes repeated calls harmless.
void LotteryWrapper::InitLocalizationLabels() {
    if (localized_) return;
    localized_ = true;
    ui::binding::LocalizeLabels(lb_localizations);
}

void LotteryWrapper::Init() {
    // Callbacks, hidden effects and labels are set up on the first Init only.
    if (!initialised) {
        InitLocalizationLabels();
        if (engine::TweenRotation* wheel = WheelTween()) {
            // Both tweens stay disabled until a spin needs them, and OnShineDone disables them
            // again.
            wheel->SetEnabled(false);
            wheel->AddOnFinished(this, "wheel", [this] { OnWheelStopped(); });
        }
        if (engine::Tweener* shine = ShineTween()) {
            shine->SetEnabled(false);
            shine->AddOnFinished(this, "shine", [this] { OnShineDone(); });
        }
        Show(tr_lottery_shine, false);
        Show(rewardVfx, false);
        SetText(lb_startLottery, Text(kStartKey));
        const LotteryFrame* frame = LotteryFrame::Instance();
        // Stops at the shorter list, so a template with fewer labels than slots is fine. Label i
        // shows slot i's count, both from 0.
        for (size_t i = 0; frame && i < lotteryLabels.size() && i < frame->slots.size(); ++i)
            SetText(lotteryLabels[i], std::to_string(frame->slots[i].count));
    }
    // On a freshly opened wheel this changes nothing, because the frame has just cleared finished.
    RefreshLotteryStart();
    initialised = true;
}

void LotteryWrapper::StartLottery() {
    if (viewSpinning) return;
    const LotteryFrame* frame = LotteryFrame::Instance();
    const float slot = frame ? static_cast<float>(frame->slotIndex) : 0.0f;
    viewSpinning = true;
    ++lotteryTimes;
    SetText(lb_startLottery, Text(kSpinningKey));
    engine::TweenRotation* wheel = WheelTween();
    if (!wheel) {
        OnWheelStopped();
        return;
    }
    wheel->SetEnabled(true);
    wheel->from = {0, 0, 0};
    // Index 3 gives 720 + 3 * 45 = 855 degrees, so the wheel comes to rest at 135 after two full
    // turns. Index 0 ends where it began.
    wheel->to = {0, 0, kExtraTurnsDegrees + kSlotDegrees * slot};
    // The new angles have to be in place before the tween is rewound and played.
    wheel->ResetToBeginning();
    wheel->PlayForward();
}

void LotteryWrapper::OnWheelStopped() {
    Show(rewardVfx, true);
    Show(tr_lottery_shine, true);
    engine::Tweener* shine = ShineTween();
    if (!shine) {
        OnShineDone();
        return;
    }
    shine->SetEnabled(true);
    shine->ResetToBeginning();
    shine->PlayForward();
}

void LotteryWrapper::OnShineDone() {
    // Frees only the view. The frame's own spinning flag stays set until the prize is given, so
    // the start button does nothing while the doubling dialog is open.
    viewSpinning = false;
    if (engine::TweenRotation* wheel = WheelTween()) wheel->SetEnabled(false);
    if (engine::Tweener* shine = ShineTween()) shine->SetEnabled(false);
    if (LotteryFrame* frame = LotteryFrame::Instance()) frame->OfferDouble();
}

void LotteryWrapper::RefreshLotteryStart() {
    const LotteryFrame* frame = LotteryFrame::Instance();
    if (!frame || !frame->finished) return;
    SetText(lb_startLottery, Text(kCloseKey));
    // During this second the button already reads as close, and a press on it closes the frame at
    // once.
    RunAfter(kCloseAfterSeconds, [this] { PendingClose(); });
}

// Goes through the same message as the close button. The frame's handler ignores it when the frame
// is no longer active, so a wheel closed earlier by hand is not closed twice.
void LotteryWrapper::PendingClose() { ui::ClickMessages::PostEmpty(LotteryFrame::kCloseMsg); }

}  // namespace board
