#pragma once
// One passenger review in the reviews screen: the review's text, the reviewed route's
// name, the passenger's face and a mark on good reviews. Rows added one after another
// under the same parent fade in one after another; a click opens the route detail on
// the reviewed route.

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct ReviewConfig;
}

namespace ui {

class ReviewItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "ReviewItem";
    // Each earlier row under the parent delays the fade-in by this much.
    static constexpr float kFadeDelayPerRow = 0.2f;

    engine::Ref<engine::GameObject> lb_text, lb_routeName, lb_flightName, sp_avatar, sp_good, ta_bg;
    int32_t routeType = 0;
    const config::ReviewConfig* review = nullptr;

    void Init(int32_t reviewId, int32_t route, int32_t passenger);
    // Fills the row; a row that shows these already is left as it is.
    void Refresh(int32_t reviewId, int32_t route, int32_t passenger);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    int32_t passenger_ = 0;
};

}  // namespace ui
