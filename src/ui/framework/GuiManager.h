#pragma once
// The frame manager: keeps the frames that are open, in opening order (the last is the
// top frame), and turns open and close requests into changes once per step, so no
// frame opens or closes while messages are delivered or frames update.
//
// For now it manages frame ids only; the frames themselves (their views, activation
// hooks, modal input blocking and message dispatcher) join it with the frame base.

#include <cstdint>
#include <vector>

namespace ui {

class GuiManager {
public:
    GuiManager();

    // Start and per-step driver, called by the game world.
    void Start();
    void Update();

    // Asks a frame to open at the next step; a frame already open or waiting stays so.
    // A frame waiting to close is closed at once and opens again at the next step.
    void OpenFrame(int32_t frameId);
    // Asks an open frame to close at the next step (queued once); a frame still waiting
    // to open is dropped from that list. `immediately` has no effect.
    void CloseFrame(int32_t frameId, bool immediately = false);
    // Queues every open frame for closing at the next step.
    void CloseAllFrames();
    // Open, or waiting to open.
    bool IsFrameOpen(int32_t frameId) const;
    bool IsTopFrame(int32_t frameId) const;

    const std::vector<int32_t>& OpenFrames() const { return openFrames_; }

private:
    static bool Contains(const std::vector<int32_t>& ids, int32_t id);
    static void Erase(std::vector<int32_t>& ids, int32_t id);

    std::vector<int32_t> openFrames_;
    std::vector<int32_t> pendingOpen_;
    std::vector<int32_t> pendingClose_;
    std::vector<int32_t> applying_;  // reused each step
};

}  // namespace ui
