#pragma once
// Puts the settings screen's frame class and template in place of their stand-ins;
// called once at start, before the game world builds its frames.

namespace settings {

void RegisterSettingScreen();

}  // namespace settings
