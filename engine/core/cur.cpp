// Mouse cursors. (Selection hooks only so far.)
#include "engine/core/cur.h"

void CUR_SetMouseParam(float) {}
int CUR_SetNum(const char*) { return 1; }
void CUR_Render() {}
