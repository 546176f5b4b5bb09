#pragma once
// Runs the tutorial guides; stepped every frame by the game world. The guides
// themselves join it with the guide tables.

namespace core {

class GuideManager {
public:
    void Tick() {}
};

}  // namespace core
