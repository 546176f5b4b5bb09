/*
 * Tracks frames by id alone. Open and close requests fill two waiting lists, and Update applies
 * them to the list of open ids, whose last entry is the top frame. Requests check before they add,
 * so an id stands at most once in each list.
 */
#include "ui/framework/GuiManager.h"

#include <algorithm>

namespace ui {

GuiManager::GuiManager() {
    openFrames_.reserve(16);
    pendingOpen_.reserve(16);
    pendingClose_.reserve(16);
    applying_.reserve(16);
}

void GuiManager::Start() {}

bool GuiManager::Contains(const std::vector<int32_t>& ids, int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void GuiManager::Erase(std::vector<int32_t>& ids, int32_t id) { std::erase(ids, id); }

void GuiManager::OpenFrame(int32_t frameId) {
    if (frameId < 1) return;
    // With 4 and 5 open and 4 waiting to close, OpenFrame(4) leaves only 5 open and queues 4. The
    // next Update gives the order 5, 4, so frame 4 ends on top.
    if (Contains(pendingClose_, frameId)) {
        // Closed now, so it opens again from scratch.
        Erase(pendingClose_, frameId);
        Erase(openFrames_, frameId);
    }
    if (Contains(openFrames_, frameId) || Contains(pendingOpen_, frameId)) return;
    pendingOpen_.push_back(frameId);
}

void GuiManager::CloseFrame(int32_t frameId, bool immediately) {
    (void)immediately;
    // An opening not yet applied is simply withdrawn; the id never reaches the open list.
    if (Contains(pendingOpen_, frameId)) {
        Erase(pendingOpen_, frameId);
        return;
    }
    if (Contains(openFrames_, frameId) && !Contains(pendingClose_, frameId)) pendingClose_.push_back(frameId);
}

void GuiManager::CloseAllFrames() {
    for (int32_t id : openFrames_)
        if (!Contains(pendingClose_, id)) pendingClose_.push_back(id);
}

bool GuiManager::IsFrameOpen(int32_t frameId) const {
    // A frame waiting to close still counts as open until Update removes it.
    return Contains(openFrames_, frameId) || Contains(pendingOpen_, frameId);
}

bool GuiManager::IsTopFrame(int32_t frameId) const {
    return !openFrames_.empty() && IsFrameOpen(frameId) && openFrames_.back() == frameId;
}

void GuiManager::Update() {
    // Openings before closings; requests made meanwhile wait for the next step.
    if (!pendingOpen_.empty()) {
        applying_.assign(pendingOpen_.begin(), pendingOpen_.end());
        for (int32_t id : applying_) {
            if (!Contains(openFrames_, id)) openFrames_.push_back(id);
            Erase(pendingOpen_, id);
        }
        applying_.clear();
    }
    if (!pendingClose_.empty()) {
        applying_.assign(pendingClose_.begin(), pendingClose_.end());
        pendingClose_.clear();
        for (int32_t id : applying_) Erase(openFrames_, id);
        applying_.clear();
    }
}

}  // namespace ui
