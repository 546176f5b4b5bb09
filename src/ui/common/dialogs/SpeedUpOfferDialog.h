#pragma once
// The speed-up dialog: the time left on a running job (a new route opening, a food
// research, an airplane repair, a training game's cool-down) and two ways to shorten it,
// an advert (or a save-time card) and mana. The company shows it with the two callbacks
// that do the work and closes it when the job ends. The time left, the mana price and
// the card marks follow the clock every frame; the time left stops at zero.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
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

class SpeedUpOfferDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "SpeedUpOfferDialog";
    // The timer kinds.
    static constexpr int32_t kNewRoute = 1;
    static constexpr int32_t kFoodResearch = 2;
    static constexpr int32_t kRepair = 3;
    static constexpr int32_t kTraining = 4;

    engine::Ref<engine::Label> lb_Caption;
    engine::Ref<engine::Label> lb_Message;
    engine::Ref<engine::GameObject> oneBtnGroup;
    engine::Ref<engine::GameObject> twoBtnGroup;
    engine::Ref<engine::Label> lb_byAd;
    engine::Ref<engine::Label> lb_byMana;
    engine::Ref<engine::Label> lb_byMana4OneBtn;
    ProcessConfirm proccessAd;
    ProcessCancel proccessDiamond;
    engine::Ref<PriceInfo> price_mana;
    engine::Ref<engine::GameObject> price_byAd;
    engine::Ref<PriceInfo> price_mana4OneBtn;
    engine::Ref<engine::Label> lb_timeLeft;
    engine::Ref<engine::Label> lb_percent;
    engine::Ref<engine::Sprite> sp_progress;
    engine::Ref<engine::GameObject> useSaveTimeCard;
    engine::Ref<engine::GameObject> useSaveTimeCard4OneBtn;
    int32_t category = 0;
    bool initialised = false;
    model::CompanyController* controller = nullptr;

    void InitSpeedUp(int32_t category, ProcessConfirm onConfirm, ProcessCancel onDouble);
    void RefreshTexts();
    void RefreshTimeLeft();
    // The whole seconds left on the kind's job, never below 0 (0 for an unknown kind).
    int32_t SecondsLeft() const;

    // The template's buttons: the advert, the mana and the close button.
    void OnConfirm();
    void OnDouble();
    void OnClose();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Update() override;
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;

private:
    // The controller while it is still the running one.
    model::CompanyController* Controller();
    engine::Json paths_;
};

}  // namespace ui
