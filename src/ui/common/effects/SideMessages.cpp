/*
 * Picks the label for a side message at once, then hands the work to a detached task that may wait
 * for templates. The panel and the label list are shared by all calls and held through Refs, so
 * objects destroyed elsewhere read as null and are made again on demand. Dead entries must leave
 * the list before a label is picked, because the search dereferences the entries it visits. Scroll
 * messages bypass all of this and go to MessageFeed.
 */
#include "ui/common/effects/SideMessages.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Task.h"
#include "engine/scene/Templates.h"
#include "ui/common/UiHost.h"
#include "ui/common/items/SideMessageLabel.h"
#include "ui/common/widgets/MessageFeed.h"
#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/GuiManager.h"

namespace ui {

namespace {

engine::Ref<engine::GameObject> gSidePanel;
std::vector<engine::Ref<SideMessageLabel>> gSideMsgList;

// What a message does, decided before any template is waited for.
enum class Placement { NewLabel, Reuse, AllBusy };

// Makes room for the label just shown by moving the other visible ones up; hidden labels are not
// moved. A null except moves every visible label.
void ShiftOthersUp(const SideMessageLabel* except) {
    for (const engine::Ref<SideMessageLabel>& ref : gSideMsgList)
        if (SideMessageLabel* label = ref.Get(); label && label != except && label->bVisible) label->ShiftUp();
}

engine::Task ShowSideMsgTask(std::string text, int32_t type, bool needPanel, Placement placement, int reuseIndex) {
    UiHost& host = UiServices::Host();
    if (needPanel) {
        const std::string name(SideMessages::kSidePanelTemplate);
        const bool loaded = co_await host.LoadTemplate(name);
        engine::GameObject* root = UiServices::FindUiRoot();
        engine::GameObject* panel = loaded && root ? engine::Templates::Instantiate(name, root) : nullptr;
        if (!panel) {
            engine::Log::Warning("Side messages: no side panel template " + name);
            co_return;
        }
        panel->transform().SetLocalScale({1, 1, 1});
        panel->transform().SetLocalPosition({0, 0, 0});
        gSidePanel = engine::Ref<engine::GameObject>(panel);
    }
    if (placement == Placement::Reuse || placement == Placement::AllBusy) {
        // Reuse and AllBusy come only with a live panel: without one the list was emptied and the
        // placement stayed NewLabel. So no template wait lies between the start of the task and
        // this use of reuseIndex.
        SideMessageLabel* chosen = reuseIndex >= 0 ? gSideMsgList[reuseIndex].Get() : nullptr;
        if (chosen) chosen->Show(text, type);
        ShiftOthersUp(chosen);
        co_return;
    }
    const std::string name(SideMessages::kSideLabelTemplate);
    const bool loaded = co_await host.LoadTemplate(name);
    // CloseAllSideMsg may have run during the wait, so the panel is read again here; if it is
    // gone, the message ends with the warning below.
    engine::GameObject* panel = gSidePanel.Get();
    engine::GameObject* copy = loaded && panel ? engine::Templates::Instantiate(name, panel) : nullptr;
    SideMessageLabel* label = copy ? copy->GetComponent<SideMessageLabel>() : nullptr;
    if (!label) {
        engine::Log::Warning("Side messages: no side label template " + name);
        if (copy) engine::Destroy(copy);
        co_return;
    }
    copy->transform().SetLocalScale({1, 1, 1});
    copy->transform().SetLocalPosition({0, 0, 0});
    // The list has not grown yet, so its size is the new label's index: the third label becomes
    // SideMsg2.
    copy->SetName(std::string(SideMessages::kSideLabelPrefix) + std::to_string(gSideMsgList.size()));
    const bool first = gSideMsgList.empty();
    gSideMsgList.emplace_back(label);
    label->Show(text, type);
    if (!first) ShiftOthersUp(label);
}

}  // namespace

engine::GameObject* SideMessages::SidePanel() { return gSidePanel.Get(); }

const std::vector<engine::Ref<SideMessageLabel>>& SideMessages::SideMsgList() { return gSideMsgList; }

void SideMessages::ShowSideMsg(std::string_view text, int32_t type) {
    GuiManager* gui = UiServices::Host().Gui();
    if (!gui || !gui->IsFrameOpen(FrameIdTable::CityBoard)) return;
    // Labels taken away with their panel (a level change) leave the list.
    std::erase_if(gSideMsgList, [](const engine::Ref<SideMessageLabel>& ref) { return !ref.Get(); });
    if (!gSidePanel) gSideMsgList.clear();
    const bool needPanel = !gSidePanel;
    Placement placement = Placement::NewLabel;
    int reuseIndex = -1;
    if (!gSideMsgList.empty()) {
        // The first hidden label is taken before a new one is considered: with indices 1 and 3
        // hidden, 1 is used.
        for (int i = 0; i < static_cast<int>(gSideMsgList.size()) && reuseIndex < 0; ++i)
            if (!gSideMsgList[i]->bVisible) reuseIndex = i;
        if (reuseIndex >= 0) {
            placement = Placement::Reuse;
        } else if (static_cast<int32_t>(gSideMsgList.size()) >= kMaxSideMessages) {
            // All five show: the one visible longest (above 0 s; the first wins a tie)
            // takes the message. When all have just appeared, none does.
            placement = Placement::AllBusy;
            // Times of 2, 4.5, 4.5, 1 and 3 s give index 1.
            float longest = 0;
            for (int i = 0; i < static_cast<int>(gSideMsgList.size()); ++i)
                if (gSideMsgList[i]->timeVisible > longest) {
                    longest = gSideMsgList[i]->timeVisible;
                    reuseIndex = i;
                }
        }
    }
    // The task gets its own copy of the text, since the caller's string_view may be dead by the
    // time a template has loaded.
    engine::Task task = ShowSideMsgTask(std::string(text), type, needPanel, placement, reuseIndex);
    task.Detach();
}

void SideMessages::CloseAllSideMsg() {
    gSideMsgList.clear();
    if (engine::GameObject* panel = gSidePanel.Get()) engine::Destroy(panel);
    // Resetting here lets the next call see no panel, whenever Destroy itself takes effect.
    gSidePanel.Reset();
}

void SideMessages::AddScrollMsg(std::string_view msg, int32_t type) {
    if (MessageFeed* feed = MessageFeed::Instance()) feed->AddMessage(msg, type);
}

}  // namespace ui
