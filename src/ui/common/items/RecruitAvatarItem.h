#pragma once
// A character offered in the staff shop for diamonds: the avatar in its quality colour,
// and either the price or an "already hired" mark. A tap hires the character for a
// fixed diamond price, greets the player with one of the character's lines, saves and
// refreshes the shop; the diamonds are taken only once the hire is certain to succeed.

#include <cstdint>
#include <string_view>

#include "config/BalanceTables.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace engine {
class GameObject;
class Label;
class Sprite;
}  // namespace engine
namespace model {
class CompanyController;
}

namespace ui {

class MessageButton;

// What the avatar item needs of the shop screen that lists it.
class RecruitShop {
public:
    virtual ~RecruitShop() = default;
    // The character the shop features (the one tapped last).
    virtual void SetSelectedCharacter(int32_t peopleId) = 0;
    virtual void Refresh() = 0;
};

class RecruitAvatarItem : public TemplateItem {
public:
    static constexpr const char* kTypeName = "RecruitAvatarItem";
    static constexpr int32_t kDiamondCost = config::BalanceTables::CharacterPrice;

    engine::Ref<engine::Sprite> sp_bg, sp_avatar;
    engine::Ref<engine::GameObject> lb_already;
    engine::Ref<engine::Label> lb_cost;
    engine::Ref<MessageButton> clickAvatarMsgItem;
    int32_t peopleId = 0;
    // The shop that owns the item (not owned; may be none).
    RecruitShop* shop = nullptr;

    // Shows the character of `peopleId` for the shop.
    void Init(RecruitShop* owner);
    // The tap: hires the character (see Hire).
    void OnClick();

    // What a tap did.
    enum class HireResult { AlreadyHired, NotHireable, NoDiamonds, Hired };
    // The tap on the avatar of `peopleId`, on the given company: a toast when the
    // character is employed; else the shop's selection, and with the diamonds the hire,
    // the greeting, the save and the shop's refresh.
    static HireResult Hire(model::CompanyController& controller, int32_t peopleId, RecruitShop* shop = nullptr);

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    // Fields: "peopleId", "widgets" (field -> child path).
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
};

}  // namespace ui
