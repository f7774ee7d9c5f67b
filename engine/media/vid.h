// Textures and sprites: 100 named textures from the TEXTURES table and 3000
// sprites from the SPRITES table (or plain coloured rectangles made in code),
// drawn by id with a frame, scales, rotation and colour, always through the
// global colour. Outside release mode, texture memory is measured each frame
// and its peaks reported at shutdown.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/hge/hge.h"

class HgeSprite;

constexpr int VID_MAX_TEXTURES = 100;
constexpr int VID_MAX_SPRITES = 3000;
constexpr int VID_NAME_SIZE = 64;
constexpr int VID_FX_NAME_SIZE = 200;

using VID_SpriteId = int;

struct VID_Texture {
    int used;
    HgeTexture texture;
    int width;
    int height;
    int uses;  // sprites bound to this texture
    char name[VID_NAME_SIZE];
};

struct VID_Sprite {
    int used;
    std::unique_ptr<HgeSprite> object;  // an animation for a textured sprite, a plain sprite otherwise
    bool animated;
    char name[VID_NAME_SIZE];
    char texture_name[VID_NAME_SIZE];
    float draw_x, draw_y;
    float rect_x, rect_y, rect_w, rect_h;
    bool custom_rect;  // a rectangle of VID_SetSpriteRect is in place: draws keep it whatever frame they name
    char cnt_effect[VID_FX_NAME_SIZE];
    char line_effect[VID_FX_NAME_SIZE];
    bool drawable;
};

extern VID_Texture VID_Textures[VID_MAX_TEXTURES];
extern VID_Sprite VID_Sprites[VID_MAX_SPRITES];

bool VID_Init();
void VID_Destroy();

int VID_LoadTexture(const char* name);
int VID_DeleteTexture(const char* name);
int VID_FindTexture(const char* name);

VID_SpriteId VID_LoadSprite(const char* name);
VID_SpriteId VID_CreateSprite(int w, int h, const int colors[16]);
bool VID_IsLoadFailed();
int VID_DeleteSprite(VID_SpriteId id);

int VID_GetW(VID_SpriteId id);
int VID_GetH(VID_SpriteId id);
int VID_GetFrames(VID_SpriteId id);
float VID_GetDrawX(VID_SpriteId id);
float VID_GetDrawY(VID_SpriteId id);
void VID_GetCntName(VID_SpriteId id, char* out, std::size_t size);
void VID_GetFXName(char* out, std::size_t size, VID_SpriteId id, int kind);
bool VID_IsCnt(VID_SpriteId id);
bool VID_IsLine(VID_SpriteId id);

void VID_SetSpriteRect(VID_SpriteId id, int dx, int dy, int w, int h);
void VID_SetSpriteRectF(VID_SpriteId id, float dx, float dy, float w, float h);
void VID_SetSpriteColor(VID_SpriteId id, const int colors[16]);
void VID_SetSpriteBlendingMode(VID_SpriteId id, int blend);
void VID_SetSpriteHotSpot(VID_SpriteId id, float x, float y);
void VID_SetSpriteHotSpotCenter(VID_SpriteId id);
void VID_SetSpriteFlip(VID_SpriteId id, bool horizontal, bool vertical);

void VID_Draw(VID_SpriteId id, float x, float y, int frame);
void VID_DrawInt(VID_SpriteId id, int x, int y, int frame);
// A vertical scale of 0 draws with the horizontal scale (one scale for both).
void VID_DrawEx(VID_SpriteId id, float x, float y, int frame, float hscale, float vscale, float angle, int a, int r,
                int g, int b);
// Draws with the frame, scales, angle and colour of a running effect.
void VID_DrawFX(VID_SpriteId id, float x, float y, const class CFX& effect);
void VID_SetTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale);
void VID_SetGlobalColor(int a, int r, int g, int b);
void VID_ResetGlobalColor();

void VID_UpdateMemStats();
void VID_RecordDraw(VID_SpriteId id);

// Helpers the rules above are made of, named for their tests.
// The size class a texture's memory is counted in: 0 (not counted), 64 .. 1024.
int VID_SizeClass(int width, int height);
// The hot spot that SPRITES fields 12 and 13 give for a frame of w x h.
void VID_HotSpotFromCodes(float field12, float field13, float w, float h, float* x, float* y);
// HGE blend value of a SPRITES blend code.
int VID_BlendFromCode(int code);
// Current texture memory (width x height x 4 of the loaded textures) and its peak.
int VID_GetTextureMemory();
int VID_GetTextureMemoryPeak();
