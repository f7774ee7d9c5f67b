// Random numbers on the C library's rand, a 100 ms tick that throttles
// random events independently of the frame rate, and plane geometry in
// screen coordinates (x to the right, y downward).
#pragma once

void CAL_InitRandom();
void CAL_UpdateTick();
bool CAL_IsTick();

int CAL_Random(int a, int b);
bool CAL_RandomBool();
bool CAL_RandomChance(int n, int k);

bool CAL_IsPointInRect(int x, int y, int left, int top, int w, int h);
bool CAL_IsPointInCircle(int x, int y, int cx, int cy, int r);
double CAL_GetDistance(int x1, int y1, int x2, int y2);
double CAL_GetAngle(int x1, int y1, int x2, int y2);
int CAL_Round(double v);
bool CAL_IsEqual(float a, float b);
