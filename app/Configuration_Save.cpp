#include "app/Configuration_Save.h"

void Configuration_Save::Save() {}
