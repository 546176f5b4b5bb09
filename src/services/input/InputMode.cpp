#include "services/input/InputMode.h"

namespace services {

InputMode::~InputMode() = default;

}  // namespace services
