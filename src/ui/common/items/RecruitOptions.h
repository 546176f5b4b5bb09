#pragma once
// A recruit option button of the recruit panel: its captions come from the text table
// and its price is shown when it goes live (the good and elite recruits in diamonds, the
// normal recruit in coins at the company's current recruit price). A tap on its info
// mark toggles its hint.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace ui {

class PriceInfo;

class recruitOptions : public TemplateItem {
public:
    static constexpr const char* kTypeName = "recruitOptions";
    static constexpr int32_t kNormalRecruit = 0;
    static constexpr int32_t kGoodRecruit = 1;
    static constexpr int32_t kEliteRecruit = 2;

    int32_t recruitType = kNormalRecruit;
    engine::Ref<PriceInfo> price;
    engine::Ref<engine::GameObject> hintGroup;
    // Labels whose template text is a text key.
    std::vector<engine::Ref<engine::Label>> lb_localizations;

    // The price this option shows now (coins for the normal recruit, diamonds for the
    // good and elite ones), or -1 for another type or without a company.
    int32_t CurrentPrice() const;
    // Localises the captions and fills the price (without the affordability check).
    void ShowPrice();
    void ShowHint();
    void HideHint();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "recruitType", "widgets" (field -> child path; "lb_localizations" a list of
    // paths). The template's info mark calls ShowHint by name.
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool localized_ = false;
};

}  // namespace ui
