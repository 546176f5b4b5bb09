#pragma once
// Start and end of the SDL libraries as a whole, for the app's first and last steps.

namespace engine {

// Closes the fonts and shuts SDL and its helper libraries down. Windows, canvases and
// audio backends must be gone first.
void ShutdownSdl();

}  // namespace engine
