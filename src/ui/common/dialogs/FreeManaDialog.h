#pragma once
// The free mana dialog: the day's free mana before it is taken, and afterwards mana for
// a rewarded advert with a label that gives the adverts left today, the wait until the
// next one may be watched, or that none are left. Its buttons ask no advert question;
// the caller's confirm does every check.

#include <string_view>

#include "ui/common/dialogs/AdvertOfferDialog.h"

namespace ui {

class FreeManaDialog : public AdvertOfferDialog {
public:
    static constexpr const char* kTypeName = "FreeManaDialog";
    static constexpr std::string_view kFreeKey = "ui.offer.mana.free";
    static constexpr std::string_view kNoneLeftKey = "ui.offer.mana.noneLeft";
    static constexpr std::string_view kSeparator = "/";

    engine::Ref<engine::Label> lb_Times;
    // The advert icon: shown or hidden, never tinted.
    engine::Ref<engine::Sprite> sp_adv;

    void InitDialog(std::string_view msg, std::string_view caption, std::string_view strConfirm,
                    std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);
    // The free presentation (advert icon and count hidden, the free text on confirm)
    // until the day's free mana is taken, the advert one after.
    void RefreshTodyFreeMana();
    // The count with the daily limit, the wait, or the none-left text.
    void RefreshTimes();

protected:
    void ResolveFields() override;
    void Update() override;
    std::string_view AdvertSpriteField() const override { return {}; }
    void CloseKind() override;
};

}  // namespace ui
