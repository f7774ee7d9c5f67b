// Fonts and text printing. (Interface only so far: prints nothing.)
#include "engine/media/fnt.h"

int FNT_Init() { return 1; }
void FNT_ResetFX() {}
void FNT_SetFX(CFX*) {}
int FNT_Load(const char*) { return 0; }
FNT_Font* FNT_Find(const char*) { return nullptr; }
void FNT_ForgetAll() {}
int FNT_PrintText(float, float, const char*, int, const char*) { return 1; }
int FNT_GetWidthText(const char*, const char*) { return 0; }
int FNT_GetLineWidth(const char*, const unsigned short*, int* units) {
    if (units) *units = 0;
    return 0;
}
void FNT_SetColor(const char*, int, int, int, int) {}
int FNT_PrintArgs(float, float, const char*, int, const char*, const FMT_Arg*, int, const char*) { return 1; }
int FNT_GetWidthArgs(const char*, const char*, const FMT_Arg*, int) { return 0; }
std::string FNT_FormatBounded(const char* format, const FMT_Arg* args, int count, const char* who) {
    return FMT_Format(format, args, count, who);
}
bool FNT_ToUnits(const char*, unsigned short* out, int* count) {
    out[0] = 0;
    *count = 0;
    return true;
}
int FNT_PrintStaticArgs(const FNT_StaticPlace&, int, const char*, const FMT_Arg*, int, const char*) { return 1; }
