/*
 * Hands the kitchen's frame class, view and row type to the registries that build them, and hangs
 * callbacks on the screen links and the advert manager. The callbacks capture nothing and look the
 * frame up at each call. They can therefore be set before a frame exists.
 */
#include "ui/screens/kitchen/KitchenRegistration.h"

#include "engine/scene/Templates.h"
#include "net/platform/AdManager.h"
#include "ui/common/ScreenLinks.h"
#include "ui/common/UiHost.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/kitchen/FoodFrame.h"
#include "ui/screens/kitchen/FoodWrapper.h"
#include "ui/screens/kitchen/KitchenLineItem.h"

namespace kitchen {

namespace {
// Null both when no frame has been built and when it is built but closed, so callers need one
// test.
FoodFrame* OpenFrame() {
    FoodFrame* frame = FoodFrame::Instance();
    return frame && frame->IsActive() ? frame : nullptr;
}
}  // namespace

void RegisterKitchenScreen() {
    ui::UiBuilder::SetFrameClass<FoodFrame>(ui::FrameIdTable::Food);
    FoodWrapper::Register();
    engine::BehaviourRegistry::Register<KitchenLineItem>(KitchenLineItem::kTypeName);
    // The braces fill the links by position, so the order of the lambdas matters.
    ui::ScreenLinks::SetKitchen({
        [] { return OpenFrame() != nullptr; },
        [] {
            if (FoodFrame* frame = OpenFrame()) frame->Refresh();
        },
        [] {
            if (FoodFrame* frame = OpenFrame()) frame->RefreshKitchenLines();
        },
        [] {
            // Uses Instance rather than OpenFrame, so the page goes back to 0 on a closed frame
            // too.
            if (FoodFrame* frame = FoodFrame::Instance()) frame->currentPage = 0;
        },
    });
    // The doubled harvest, the storage slot and the production speed-up pay out only
    // while the kitchen is open.
    net::AdManager::SetRewardStep(net::AdPlacements::kKitchen, [] {
        if (FoodFrame* frame = OpenFrame()) frame->HarvestLineByAdDone();
    });
    net::AdManager::SetRewardStep(net::AdPlacements::kFoodSpeedUp, [] {
        if (FoodFrame* frame = OpenFrame()) frame->HideSpeedUpGroup();
    });
}

}  // namespace kitchen
