#pragma once
// The company's cash and the player's mana on a screen: both are written when the
// component starts; afterwards the cash label follows the company's cash each frame and
// the mana label keeps its first text.

#include <cstdint>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace ui {

class CashManaLabels : public TemplateItem {
public:
    static constexpr const char* kTypeName = "CashManaLabels";
    static constexpr std::string_view kPrefix = "[ffd86b]";
    static constexpr std::string_view kSuffix = "[-]";

    engine::Ref<engine::GameObject> cashLabel, repLabel;
    int32_t shownCash = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowCash(int32_t cash);
};

}  // namespace ui
