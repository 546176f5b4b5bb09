/*
 * Binds the frame class to the Mail frame id, then has the view register its own type and
 * template.
 */
#include "ui/screens/mail/MailRegistration.h"

#include "ui/framework/frames/FrameIdTable.h"
#include "ui/framework/frames/UiBuilder.h"
#include "ui/screens/mail/MailFrame.h"
#include "ui/screens/mail/MailWrapper.h"

namespace mail {

void RegisterMailScreen() {
    ui::UiBuilder::SetFrameClass<MailFrame>(ui::FrameIdTable::Mail);
    MailWrapper::Register();
}

}  // namespace mail
