#include "app/GameRegistration.h"

void RegisterGameBehaviours() {}
