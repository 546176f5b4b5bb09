#pragma once
// What the route screens' tests share: the detail frame shown on a route without the
// frame manager, and a message sent as a button would and delivered at once.

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/framework/frames/GuiMessage.h"
#include "ui/framework/frames/GuiMessageDispatcher.h"
#include "ui/screens/routes/RouteDetailFrame.h"

namespace route_testing {

class TestDetailFrame : public routes::RouteDetailFrame {
public:
    using RouteDetailFrame::RouteDetailFrame;
    void Show(int32_t route) {
        routeType = route;
        isActive = true;
        Active();
    }
};

inline void Send(ui::GuiMessageDispatcher& dispatcher, std::string_view name, int32_t value = 0) {
    auto message = std::make_unique<ui::GuiDataMessage>(name);
    message->intValue = value;
    dispatcher.PostMessage(std::move(message));
    dispatcher.Update();
}

}  // namespace route_testing
