#pragma once
// The wall clock of a headless run: it starts at the whole second of the launch and moves
// exactly 1/60 s a frame, however fast the machine runs. The game clock counts whole
// milliseconds of this time; from a launch at an arbitrary fraction of a second (and
// with 1/60 s cut to whole ticks each frame) its game minutes fell on one frame or the
// next from run to run, and the same seed gave different pictures.

#include <cstdint>

namespace app {

class HeadlessClock {
public:
    static constexpr int64_t kFramesPerSecond = 60;

    explicit HeadlessClock(int64_t launchTicks);
    // Becomes the engine's wall clock until destroyed.
    void Install();
    ~HeadlessClock();
    HeadlessClock(const HeadlessClock&) = delete;
    HeadlessClock& operator=(const HeadlessClock&) = delete;

    // One frame later.
    void NextFrame() { ++frame_; }
    int64_t Frame() const { return frame_; }
    // The time of the current frame, in ticks.
    int64_t Ticks() const;

private:
    int64_t start_;
    int64_t frame_ = 0;
    bool installed_ = false;
};

}  // namespace app
