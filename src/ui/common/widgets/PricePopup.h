#pragma once
// A coin amount that rises and vanishes where money was earned. Each ShowPrice shows the
// amount and plays the rise again from its start; the end of the rise hides it.
// Template widgets: "price" (a price widget), "tp" (the position tween of the rise).

#include <cstdint>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class TweenPosition;
}

namespace ui {

class PriceInfo;

class PricePopup : public TemplateItem {
public:
    static constexpr const char* kTypeName = "PricePopup";

    engine::Ref<PriceInfo> price;
    engine::Ref<engine::TweenPosition> tp;

    void ShowPrice(int32_t amount);
    void HidePopup();
    int HideCount() const { return hideCount_; }

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;

protected:
    void Awake() override;

private:
    bool finishAdded_ = false;
    int hideCount_ = 0;
};

}  // namespace ui
