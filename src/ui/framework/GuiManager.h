#pragma once
// The frame manager lives with the frame base in frames/; this name stays for its users.
#include "ui/framework/frames/GuiManager.h"
