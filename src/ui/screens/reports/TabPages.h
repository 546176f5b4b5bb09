#pragma once
// The two-tab strip of the company level and reviews screens: a group of toggles, one
// page root per tab, and a sprite and label per tab coloured on and off. A toggle turned
// on shows its page; ResetPage goes back to the first tab.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace reports {

struct TabColors {
    engine::Color labelOn;
    engine::Color spriteOn;
    engine::Color spriteOff;
};

class TabPages {
public:
    using Widget = engine::Ref<engine::GameObject>;

    TabPages() = default;
    TabPages(const TabPages&) = delete;
    TabPages& operator=(const TabPages&) = delete;
    ~TabPages();

    std::vector<engine::Ref<engine::Toggle>> choosetoggles;
    std::vector<Widget> tagPages, chooseSprite, chooseLabel;

    // Reads the template's lists "toggles", "pages", "tabSprites" and "tabLabels".
    void Configure(const engine::Json& fields);
    // Resolves them under the view's root and listens to the toggles; `showPage` runs for
    // the page a toggle turned on.
    void Bind(engine::GameObject& root, TabColors colors, std::function<void(int32_t)> showPage);
    // Puts toggle `page` on without running showPage (the view's start).
    void Select(int32_t page);
    // Toggle 0 on, 1 off, the tabs coloured, page 0 shown.
    void ResetPage();
    // While true the toggles' changes are ignored.
    bool settingUp = true;

private:
    void Changed(engine::Toggle* toggle);
    void Paint(size_t index, bool on);

    std::vector<std::string> togglePaths_, pagePaths_, spritePaths_, labelPaths_;
    TabColors colors_{};
    std::function<void(int32_t)> showPage_;
};

}  // namespace reports
