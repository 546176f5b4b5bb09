#pragma once
// The pictures of the staff's reliefs, painted by the program: an employee's picture (the
// job's figure on the quality colour, brighter or greyer with the mood), the depth image
// of a bust that raises it, and a rolling height image for terrain tiles.

#include <cstdint>
#include <string_view>

#include "engine/render/Image.h"

namespace scene::relief_pictures {

inline constexpr int kPictureWidth = 120;
inline constexpr int kPictureHeight = 150;
// The mood suffixes of the picture names: cheerful (mood above 7), weary (above 1),
// tired.
inline constexpr std::string_view kCheerful = "_a";
inline constexpr std::string_view kWeary = "_b";
inline constexpr std::string_view kTired = "_c";

// The character's picture for a mood suffix (an unknown character: the pilot figure).
engine::Image Picture(int32_t characterId, std::string_view moodSuffix);
// The bust's depth image, kPictureWidth x kPictureHeight: white is near.
engine::Image Depth();
// A height image of `width` x `height` pixels, gentle hills.
engine::Image Heights(int width, int height);

}  // namespace scene::relief_pictures
