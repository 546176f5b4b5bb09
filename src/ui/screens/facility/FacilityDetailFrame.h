#pragma once
// The facility detail (frame 21): the airport facility the player tapped, with its name,
// picture and description, the routes it serves, and its parts, each at its own level.
// The selected part's next level is shown with its price and effect and is upgraded
// here. The tapped facility is the airport scene's detail target; closing the frame
// takes the camera back from the facility and gives the HUD back.

#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "ui/framework/frames/UiFrame.h"

namespace scene {
class Facility;
}

namespace facility {

class FacilityDetailFrame : public ui::UiFrame {
public:
    // Parts whose first level has this display kind show the facility's queue places.
    static constexpr int32_t kQueueDisplayKind = 1;

    static FacilityDetailFrame* Instance();

    explicit FacilityDetailFrame(int32_t frameId);
    ~FacilityDetailFrame() override;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    // The facility shown: the airport scene's detail target (none once it is gone).
    scene::Facility* Target() const;
    // What selecting a part does in the frame: the part becomes the selection, and the
    // facility's queue markers show for parts that set the queue places.
    void SelectChild(int32_t childType);
    void OnCashChange();

    // The object id of the selected part (0 none).
    int32_t selectedChildType = 0;

private:
    void CloseMsg(const ui::GuiMessage& message);
    void SelectChildMsg(const ui::GuiMessage& message);
    void UpgradeChildMsg(const ui::GuiMessage& message);
    void CheckRouteDetailMsg(const ui::GuiMessage& message);

    void ShowQueueMarkers(bool on) const;
    // A call on the view while the frame is open.
    void ToView(std::string_view call, const engine::MessageArg& arg = {});

    bool cashWatched_ = false;
};

}  // namespace facility
