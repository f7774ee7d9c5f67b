// Input actions (acts). (Start-up hooks only so far.)
#include "engine/core/act.h"

void ACT_Init() {}
void ACT_ResetAll() {}
