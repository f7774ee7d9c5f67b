// Mouse cursors. (Selection hooks only so far.)
#pragma once

void CUR_SetMouseParam(float speed);
int CUR_SetNum(const char* name);
void CUR_Render();
