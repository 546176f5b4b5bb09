#pragma once
// The view of the sign-in board: one day tile per sign-in day, shown from the company
// controller's list on Refresh (only when the tiles and the days are as many). The
// template names the tiles ("items": child paths) and the labels to translate
// ("localizedLabels").

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace ui {
class SignInDayItem;
}

namespace tasks {

class RewardClaimView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "RewardClaimView";
    static constexpr std::string_view kTemplate = "reward_claim_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_reward_claim";

    std::vector<engine::Ref<ui::SignInDayItem>> items;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;

    void Refresh();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> itemPaths_, labelPaths_;
};

}  // namespace tasks
