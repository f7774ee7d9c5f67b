// Keyboard and mouse input over the platform's event queue. (Start-up hooks and the cursor switch only so far.)
#pragma once

int INPUT_Init();
void INPUT_Update();
void INPUT_Free();
void INPUT_ShowSystemCursor(bool show);
