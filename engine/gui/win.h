// Windows: composite panels put together from sprites. Graphics sets
// (windows_res) say which sprites exist and which rectangles and circles
// each carries as its hit area; window descriptions (windows_sd) place
// sprites of one set at offsets, with a start position and whether the
// player may drag the window. A live window is made from a description; it
// animates each sprite with its own effect, tracks the pointer over its hit
// area (one-frame release-outside and drag events) and can dim the screen
// under itself when drawn.
#pragma once

#include "engine/input/act.h"
#include "engine/media/fx.h"
#include "engine/media/vid.h"

constexpr int WIN_MAX_RES = 50;
constexpr int WIN_MAX_DESC = 50;
constexpr int WIN_MAX_WINDOWS = 20;
constexpr int WIN_NAME_SIZE = 100;  // names keep up to 99 characters
constexpr int WIN_MAX_RES_ELEMENTS = 99;
constexpr int WIN_MAX_DESC_ELEMENTS = 199;
constexpr int WIN_MAX_SHAPES = 10;  // rectangles, and circles, of one element

using WIN_Num = int;

struct WIN_Rect {
    int x, y, w, h;
};

struct WIN_Circle {
    int x, y, r;
};

// One sprite of a graphics set with its hit shapes, relative to where the sprite is placed.
struct WIN_ResElement {
    char sprite_name[WIN_NAME_SIZE];
    VID_SpriteId sprite;  // valid while the set is loaded
    int rect_count;
    int circle_count;
    WIN_Rect rects[WIN_MAX_SHAPES];
    WIN_Circle circles[WIN_MAX_SHAPES];
};

struct WIN_Res {
    bool used;
    bool loaded;
    char name[WIN_NAME_SIZE];
    WIN_ResElement elements[WIN_MAX_RES_ELEMENTS];
    int element_count;
};

struct WIN_DescElement {
    char sprite_name[WIN_NAME_SIZE];
    int x, y;  // offset from the window's position
    bool drawn;
};

struct WIN_Desc {
    bool used;
    char name[WIN_NAME_SIZE];
    char res_name[WIN_NAME_SIZE];
    int start_x, start_y;
    bool movable;
    bool check_borders;
    int box_x, box_y, box_w, box_h;  // hit shapes' bounding box, relative to the window's position
    WIN_DescElement elements[WIN_MAX_DESC_ELEMENTS];
    int element_count;
};

struct WIN_Window {
    bool used;
    char desc_name[WIN_NAME_SIZE];
    char res_name[WIN_NAME_SIZE];
    int x, y;
    bool movable;
    bool check_borders;
    int border_left, border_top, border_w, border_h;
    CFX fx[WIN_MAX_DESC_ELEMENTS];             // one per description element
    int res_element[WIN_MAX_DESC_ELEMENTS];   // the set element each description element stands for
    ACT_Act act;                              // the left mouse button
    bool pressed, over, drag_armed, drag_moving;
    bool released_outside, drag_began, drag_ended;  // one-frame events
    int last_x, last_y;
    CFX own;  // the appear or vanish frame counter
};

extern WIN_Res WIN_Resources[WIN_MAX_RES];
extern WIN_Desc WIN_Descs[WIN_MAX_DESC];
extern WIN_Window WIN_Windows[WIN_MAX_WINDOWS];

int WIN_Init();

WIN_Num WIN_Add(const char* desc_name, int x, int y, bool centre);
WIN_Num WIN_Add2(int desc, int x, int y, bool centre);
void WIN_Delete(WIN_Num num, bool release_graphics);
bool WIN_Update(WIN_Num num);
int WIN_Draw(WIN_Num num, int mode);
void WIN_Vanish(WIN_Num num);

int WIN_LoadGraphics(const char* res_name);
int WIN_DeleteGraphics(const char* res_name);

int WIN_GetStartX(WIN_Num num);
int WIN_GetStartY(WIN_Num num);
int WIN_GetDescW(WIN_Num num);
int WIN_GetDescH(WIN_Num num);

bool WIN_IsCursorUpOutOfWindow(WIN_Num num);
bool WIN_IsMovableDown(WIN_Num num);
bool WIN_IsMovableWork(WIN_Num num);
bool WIN_IsMovableUp(WIN_Num num);
void WIN_ForbidMovable(WIN_Num num);
void WIN_CheckMovableBorders(WIN_Num num);

int WIN_FindDesc(const char* name);
int WIN_FindRes(const char* name);
int WIN_FindResElement(const char* res_name, const char* sprite_name);
