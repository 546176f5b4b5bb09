#pragma once
// The view of the route promotion: the offer (price, passenger figure, start button),
// then a bar that fills over two seconds, after which the route is promoted, the
// new-route notice names the city and the frame closes.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace board {

class PromotionView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "PromotionView";
    static constexpr std::string_view kResultKey = "board.promotion.result";
    static constexpr float kResultAfterSeconds = 2.0f;

    using Widget = engine::Ref<engine::GameObject>;

    // ---- widgets ----
    Widget startBtn, lb_cost, lb_passengerCount, progressGroup, ps_success, pbar;
    std::vector<Widget> lb_localizations;
    // ---- state ----
    bool isRunning = false;
    float fillSpeed = 0.5f;

    void Init();
    void StartPromotion();
    void ShowResult();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> localizedPaths_;
};

}  // namespace board
