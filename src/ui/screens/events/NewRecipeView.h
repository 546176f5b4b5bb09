#pragma once
// The view of the reward popup: one tile per record of the popup frame, under a caption
// (another caption when the first record is of type 1). The template names the widgets
// ("widgets"), the tile template ("itemPrefab") and the labels to translate.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace events {

class NewRecipeView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "NewRecipeView";
    static constexpr std::string_view kTemplate = "new_recipe_frame";
    static constexpr std::string_view kFrameTableTemplate = "frame_pending_close";
    static constexpr std::string_view kSecondCaptionKey = "popup.caption.unlock";
    static constexpr std::string_view kPopupSound = "popup";
    static constexpr std::string_view kFlyMethod = "PlayNewRecipeItemsFly";

    engine::Ref<engine::GameObject> itemGrid, caption;
    std::vector<engine::Ref<engine::GameObject>> lb_localizations;
    std::string itemPrefab;

    void Fill();
    size_t TileCount() const;
    // Every tile leaves the grid and flies to the HUD's fly target (nothing happens
    // while there is no HUD to fly to).
    void PlayNewRecipeItemsFly();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<std::string> labelPaths_;
};

}  // namespace events
