#include "ui/common/UIUtil.h"

// The operations of UIUtil are defined with their parts (see UIUtil.h).
