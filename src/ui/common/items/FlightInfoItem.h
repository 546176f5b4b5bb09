#pragma once
// A four-label flight row of the route detail screen (name, take-off time, status,
// passengers on board); a tap posts `clickMsgName` with the flight's id.

#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
namespace model {
class PBFlight;
}

namespace ui {

class FlightInfoItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "FlightInfoItem";
    // Between a caption and its value.
    static constexpr std::string_view kCaptionSeparator = " ";

    std::string clickMsgName;
    engine::Ref<engine::Label> label1, label2, label3, label4;
    engine::Ref<engine::Sprite> bg;
    // The flight shown (owned by its route), or none.
    const model::PBFlight* flight = nullptr;

    void Init(const model::PBFlight* shown);
    void Refresh();
    // Posts the flight's id under clickMsgName (nothing without a flight or a name).
    void OnClick();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "clickMsgName", "widgets" (field -> child path).
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
};

}  // namespace ui
