#pragma once
// The advert-offer dialogs: small modal views that offer coins, rest, a save-time card,
// a route promotion, a raised ticket price or a doubled reward for a rewarded advert (one
// kind offers coins for mana). The caller prepares the texts and, in its confirm
// callback, asks the advert service for the reward; the view only lets its advert button
// through while an advert can be shown or skipped, and otherwise tells the player by a
// toast that none is ready.
//
// A view with an advert sprite shows it grey until an advert is loaded or the player
// holds a skip ticket, and blue from then on (never back).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
#include "model/company/CompanyTextKeys.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace model {
class CompanyController;
}

namespace ui {

class PriceInfo;

// The advert placements the offer dialogs ask about, one string per role, shared with
// the advert service.
struct OfferPlacements {
    static constexpr std::string_view kCoin = model::companykeys::kCoinAdvertPlacement;
    static constexpr std::string_view kPromotion = model::companykeys::kPromotionAdvertPlacement;
    static constexpr std::string_view kRaisePrice = "adv_raise_price";
    static constexpr std::string_view kFatigue = model::companykeys::kFatigueAdvertPlacement;
    static constexpr std::string_view kDoubleReward = model::companykeys::kOfflineAdvertPlacement;
    static constexpr std::string_view kPrizeDouble = "adv_reward_or_lottery";
    static constexpr std::string_view kMana = model::companykeys::kDiamondAdvertPlacement;
    static constexpr std::string_view kSaveTimeCard = model::companykeys::kSaveTimeCardAdvertPlacement;
    static constexpr std::string_view kSpeedUp = model::companykeys::kSpeedUpAdvertPlacement;
};

// What every advert-offer view shares: caption, message, the two button labels, the
// callbacks, and the advert sprite with its availability tint and gate.
class AdvertOfferDialog : public DialogView {
public:
    static constexpr engine::Color kGreyTint{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kBlueTint{0.02f, 0.56f, 1, 1};
    static constexpr std::string_view kNotReadyKey = "ad.notReady";

    engine::Ref<engine::Label> lb_Caption;
    engine::Ref<engine::Label> lb_Message;
    engine::Ref<engine::Label> lb_Confirm;
    engine::Ref<engine::Label> lb_Cancel;
    // The advert button's sprite (sp_Confirm or sp_Double); empty in members without one.
    engine::Ref<engine::Sprite> sp_advert;
    ProcessConfirm proccessConfirm;
    ProcessCancel proccessCancel;
    bool adAvailable = false;

    // The template's buttons call these on click.
    virtual void OnConfirm();
    virtual void OnCancel();

    // Tints the advert sprite blue once an advert is loaded or a skip ticket is held.
    void CheckAdvertAvailable();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Update() override;
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;

    // The placement the advert button asks about; empty when the button is not gated.
    virtual std::string_view Placement() const { return {}; }
    // The field name of the advert sprite in the template.
    virtual std::string_view AdvertSpriteField() const { return "sp_Confirm"; }
    // Whether the availability check runs each frame (the raise-price view runs it at
    // its fixed step instead).
    virtual bool ChecksEachFrame() const { return true; }
    // Closes the kind (or kinds) this view was shown as.
    virtual void CloseKind() = 0;

    // True when the placement's advert is ready or the tint says one can be skipped;
    // otherwise the not-ready toast and false.
    bool AdvertGatePasses();
    // The button convention: ignored while closing, else close, then the callback.
    void CloseThenRun(const std::function<void()>& callback);
    void SetCaption(std::string_view caption);
    void SetButtonTexts(std::string_view strConfirm, std::string_view strCancel);

    engine::Json paths_;
};

// Coins for an advert, or for mana (the mana-to-coin kind shows the mana price too).
class Adv2CoinDialog : public AdvertOfferDialog {
public:
    static constexpr const char* kTypeName = "Adv2CoinDialog";
    engine::Ref<engine::Label> lb_price;
    engine::Ref<PriceInfo> price_coin;

