// Input actions (acts). (Start-up hooks only so far.)
#pragma once

void ACT_Init();
void ACT_ResetAll();
