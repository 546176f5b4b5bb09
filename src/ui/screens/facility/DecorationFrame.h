#pragma once
// The build list (frame 29): every airport object whose next level the company may
// build now, each with its price. A tap on an entry pays for that level, records it,
// builds the object and the objects that come with it in the airport, and closes the
// list once they all stand. While one build runs, further taps are ignored: each would
// pay again for a level the list never offered.

#include <cstdint>
#include <string_view>

#include "engine/scene/Task.h"
#include "ui/framework/frames/UiFrame.h"

namespace facility {

class DecorationFrame : public ui::UiFrame {
public:
    // The list's price refresh, by name on the frame's root.
    static constexpr std::string_view kViewCashChange = "OnCashChange";

    static DecorationFrame* Instance();

    explicit DecorationFrame(int32_t frameId);
    ~DecorationFrame() override;

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;
    void UnRegisterHandlers(ui::GuiMessageDispatcher* dispatcher) override;

    void OnCashChange();
    // A build of this frame is under way, or done with the frame still closing.
    bool Building() const { return !build_.Done() || built_; }

    // The build of object `objectType`'s next level, step by step: refused with a toast
    // (company level, a missing prerequisite) or by the payment check, changing nothing;
    // otherwise paid, recorded and saved, then built in the airport with its dependents,
    // and the frame closes.
    engine::Task BuildItem(int32_t objectType);

private:
    void CloseMsg(const ui::GuiMessage& message);
    void BuildItemMsg(const ui::GuiMessage& message);

    engine::Task build_;
    // Set when a build has finished: the frame closes at the manager's next step, and
    // a tap delivered before that must not start a second build.
    bool built_ = false;
    bool cashWatched_ = false;
};

}  // namespace facility
