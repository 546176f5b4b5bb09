#pragma once
// The view of the recruiting offer: the offer's name and text with its advert button,
// the time left of its hour, and the recruit result with its three-second search and the
// candidate's card. The frame asks for its operations by name (RecruitFrame::View).
//
// Widgets are named in the template ("widgets": field name -> child path;
// "localizedLabels").

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"
#include "ui/screens/shop/RecruitSearch.h"

namespace engine {
class GameObject;
}

namespace shop {

class RecruitWrapper : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "RecruitWrapper";
    static constexpr std::string_view kTemplate = "recruit_offer";
    static constexpr std::string_view kFrameTableTemplate = "frame_recruit";

    using Object = engine::Ref<engine::GameObject>;

    Object lb_msg, adGroup, sp_ad_icon, lb_ad_name, timeLeftGroup, lb_timeLeft;
    // The recruit result overlay with its search (its widgets are named there).
    RecruitSearch search;
    std::vector<Object> lb_localizations;
    bool labelsLocalized = false;

    static void Register();

    void Init();
    void InitLocalizationLabels();
    void ShowRecruitProgress();
    void CloseRecruit();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<std::string> labelPaths_;
};

}  // namespace shop
