#pragma once
// The help part of a frame: a help button, and a group that opens below it with one row
// per help entry of the frame's current page (the configuration's help table, keyed by
// frame id and page). The frame base places it on frames with a help panel and sends it
// ToggleHelp(page index from 0) and CloseHelp; each row posts the help item message with
// its entry's id, which the frame acts on.

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Panel;
class Sprite;
class TweenScale;
}  // namespace engine

namespace ui {

class UIGrid;

class HelpPanel : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "HelpPanel";
    static constexpr const char* kHelpItemTemplate = "help_item";
    // Shown when a page has no help entries (a developer's notice, not localised).
    static constexpr const char* kNoHelpText = "No help for this page yet";

    engine::Ref<engine::GameObject> helpBtnGO;
    engine::Ref<engine::GameObject> helpGroupGo;
    engine::Ref<engine::Panel> helpContentPanel;
    engine::Ref<UIGrid> helpItemsGrid;
    std::string helpItemPrefab = kHelpItemTemplate;
    engine::Ref<engine::TweenScale> helpGroupTs;
    engine::Ref<engine::Sprite> helpContentBg;
    engine::Ref<engine::Panel> helpCotentScrollViewPanel;
    int32_t frameId = 0;

    void ToggleHelp(int32_t pageIndex);
    void CloseHelp();
    void ShowHelpContent();
    void FitHelpContent(int rows);
    bool IsOpen() const;

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void Configure(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    std::string buttonPath_, groupPath_, contentPath_, gridPath_, bgPath_, scrollPath_;
};

}  // namespace ui
