#pragma once
// The names of the calls by which the UI event system tells an object under the pointer
// what happened (sent to every behaviour of that object, no receiver required), and
// their arguments:
//   OnPress(bool pressed)      the pointer went down (true) or up (false) on the object
//   OnClick()                  pressed and released on the same object without dragging away
//   OnHover(bool over)         the mouse entered or left the object
//   OnDragStart() / OnDragEnd() a drag of the pressed object began or ended
//   OnDrag(Vec2 delta)         the pressed object is dragged by delta UI units
//   OnDragOver(GameObject*)    a dragged object entered this one (argument: the dragged one)
//   OnDragOut(GameObject*)     a dragged object left this one
//   OnDrop(GameObject*)        a dragged object was released over this one
//   OnScroll(float delta)      the mouse wheel turned over the object
//   OnSelect(bool selected)    the object gained or lost the keyboard focus
//   OnInput(std::string text)  text typed while the object has the focus
//   OnKey(int keyCode)         a key went down while the object has the focus
//   OnTooltip(bool show)       the mouse rested on the object long enough for its tooltip
//                              (true), or moved off it or pressed (false)

namespace engine::ui_events {

inline constexpr const char* kOnPress = "OnPress";
inline constexpr const char* kOnClick = "OnClick";
inline constexpr const char* kOnHover = "OnHover";
inline constexpr const char* kOnDragStart = "OnDragStart";
inline constexpr const char* kOnDrag = "OnDrag";
inline constexpr const char* kOnDragEnd = "OnDragEnd";
inline constexpr const char* kOnDragOver = "OnDragOver";
inline constexpr const char* kOnDragOut = "OnDragOut";
inline constexpr const char* kOnDrop = "OnDrop";
inline constexpr const char* kOnScroll = "OnScroll";
inline constexpr const char* kOnSelect = "OnSelect";
inline constexpr const char* kOnInput = "OnInput";
inline constexpr const char* kOnKey = "OnKey";
inline constexpr const char* kOnTooltip = "OnTooltip";

// Key codes the UI reacts to (the backend's key codes for these keys).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;

}  // namespace engine::ui_events
