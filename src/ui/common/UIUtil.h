#pragma once
// UIUtil: the static UI operations that every screen shares, one class divided by role
// (each part in its own file):
//   dialog hosting and the click queries         dialogs/DialogHost.h
//   common, cost, maid and count-down dialogs    dialogs/CommonDialogs.h
//   advert offers, speed-up, flight event, skip   dialogs/AdvertDialogs.h
//   toasts and completion toasts                 dialogs/Toasts.h
//   the busy overlay and the NPC dialogue        dialogs/BusyOverlay.h
//   text, number and time formatting             util/UiFormat.h
//   icon atlases                                 util/AtlasLookup.h
//   escaping outside text for labels             util/TextSafety.h
//   tweens, screen switches and device checks    util/ScreenAndDevice.h
//   reward fly-ins and one-shot effects          effects/RewardEffects.h
//   side messages and the ticker's messages      effects/SideMessages.h
//
//   ui::UIUtil::ShowCommonDialog(message, [] { ... });
//   ui::UIUtil::ShowToast(text);

#include "ui/common/dialogs/AdvertDialogs.h"
#include "ui/common/dialogs/BusyOverlay.h"
#include "ui/common/dialogs/CommonDialogs.h"
#include "ui/common/dialogs/DialogCallbacks.h"
#include "ui/common/dialogs/DialogHost.h"
#include "ui/common/dialogs/Toasts.h"
#include "ui/common/effects/RewardEffects.h"
#include "ui/common/effects/SideMessages.h"
#include "ui/common/util/AtlasLookup.h"
#include "ui/common/util/ScreenAndDevice.h"
#include "ui/common/util/TextSafety.h"
#include "ui/common/util/UiFormat.h"
#include "ui/framework/widgets/DelayedCall.h"
#include "ui/framework/widgets/DeviceChecks.h"
#include "ui/framework/widgets/TweenOps.h"

namespace ui {

class UIUtil : public DialogHost,
               public CommonDialogs,
               public AdvertDialogs,
               public Toasts,
               public BusyOverlay,
               public UiFormat,
               public AtlasLookup,
               public TextSafety,
               public ScreenAndDevice,
               public RewardEffects,
               public SideMessages {
public:
};

}  // namespace ui
