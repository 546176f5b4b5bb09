#pragma once
// The view of the scenario screen: the bubbles of the lines shown so far under
// `itemGroup`, each placed at `nextY` and the next one below it by the bubble's height,
// and the close button once the last line shows.
//
// Widgets are named in the template ("widgets": itemGroup, closeBtn; "itemTemplate": the
// line's template).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "ui/common/items/TemplateItem.h"

namespace config {
struct ScenarioSequence;
}
namespace engine {
class GameObject;
}

namespace city {

class ScenarioView : public ui::TemplateItem {
public:
    static constexpr const char* kTypeName = "ScenarioView";
    static constexpr std::string_view kDefaultItemTemplate = "item_chat_bubble";

    engine::Ref<engine::GameObject> itemGroup, closeBtn;
    std::string itemPrefab{kDefaultItemTemplate};

    int32_t nextLine = 1;
    const config::ScenarioSequence* dialogue = nullptr;
    bool isFinished = false;
    float nextY = 0;
    // Lines shown so far.
    int32_t LinesShown() const { return linesShown_; }

    void Init();
    void SpeedUpDialog();

    bool HandleMessage(std::string_view name, const engine::MessageArg& arg) override;
    void ConfigureFields(const engine::Json& fields) override;

protected:
    void Awake() override;

private:
    void ShowNextLine();
    void AddLine(int32_t speaker, const std::string& text, bool leftSide);
    void Finish();
    int32_t linesShown_ = 0;
    std::vector<std::string> labelPaths_;
};

}  // namespace city
