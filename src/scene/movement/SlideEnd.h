#pragma once
// How the end of a motor's slide is reported to its character: the ordinary end of a
// facility's slide, or one of the two steps of a toilet visit.

#include <cstdint>

namespace scene {

enum class SlideEnd : int32_t { MoveByTween, ToiletSit, ToiletEntrance };

}  // namespace scene