    void InitDialog(std::string_view msg, std::string_view caption, int32_t coin, std::string_view strConfirm,
                    std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);

protected:
    void ResolveFields() override;
    std::string_view Placement() const override { return OfferPlacements::kCoin; }
    void CloseKind() override;
};

// The members that carry a message and two buttons and no caption argument.
class MessageOfferDialog : public AdvertOfferDialog {
public:
    void InitDialog(std::string_view msg, std::string_view strConfirm, std::string_view stCancel,
                    ProcessConfirm onConfirm, ProcessCancel onCancel);
};

class Adv2PromotionDialog : public MessageOfferDialog {
public:
    static constexpr const char* kTypeName = "Adv2PromotionDialog";

protected:
    std::string_view Placement() const override { return OfferPlacements::kPromotion; }
    void CloseKind() override;
};

class Adv2RecoverFatigueDialog : public MessageOfferDialog {
public:
    static constexpr const char* kTypeName = "Adv2RecoverFatigueDialog";

protected:
    std::string_view Placement() const override { return OfferPlacements::kFatigue; }
    void CloseKind() override;
};

// A save-time card for an advert: no tint and no gate, the caller's confirm decides.
class Adv2SaveTimeCardDialog : public MessageOfferDialog {
public:
    static constexpr const char* kTypeName = "Adv2SaveTimeCardDialog";
    static constexpr std::string_view kCardNameKey = "ui.offer.saveTimeCard.name";
    engine::Ref<engine::Label> lb_cardName;

protected:
    void Awake() override;
    void ResolveFields() override;
    void CloseKind() override;
};

// A doubled reward (the lottery wheel, the sign-in reward): a caption and two buttons.
class DoubleGetDialog : public AdvertOfferDialog {
public:
    static constexpr const char* kTypeName = "DoubleGetDialog";

    void InitDialog(std::string_view caption, std::string_view strConfirm, std::string_view stCancel,
                    ProcessConfirm onConfirm, ProcessCancel onCancel);

protected:
    std::string_view Placement() const override { return OfferPlacements::kDoubleReward; }
    std::string_view AdvertSpriteField() const override { return "sp_Double"; }
    void CloseKind() override;
};

// A raised ticket price for an advert; while a raise runs its time left stands in for
// the advert button.
class Adv2RaisePriceDialog : public AdvertOfferDialog {
public:
    static constexpr const char* kTypeName = "Adv2RaisePriceDialog";
    static constexpr std::string_view kVipDoubleKey = "ui.offer.raisePrice.vip";
    engine::Ref<engine::Label> lb_Times;
    engine::Ref<engine::Label> lb_double4VIP;
    engine::Ref<engine::GameObject> playBtnGroup;
    engine::Ref<engine::Label> lb_timeLeft;
    model::CompanyController* controller = nullptr;

    void InitDialog(std::string_view msg, std::string_view caption, std::string_view strConfirm,
                    std::string_view stCancel, ProcessConfirm onConfirm, ProcessCancel onCancel);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void ResolveFields() override;
    std::string_view Placement() const override { return OfferPlacements::kRaisePrice; }
    bool ChecksEachFrame() const override { return false; }
    void CloseKind() override;

private:
    bool RaiseRunning() const;
};

// The notice that a new route has opened: two labels, no buttons, no blocker, no tweens;
// it is closed from outside (its click-to-close widget, the daily step, a guide step).
class NewRouteDoneDialog : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "NewRouteDoneDialog";
    engine::Ref<engine::Label> lb_text;
    engine::Ref<engine::Label> lb_city;

    void InitDialog(std::string_view content, std::string_view cityName);
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    engine::Json paths_;
};

// A label that localises its own design-time text once, when it starts.
class SelfLocalizedLabel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "SelfLocalizedLabel";
    engine::Ref<engine::Label> label;
    std::string key;

    void ApplyLocalization();

protected:
    void Start() override;
};

}  // namespace ui
