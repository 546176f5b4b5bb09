/*
 * Turns taps and the frame's calls into what one card shows, while the rules stay in
 * CardGameFrame. A tap opens the card and reports it to the frame, which answers with the paired
 * effect or a delayed turn back. At the end a copy of the picture runs through two tweens in a
 * chain, growing and then moving, each starting the next step when it finishes. A missing widget
 * or tween skips ahead in that chain, so the reward count still gets started.
 */
#include "minigames/board/CardGameItem.h"

#include <array>
#include <utility>

#include "engine/base/Random.h"
#include "engine/render/ProceduralArt.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiEvents.h"
#include "minigames/board/CardGameFrame.h"
#include "services/localization/Localization.h"
#include "ui/common/UIUtil.h"
#include "ui/common/util/WidgetBinding.h"

namespace board {

namespace {

using ui::binding::Show;
using Member = cardGameItem::Widget cardGameItem::*;

const std::vector<std::pair<std::string_view, Member>>& WidgetFields() {
    using V = cardGameItem;
    // Built once and shared by all cards; Awake binds the widgets through this table, so a new
    // widget member needs an entry here.
    static const std::vector<std::pair<std::string_view, Member>> fields{
        {"sp_icon", &V::sp_icon}, {"sp_iconMoving", &V::sp_iconMoving}, {"sp_bg", &V::sp_bg},
        {"ts", &V::ts},           {"ts_moving", &V::ts_moving},         {"tp_Moving", &V::tp_Moving},
        {"ps_paired", &V::ps_paired},
    };
    return fields;
}

// The pictures' stand-in icons while the atlas has no card pictures.
constexpr int32_t kFirstPicture = 12001;
constexpr std::array<const char*, 6> kStandInIcons{engine::art::kPlane, engine::art::kFood,  engine::art::kHeart,
                                                   engine::art::kStar,  engine::art::kCoin, engine::art::kDiamond};

constexpr float kFlyStartDelayMax = 0.5f;
constexpr float kFlyMoveDelayMin = 0.3f;
constexpr float kFlyMoveDelayMax = 0.5f;

}  // namespace

void cardGameItem::Awake() { BindAll(*this, WidgetFields()); }

bool cardGameItem::HandleMessage(std::string_view name, const engine::MessageArg& arg) {
    // The click is handled ahead of the table, and names the table does not know go on to the
    // base.
    if (name == engine::ui_events::kOnClick) {
        OnClick();
        return true;
    }
    static const engine::MessageTable<cardGameItem> table{
        {"PendingShowDefault", &cardGameItem::PendingShowDefault},
        {"ShowDefault", &cardGameItem::ShowDefault},
        {"ShowPairedVFX", &cardGameItem::ShowPairedVFX},
        {"OnGameCompleted", &cardGameItem::OnGameCompleted},
        {"onTweenScaleCompleted", &cardGameItem::onTweenScaleCompleted},
        {"OnMovingCompleted", &cardGameItem::OnMovingCompleted},
        {"DoMoving", &cardGameItem::DoMoving},
    };
    return table.Dispatch(*this, name, arg) || Behaviour::HandleMessage(name, arg);
}

void cardGameItem::SetPicture(const Widget& icon, int32_t picture) {
    // Wraps the picture number into 0 to 5: 12003 gives 2, the heart. The added 6 keeps numbers
    // below the first picture in range, as 12000 gives -1, then 5, the diamond.
    const size_t standIn = static_cast<size_t>(((picture - kFirstPicture) % 6 + 6) % 6);
    ui::binding::SetSpriteOr(ui::binding::Part<engine::Sprite>(icon), engine::art::kIconAtlas,
                             std::string(kPicturePrefix) + std::to_string(picture), engine::art::kIconAtlas,
                             kStandInIcons[standIn]);
}

void cardGameItem::ShowBack() {
    ui::binding::SetSpriteOr(ui::binding::Part<engine::Sprite>(sp_icon), engine::art::kIconAtlas, std::string(kBackSprite),
                             engine::art::kIconAtlas, engine::art::kInfo);
    ui::binding::SetColor(sp_icon, kBackIconColor);
    ui::binding::SetColor(sp_bg, kBackColor);
}

// Puts the card back to its face-down state for a new round. The destination is an offset within
// flyingParent, not a screen position.
void cardGameItem::Initialize(int32_t picture, engine::Vec3 destination, engine::GameObject* flyingParent) {
    data = picture;
    destPos = destination;
    movingGroup = engine::Ref<engine::GameObject>(flyingParent);
    bShowIcon = false;
    flying_ = false;
    ShowBack();
    Show(sp_iconMoving, false);
    Show(ps_paired, false);
    if (auto* flip = ui::binding::Part<engine::TweenScale>(ts)) flip->SetEnabled(false);
}

void cardGameItem::OnClick() {
    CardGameFrame* frame = CardGameFrame::Instance();
    // While a mismatched pair is still open, isWaitingFlipBack blocks a third card; an open card
    // ignores further taps, so it cannot be paired with itself.
    if (!frame || !frame->IsPlaying() || bShowIcon || frame->isWaitingFlipBack) return;
    // This can be true with the game still running: after a mismatch on the last flip, the end
    // comes only with the view's delayed check.
    if (frame->flipsLeft < 1) {
        ui::UIUtil::ShowToast(services::Localization::Shared().GetText(kNoFlipsKey));
        return;
    }
    SetPicture(sp_icon, data);
    ui::binding::SetColor(sp_icon, kFaceIconColor);
    ui::binding::SetColor(sp_bg, kFaceColor);
    bShowIcon = true;
    if (auto* flip = ui::binding::Part<engine::TweenScale>(ts)) {
        flip->ResetToBeginning();
        flip->PlayForward();
    }
    // Called last because the frame may finish the game within this call, and OnGameCompleted
    // picks its cards by bShowIcon.
    frame->OnCardFlipped(*this);
}

void cardGameItem::PendingShowDefault() { RunAfter(kTurnBackSeconds, [this] { ShowDefault(); }); }

void cardGameItem::ShowDefault() {
    ShowBack();
    if (auto* flip = ui::binding::Part<engine::TweenScale>(ts)) flip->PlayReverse();
    bShowIcon = false;
    // Both cards of the mismatch clear this flag; the first one to turn back already lets taps
    // through again.
    if (CardGameFrame* frame = CardGameFrame::Instance()) frame->isWaitingFlipBack = false;
}

void cardGameItem::ShowPairedVFX() { Show(ps_paired, true); }

void cardGameItem::OnGameCompleted() {
    // Cards left face down take no part in the ending, and flying_ holds off a second start until
    // Initialize clears it.
    if (!bShowIcon || flying_) return;
    engine::GameObject* copy = sp_iconMoving.Get();
    engine::GameObject* parent = movingGroup.Get();
    if (!copy || !parent) {
        OnMovingCompleted();
        return;
    }
    flying_ = true;
    SetPicture(sp_iconMoving, data);
    copy->SetActive(true);
    // Moved under the flying group before DoMoving reads the local position, because destPos is
    // measured in that group; otherwise start and end would be in different spaces.
    copy->transform().SetParent(&parent->transform(), true);
    auto* grow = copy->GetComponent<engine::TweenScale>();
    if (!grow) {
        DoMoving();
        return;
    }
    grow->AddOnFinished(this, "grow", [this] { onTweenScaleCompleted(); }, true);
    // A random delay for each card, up to 0.5 here and 0.3 to 0.5 before the move, keeps the
    // pictures from flying in step.
    grow->delay = engine::Random::Shared().RangeF(0, kFlyStartDelayMax);
    grow->ResetToBeginning();
    grow->PlayForward();
}

void cardGameItem::onTweenScaleCompleted() { DoMoving(); }

void cardGameItem::DoMoving() {
    engine::GameObject* copy = sp_iconMoving.Get();
    auto* move = copy ? copy->GetComponent<engine::TweenPosition>() : nullptr;
    if (!move) {
        OnMovingCompleted();
        return;
    }
    // The start is read only now, from wherever the copy stands after growing.
    move->from = copy->transform().LocalPosition();
    move->to = destPos;
    move->delay = engine::Random::Shared().RangeF(kFlyMoveDelayMin, kFlyMoveDelayMax);
    move->AddOnFinished(this, "move", [this] { OnMovingCompleted(); }, true);
    move->ResetToBeginning();
    move->PlayForward();
}

// Each flying card ends here, with or without its tweens; the frame acts on the first arrival and
// ignores the rest.
void cardGameItem::OnMovingCompleted() {
    Show(sp_iconMoving, false);
    if (CardGameFrame* frame = CardGameFrame::Instance()) frame->StartRewardAnimation();
}

}  // namespace board
