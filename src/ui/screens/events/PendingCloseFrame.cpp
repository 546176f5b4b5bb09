#include "ui/screens/events/PendingCloseFrame.h"
