#pragma once
// Stand-ins for the frames of the screens still to be written, one class per frame id,
// so that every id of the frame table builds and opens. They live apart from the real
// frame classes of the same names; a screen registers its own class for its id
// (UiBuilder::SetFrameClass) and its stand-in here can then go.

#include "ui/framework/frames/PlaceholderFrame.h"

namespace ui::placeholder {

class LoadingTipFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class MainHudFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class BattleFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class LoginFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class FreeDiamondFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class MailFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class RouteListFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class RouteDetailFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class StaffListFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class StaffDetailFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class TaskTicketFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class FlipBoardFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};
class ItemShopFrame final : public PlaceholderFrame {
public:
    using PlaceholderFrame::PlaceholderFrame;
};

}  // namespace ui::placeholder
