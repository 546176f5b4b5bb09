#pragma once
// The offline benefits dialog: the coins the airport earned while the player was away,
// taken as they are, taken doubled (or tripled) for a rewarded advert, or minimised to
// the main HUD's button and taken later. Whenever it closes the company's level is
// checked and a due sign-in reward opens its frame.

#include <cstdint>
#include <string_view>

#include "ui/common/dialogs/AdvertOfferDialog.h"

namespace ui {

class OfflineBenefitsDialog : public AdvertOfferDialog {
public:
    static constexpr const char* kTypeName = "OfflineBenefitsDialog";
    static constexpr std::string_view kDirectGetKey = "ui.offer.offline.directGet";
    // The local save slot that a minimise writes.
    static constexpr int32_t kMinimiseSaveSlot = 0;

    // The double button's label (its sprite is sp_Double, the shared advert sprite).
    engine::Ref<engine::Label> lb_Double;
    engine::Ref<engine::Label> lb_directGet;
    engine::Ref<PriceInfo> price_coin;

    // `msg` is the wrapped message; `strConfirm` is not shown (the take button keeps its
    // template text).
    void InitDialog(std::string_view msg, std::string_view caption, int32_t coin, std::string_view strConfirm,
                    std::string_view strDouble, ProcessConfirm onConfirm, ProcessCancel onDouble);
    // Take, double and minimise, bound to the template's three buttons.
    void OnConfirm() override;
    void OnDouble();
    void OnMininmal();
    void OnShowFinished() override;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;
    void ResolveFields() override;
    std::string_view Placement() const override { return OfferPlacements::kDoubleReward; }
    std::string_view AdvertSpriteField() const override { return "sp_Double"; }
    void CloseKind() override;
};

}  // namespace ui
