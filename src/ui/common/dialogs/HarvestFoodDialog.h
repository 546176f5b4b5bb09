#pragma once
// The harvest dialog of the kitchen: one count tile per kitchen line (its food and the
// units waiting), and three buttons: harvest, harvest doubled for a rewarded advert, and
// harvest doubled for diamonds. Any button closes the dialog at once (no closing tween);
// the advert button works only while the harvest advert is ready, else it shows the
// not-ready toast and the dialog stays open. The dialog does not check the diamonds: the
// caller's diamond callback does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Ref.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogView.h"

namespace engine {
class Label;
}

namespace ui {

class UIGrid;

class HarvestFoodProductionDialog : public DialogView {
public:
    static constexpr const char* kTypeName = "HarvestFoodProductionDialog";
    static constexpr std::string_view kTemplate = "dialog_harvest_food";
    static constexpr std::string_view kTileNamePrefix = "HarvestFood";
    static constexpr std::string_view kMessagePrefixKey = "ui.harvest.message.prefix";
    static constexpr std::string_view kMessageSuffixKey = "ui.harvest.message.suffix";
    // The advert placement of the doubled harvest (the advert service's kitchen placement).
    static constexpr std::string_view kPlacement = "adv_kitchen";

    engine::Ref<engine::Label> lb_Caption, lb_Message, lb_Confirm, lb_Double, lb_manaCost;
    ProcessConfirm proccessConfirm;
    ProcessCancel proccessDouble;
    ProcessThirdBtn processDoubleByMana;
    engine::Ref<UIGrid> foodGrid;
    std::string foodItemPrefab;

    // ---- the hosting (the dialog registry's myHarvestFoodWrapper slot) ----
    static bool CanShowHarvestFoodProductionDialog();
    // Refused with a log line while the dialog is open or loading.
    static void ShowHarvestFoodProductionDialog(std::string_view caption, std::string_view msg,
                                                std::string_view strConfirm, std::string_view strDouble,
                                                std::string_view strMana, ProcessConfirm onConfirm,
                                                ProcessCancel onDouble, ProcessThirdBtn onByMana);
    // Destroys the view at once; nothing when there is none.
    static void CloseHarvestFoodProductionDialog();

    void InitDialog(std::string_view msg, std::string_view caption, std::string_view strConfirm,
                    std::string_view strDouble, std::string_view strMana, ProcessConfirm onConfirm,
                    ProcessCancel onDouble, ProcessThirdBtn onByMana);
    void OnConfirm();
    void OnDouble();
    void OnUseMana();
    // One count tile per kitchen line, in line order.
    void BuildFoodGrid();
    // The tiles under the grid, in order (those being destroyed left out).
    std::vector<engine::GameObject*> Tiles() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void ResolveFields() override;
    std::vector<engine::Widget*> TweenLabels() const override;

private:
    // The close, then the callback (copied first: the close destroys this view).
    void CloseThenRun(const std::function<void()>& callback);
    engine::Json paths_;
};

}  // namespace ui
