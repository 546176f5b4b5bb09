#pragma once
// The view template of each frame id, registered with the frame loader at start before
// the frames are built. Templates are data/templates/frame_<name>.json.

namespace ui {

class FrameLoader;

struct TemplateRegistry {
    // The 44 frame ids of the template table, in its order.
    static void RegisterAllFrames(FrameLoader& loader);
    // Frames that the table leaves without a view but that screens open (the activity
    // centre, the item shop) or close (the battle frame), so opening any id shows a view.
    static void RegisterUnlistedFrames(FrameLoader& loader);
};

}  // namespace ui
