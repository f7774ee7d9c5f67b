// Named static values: three fixed tables of constants from the engine data
// (texts with position, font and alignment; integers; numbers), addressed by
// "key_index". Lookups are linear; each frame the entries used in the last
// frame move to the front.
#pragma once

constexpr int GUI_STATIC_ROWS = 300;
constexpr int GUI_STATIC_NAME_SIZE = 200;
constexpr int GUI_STATIC_TEXT_SIZE = 1000;
constexpr int GUI_STATIC_FONT_SIZE = 200;

struct GUI_STATIC_Text {
    bool used;
    char name[GUI_STATIC_NAME_SIZE];
    int counter;
    // Text and font stay where loading put them; reordering moves only these
    // pointers, so a text handed out stays valid for the whole run.
    const char* text;
    const char* font;
    int x;
    int y;
    int align;
};

struct GUI_STATIC_Long {
    bool used;
    char name[GUI_STATIC_NAME_SIZE];
    int counter;
    int value;
};

struct GUI_STATIC_Double {
    bool used;
    char name[GUI_STATIC_NAME_SIZE];
    int counter;
    double value;
};

extern GUI_STATIC_Text GUI_STATIC_Texts[GUI_STATIC_ROWS];
extern GUI_STATIC_Long GUI_STATIC_Longs[GUI_STATIC_ROWS];
extern GUI_STATIC_Double GUI_STATIC_Doubles[GUI_STATIC_ROWS];

int GUI_STATIC_Init();
void GUI_STATIC_Update();

int GUI_STATIC_FindText(const char* full_name);
int GUI_STATIC_FindLong(const char* full_name);
int GUI_STATIC_FindDouble(const char* full_name);

int GUI_STATIC_ConvertNameText(const char* key, int index);
const char* GUI_STATIC_GetText(const char* key, int index);  // nullptr when missing
int GUI_STATIC_GetX(const char* key, int index);
const char* GUI_STATIC_GetFont(const char* key, int index);  // nullptr when missing
int GUI_STATIC_GetLong(const char* key, int index);
double GUI_STATIC_GetDouble(const char* key, int index);
float GUI_STATIC_GetFloat(const char* key, int index);
int GUI_STATIC_AlignToFnt(int align);
