// Mouse cursors: up to 20 animated sprites from cursors.CURSORS, one of them
// current, drawn last in every frame at the mouse position minus its hot
// spot; a cursor may ask for the system arrow instead.
#pragma once

constexpr int CUR_MAX = 20;
constexpr int CUR_NAME_SIZE = 200;

int CUR_Init();
void CUR_Update();
void CUR_Render();
int CUR_SetNum(const char* name);
int CUR_Find(const char* name);
void CUR_SetPos(int x, int y);
void CUR_SetVisible(bool visible);
void CUR_SetMouseParam(float speed);
int CUR_GetX();
int CUR_GetY();
bool CUR_IsOn();
int CUR_GetCurrent();
