#pragma once
// One card of the card-pair game: face down it shows the back on blue, face up its
// picture on gold. A tap turns it up and tells the frame; a mismatch turns it back a
// second later; at the end a face-up card's picture flies to the reward.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace board {

class cardGameItem : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "cardGameItem";
    static constexpr std::string_view kPicturePrefix = "card_";
    static constexpr std::string_view kBackSprite = "card_back";
    static constexpr std::string_view kNoFlipsKey = "board.cards.noFlips";
    static constexpr float kTurnBackSeconds = 1.0f;
    static constexpr engine::Color kBackIconColor{1, 1, 1, 0.5f};
    static constexpr engine::Color kBackColor{75 / 255.0f, 104 / 255.0f, 1, 1};
    static constexpr engine::Color kFaceIconColor{1, 1, 1, 1};
    static constexpr engine::Color kFaceColor{253 / 255.0f, 200 / 255.0f, 73 / 255.0f, 1};

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget sp_icon, sp_iconMoving, sp_bg, ts, ts_moving, tp_Moving, ps_paired;
    // ---- state ----
    int32_t data = 0;
    bool bShowIcon = false;
    engine::Vec3 destPos{};
    engine::Ref<engine::GameObject> movingGroup;

    int32_t Data() const { return data; }

    void Initialize(int32_t picture, engine::Vec3 destination, engine::GameObject* flyingParent);
    void OnClick();
    void PendingShowDefault();
    void ShowDefault();
    void ShowPairedVFX();
    void OnGameCompleted();
    void onTweenScaleCompleted();
    void OnMovingCompleted();
    void DoMoving();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

    // The picture's sprite on the card atlas, or the stand-in icon of the picture number.
    static void SetPicture(const Widget& icon, int32_t picture);

protected:
    void Awake() override;

private:
    void ShowBack();
    bool flying_ = false;
};

}  // namespace board
