// Textures and sprites (see vid.h).
#include "engine/media/vid.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/media/fx.h"
#include "engine/media/vid_ps.h"
#include "platform/hge/hge_objects.h"

// Keeps two fixed tables, one of textures and one of sprites, and a sprite id is simply its row
// number. Loading a sprite by name reads its description, loads the texture if needed and counts
// itself as a user; deleting the last user frees the texture again. Sprites refer to textures by
// name, so a texture can be deleted and reloaded while its sprites stay in the table. Draws go
// through Prepare, tint the object with the global colour, render it, put the colour back and note
// the draw. VID_UpdateMemStats turns those notes into peak figures that VID_Destroy prints.
// VID_Init has to run before the rest.
VID_Texture VID_Textures[VID_MAX_TEXTURES];
VID_Sprite VID_Sprites[VID_MAX_SPRITES];

namespace {

const char* const kModule = "Q_VID";
const char* const kNoFx = "no_fx";

// Outcome of the latest VID_CreateSprite or VID_LoadSprite; deleting or drawing does not change
// it.
bool g_load_failed = false;
bool g_global_on = false;
std::uint32_t g_global_color = 0xFFFFFFFFu;
// Sum of width * height * 4 over the loaded textures, so it follows real sizes, unlike the rounded
// figures in MemPeak.
int g_texture_memory = 0;
int g_texture_memory_peak = 0;

// Texture-memory statistics (outside release mode).
constexpr int kMaxDrawList = 10000;
constexpr int kMaxStatNames = 100;
constexpr int kStatNameSize = 200;
// One snapshot of texture use. Only the first `names` entries of `name` are filled; textures past
// kMaxStatNames still add to bytes and count but are not listed.
struct MemPeak {
    int bytes = 0;
    int count[5] = {0, 0, 0, 0, 0};  // classes 64, 128, 256, 512, 1024
    int time_ms = 0;
    int names = 0;
    char name[kMaxStatNames][kStatNameSize];
};
MemPeak g_loaded_peak;
MemPeak g_drawn_peak;
MemPeak g_frame;  // the frame being measured
int g_draw_list[kMaxDrawList];
int g_draw_count = 0;

bool Near(float a, float b) { return std::fabs(a - b) < 0.0001f; }

// Anything outside 0..255 becomes 255, not the nearest bound: -1000 (not given), -5 and 300 all
// yield 255.
int Channel(int v) { return (v == -1000 || v < 0 || v > 255) ? 255 : v; }

std::uint32_t CornerColor(const int* c) { return HgeArgb(Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3])); }

// Checks an id as every operation does, logging under the caller's name.
bool Valid(VID_SpriteId id, const char* function) {
    // An animated sprite also needs its texture in the table. After VID_DeleteTexture, its sprites
    // are therefore refused here, and the getters return their fallback values until the texture
    // is loaded again.
    const bool ok = id >= 0 && id < VID_MAX_SPRITES && VID_Sprites[id].used &&
                    (!VID_Sprites[id].animated || VID_FindTexture(VID_Sprites[id].texture_name) >= 0);
    if (!ok) LOG_Message(LOG_ERROR, kModule, function, "wrong sprite [%i]", id);
    return ok;
}

// Takes the lowest free row, so the id of a deleted sprite is soon given to another one. Callers
// must drop an id once they have deleted its sprite.
int FreeSpriteRow() {
    for (int i = 0; i < VID_MAX_SPRITES; ++i)
        if (!VID_Sprites[i].used) return i;
    return -1;
}

// Puts a row into its unused state and destroys the sprite object it owns. The effect fields get
// "no_fx" rather than an empty text, because VID_IsCnt, VID_IsLine and VID_GetFXName compare with
// that word.
void ClearSpriteRow(VID_Sprite& s) {
    s.used = 0;
    s.object.reset();
    s.animated = false;
    s.name[0] = s.texture_name[0] = '\0';
    s.draw_x = s.draw_y = 0;
    s.rect_x = s.rect_y = s.rect_w = s.rect_h = 0;
    s.custom_rect = false;
    MAIN_CopyText(s.cnt_effect, sizeof s.cnt_effect, kNoFx);
    MAIN_CopyText(s.line_effect, sizeof s.line_effect, kNoFx);
    s.drawable = false;
}

void SetAllCorners(HgeSprite& o, std::uint32_t color) { o.SetColor(color, -1); }

// floor(global x saved / 255) on each channel.
std::uint32_t Modulate(std::uint32_t global, std::uint32_t saved) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t a = (global >> shift) & 0xFF, b = (saved >> shift) & 0xFF;
        // 255 in the global colour leaves a channel as it is, and 0 clears it. With 128 on both
        // sides the result is 16384 / 255 = 64.
        out |= ((a * b) / 255) << shift;
    }
    return out;
}

int ClassIndex(int size_class) {
    switch (size_class) {
        case 64: return 0;
        case 128: return 1;
        case 256: return 2;
        case 512: return 3;
        default: return 4;
    }
}

// Counts a texture as a full square of its size class: 100x20 falls in class 128 and adds 128 *
// 128 * 4 = 65536 bytes. Textures of at most 32x32 have class 0 and are neither counted nor
// listed.
void CountTexture(MemPeak& m, const VID_Texture& t) {
    const int c = VID_SizeClass(t.width, t.height);
    if (c == 0) return;
    m.bytes += c * c * 4;
    m.count[ClassIndex(c)] += 1;
    if (m.names < kMaxStatNames) MAIN_CopyText(m.name[m.names++], kStatNameSize, t.name);
}

void KeepPeak(MemPeak& peak, const MemPeak& frame) {
    // On a tie the earlier snapshot stays, so the reported time is when the peak was first
    // reached.
    if (frame.bytes <= peak.bytes) return;
    peak = frame;
    peak.time_ms = MAIN_GetEngineTime();
}

void ReportPeak(const char* what, const MemPeak& m) {
    // Time is printed as minutes:seconds without padding: 125000 ms comes out as 2:5.
    LOG_PrintRaw("VID INFO: max %smemory used by textures = %i Kb (64:%i,128:%i,256:%i,512:%i,1024:%i), time %i:%i", what,
                 m.bytes / 1024, m.count[0], m.count[1], m.count[2], m.count[3], m.count[4], m.time_ms / 60000,
                 m.time_ms % 60000 / 1000);
    for (int i = 0; i < m.names; ++i) LOG_PrintRaw("%s", m.name[i]);
    LOG_PrintRaw("%s", "");
}

}  // namespace

// Rounds the longer side up to 64, 128, 256, 512 or 1024. 32x32 gives 0, 33x10 gives 64, 100x20
// gives 128, and everything above 512 gives 1024, however large.
int VID_SizeClass(int width, int height) {
    const int side = width > height ? width : height;
    if (width <= 32 && height <= 32) return 0;
    for (int c = 64; c <= 512; c *= 2)
        if (side <= c) return c;
    return 1024;
}

// A code in either of the two values decides both coordinates, and the codes are tested in order,
// so the first match wins. For a 64x32 sprite, -1001 in either value gives the centre (32, 16) and
// -1005 the far corner (64, 32). Without a code the values are the hot spot itself.
void VID_HotSpotFromCodes(float f12, float f13, float w, float h, float* x, float* y) {
    auto is = [&](float code) { return Near(f12, code) || Near(f13, code); };
    if (is(-1000)) *x = 0, *y = 0;
    else if (is(-1001)) *x = w / 2, *y = h / 2;
    else if (is(-1002)) *x = 0, *y = 0;
    else if (is(-1003)) *x = w, *y = 0;
    else if (is(-1004)) *x = 0, *y = h;
    else if (is(-1005)) *x = w, *y = h;
    else *x = f12, *y = f13;
}

// Turns the blend number of a sprite description into HGE flags. Numbers other than 1, 2 and 3 get
// the default blending.
int VID_BlendFromCode(int code) {
    switch (code) {
        case 1: return 0;
        case 2: return HGE_BLEND_COLOR_ADD | HGE_BLEND_ALPHA_BLEND;
        case 3: return HGE_BLEND_COLOR_ADD;
        default: return HGE_BLEND_DEFAULT;
    }
}

int VID_GetTextureMemory() { return g_texture_memory; }
int VID_GetTextureMemoryPeak() { return g_texture_memory_peak; }

// Only blanks the tables and does not free texture handles, so a second start needs VID_Destroy
// first. The result is that of VID_InitPS, which runs last, on empty tables.
bool VID_Init() {
    for (VID_Texture& t : VID_Textures) {
        t.used = 0;
        t.texture = 0;
        t.width = t.height = t.uses = 0;
        t.name[0] = '\0';
    }
    for (VID_Sprite& s : VID_Sprites) ClearSpriteRow(s);
    g_load_failed = false;
    g_global_on = false;
    g_texture_memory = g_texture_memory_peak = 0;
    g_loaded_peak = MemPeak();
    g_drawn_peak = MemPeak();
    g_draw_count = 0;
    return VID_InitPS() == 1;
}

int VID_FindTexture(const char* name) {
    if (!name) return -1;
    for (int i = 0; i < VID_MAX_TEXTURES; ++i)
        if (VID_Textures[i].used && std::strcmp(VID_Textures[i].name, name) == 0) return i;
    return -1;
}

// Returns the row of the texture, or -1 on failure. A name that is already loaded returns at once,
// without touching the use count: counting is up to VID_LoadSprite.
int VID_LoadTexture(const char* name) {
    const int found = VID_FindTexture(name);
    if (found >= 0) return found;
    int row = -1;
    for (int i = 0; i < VID_MAX_TEXTURES && row < 0; ++i)
        if (!VID_Textures[i].used) row = i;
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadTexture", "textures array is overfilled");
        return -1;
    }
    char path[1000];
    INI_GetStr(path, "textures", "TEXTURES", name, INI_NO_INDEX, INI_NO_INDEX);
    // This has to follow the read directly, since it reports on that read.
    if (INI_Failed()) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadTexture", "texture desc was not found for \"%s\"", name);
        return -1;
    }
    // Without an engine the handle stays 0 and the load fails like that of a bad file. The row is
    // filled only after this point, so a failure leaves the table unchanged.
    const HgeTexture tex = MAIN_Hge ? MAIN_Hge->Texture_Load(path, 0, false) : 0;
    if (!tex) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadTexture", "texture \"%s\" invalid", name);
        return -1;
    }
    VID_Texture& t = VID_Textures[row];
    t.used = 1;
    t.texture = tex;
    t.width = MAIN_Hge->Texture_GetWidth(tex, false);
    t.height = MAIN_Hge->Texture_GetHeight(tex, false);
    // Starts at zero even though the caller may want the texture. A texture loaded directly thus
    // stays until it is deleted explicitly, or until a sprite that uses it has come and gone.
    t.uses = 0;
    MAIN_CopyText(t.name, sizeof t.name, name);
    g_texture_memory += t.width * t.height * 4;
    if (g_texture_memory > g_texture_memory_peak) g_texture_memory_peak = g_texture_memory;
    LOG_Message(LOG_INFO, kModule, "VID_LoadTexture", "texture \"%s\"[%i] has been loaded, used videomem = %i", name,
                row, g_texture_memory);
    // Sprites whose texture was deleted come back to life.
    for (VID_Sprite& s : VID_Sprites) {
        // The cast below relies on `animated`: only VID_LoadSprite sets it, together with an
        // HgeAnimation object. Each revived sprite is counted again, which keeps `uses` equal to
        // the number of drawable sprites on this texture.
        if (!s.used || !s.animated || std::strcmp(s.texture_name, t.name) != 0) continue;
        static_cast<HgeAnimation*>(s.object.get())->SetTexture(tex);
        s.drawable = true;
        t.uses += 1;
    }
    MAIN_ResetTimer();  // loading time must not enter the next frame
    return row;
}

// Frees the texture even if sprites still use it. Those sprites keep their rows and texture name
// but stop being drawable, and VID_LoadTexture finds them again by that name.
int VID_DeleteTexture(const char* name) {
    const int row = VID_FindTexture(name);
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_DeleteTexture", "texture \"%s\" is wrong", name ? name : "");
        return 0;
    }
    VID_Texture& t = VID_Textures[row];
    if (MAIN_Hge) MAIN_Hge->Texture_Free(t.texture);
    // The name is deliberately not blanked: the log line and the loop below still read it, and
    // `name` itself may point at it, as in the call from VID_Destroy.
    t.used = 0;
    t.texture = 0;
    g_texture_memory -= t.width * t.height * 4;
    LOG_Message(LOG_INFO, kModule, "VID_DeleteTexture", "texture \"%s\"[%i] has been deleted, used videomem = %i",
                t.name, row, g_texture_memory);
    for (VID_Sprite& s : VID_Sprites)
        if (s.used && s.animated && std::strcmp(s.texture_name, t.name) == 0) s.drawable = false;
    return 1;
}

// Makes a plain coloured rectangle of w by h. The 16 values are four corners of alpha, red, green
// and blue, as VID_SetSpriteColor reads them.
VID_SpriteId VID_CreateSprite(int w, int h, const int colors[16]) {
    const int row = FreeSpriteRow();
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_CreateSprite", "sprites array is overfilled");
        g_load_failed = true;
        return -1;
    }
    VID_Sprite& s = VID_Sprites[row];
    ClearSpriteRow(s);
    s.object = std::make_unique<HgeSprite>(0, 0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    s.rect_w = static_cast<float>(w);
    s.rect_h = static_cast<float>(h);
    s.used = 1;
    s.drawable = true;
    // Needs `used` to be set already, because VID_SetSpriteColor checks the id through Valid.
    VID_SetSpriteColor(row, colors);
    LOG_Message(LOG_INFO, kModule, "VID_CreateSprite", "sprite [%i] has been created without texture", row);
    g_load_failed = false;
    return row;
}

// A name that is already loaded gives back the same id and adds no use. All callers then share one
// sprite, and a single VID_DeleteSprite removes it for all of them.
VID_SpriteId VID_LoadSprite(const char* name) {
    for (int i = 0; i < VID_MAX_SPRITES; ++i)
        if (VID_Sprites[i].used && std::strcmp(VID_Sprites[i].name, name) == 0) {
            g_load_failed = false;
            return i;
        }
    const int row = FreeSpriteRow();
    if (row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadSprite", "sprites array is overfilled");
        g_load_failed = true;
        return -1;
    }
    // Fields are numbered from 1 here and from 0 in the INI call, so field 1, the texture name, is
    // read at index 0.
    auto num = [name](int pos) { return INI_GetFloat("sprites", "SPRITES", name, pos - 1, INI_NO_INDEX); };
    auto str = [name](int pos, char* out, std::size_t size) {
        INI_GetStr(out, size, "sprites", "SPRITES", name, pos - 1, INI_NO_INDEX);
    };

    char texture[VID_FX_NAME_SIZE];
    str(1, texture, sizeof texture);
    if (INI_Failed()) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadSprite", "sprite desc was not found for [%i] \"%s\"", row, name);
        g_load_failed = true;
        return -1;
    }
    // No texture name means a coloured rectangle: fields 2 and 3 are width and height, fields 4 to
    // 19 the 16 colour values. They land in fields[0], fields[1] and from fields[2] on.
    if (texture[0] == '\0') {
        int fields[18];
        for (int pos = 2; pos <= 19; ++pos) fields[pos - 2] = LUA_NumberToInt(num(pos));
        const VID_SpriteId id = VID_CreateSprite(fields[0], fields[1], fields + 2);
        // VID_CreateSprite has already logged the error and set g_load_failed.
        if (id < 0) return -1;
        MAIN_CopyText(VID_Sprites[id].name, VID_NAME_SIZE, name);
        LOG_Message(LOG_INFO, kModule, "VID_LoadSprite", "sprite \"%s\"[%i] has been created without texture", name, id);
        return id;
    }

    const int tex_row = VID_LoadTexture(texture);
    if (tex_row < 0) {
        LOG_Message(LOG_ERROR, kModule, "VID_LoadSprite", "texture \"%s\" invalid", texture);
        g_load_failed = true;
        return -1;
    }
    VID_Texture& t = VID_Textures[tex_row];
    // Loading may just have revived other sprites and counted them. This row is not marked used
    // yet, so it was not among them and is counted exactly once here.
    t.uses += 1;

    VID_Sprite& s = VID_Sprites[row];
    ClearSpriteRow(s);
    // The rectangle must be read before the animation and the hot spot are set up, as both are
    // built from it.
    s.rect_x = static_cast<float>(num(2));
    s.rect_y = static_cast<float>(num(3));
    s.rect_w = static_cast<float>(num(4));
    s.rect_h = static_cast<float>(num(5));
    const int frames = LUA_NumberToInt(num(6));
    s.draw_x = static_cast<float>(num(9));
    s.draw_y = static_cast<float>(num(10));
    auto anim = std::make_unique<HgeAnimation>(t.texture, frames, 1.0f, s.rect_x, s.rect_y, s.rect_w, s.rect_h);
    anim->SetBlendMode(VID_BlendFromCode(LUA_NumberToInt(num(8))));
    float hx = 0, hy = 0;
    VID_HotSpotFromCodes(static_cast<float>(num(12)), static_cast<float>(num(13)), s.rect_w, s.rect_h, &hx, &hy);
    anim->SetHotSpot(hx, hy);
    s.object = std::move(anim);
    s.used = 1;
    s.animated = true;
    s.drawable = true;
    MAIN_CopyText(s.name, sizeof s.name, name);
    MAIN_CopyText(s.texture_name, sizeof s.texture_name, t.name);

    // Field 7: a frame delay makes the frame animation "___SCNT_<delay>_<frames>_".
    const double delay = num(7);
    // Tells a number from a text in field 7. A delay of 50 with 8 frames gives "___SCNT_50_8_"; if
    // the number read fails, the field is read again as the name of an effect.
    if (!INI_Failed()) {
        std::snprintf(s.cnt_effect, sizeof s.cnt_effect, "%s%i_%i_", "___SCNT_", LUA_NumberToInt(delay), frames);
    } else {
        str(7, s.cnt_effect, sizeof s.cnt_effect);
        if (s.cnt_effect[0] == '\0') MAIN_CopyText(s.cnt_effect, sizeof s.cnt_effect, kNoFx);
    }
    str(11, s.line_effect, sizeof s.line_effect);
    if (s.line_effect[0] == '\0') MAIN_CopyText(s.line_effect, sizeof s.line_effect, kNoFx);

    LOG_Message(LOG_INFO, kModule, "VID_LoadSprite",
                "sprite \"%s\"[%i] has been created using texture \"%s\"[%i], used videomem = %i", name, row, t.name,
                tex_row, g_texture_memory);
    g_load_failed = false;
    return row;
}

bool VID_IsLoadFailed() { return g_load_failed; }

int VID_DeleteSprite(VID_SpriteId id) {
    // Checks the row directly instead of through Valid, which would refuse a sprite whose texture
    // is gone and so make it impossible to delete.
    if (id < 0 || id >= VID_MAX_SPRITES || !VID_Sprites[id].used) {
        LOG_Message(LOG_ERROR, kModule, "VID_DeleteSprite", "wrong sprite [%i]", id);
        return 0;
    }
    VID_Sprite& s = VID_Sprites[id];
    const bool animated = s.animated;
    const bool drawable = s.drawable;
    char name[VID_NAME_SIZE], texture[VID_NAME_SIZE];
    // Copied first because ClearSpriteRow wipes both names. The row is cleared before the texture
    // is released, so the sprite object is gone by the time its texture is freed.
    MAIN_CopyText(name, sizeof name, s.name);
    MAIN_CopyText(texture, sizeof texture, s.texture_name);
    ClearSpriteRow(s);
    if (!animated) return 1;
    const int tex_row = VID_FindTexture(texture);
    LOG_Message(LOG_INFO, kModule, "VID_DeleteSprite",
                "sprite \"%s\"[%i] has been deleted using texture \"%s\"[%i], used videomem = %i", name, id, texture,
                tex_row, g_texture_memory);
    // A sprite that is not drawable lost its texture earlier and is no longer part of the use
    // count, so it must not lower it.
    if (drawable && tex_row >= 0) {
        VID_Texture& t = VID_Textures[tex_row];
        t.uses -= 1;
        if (t.uses <= 0) VID_DeleteTexture(texture);
    }
    return 1;
}

// Gives the size from the description or from VID_CreateSprite; a rectangle set by
// VID_SetSpriteRectF does not change it. A wrong id yields 10.
int VID_GetW(VID_SpriteId id) { return Valid(id, "VID_GetW") ? static_cast<int>(VID_Sprites[id].rect_w) : 10; }
int VID_GetH(VID_SpriteId id) { return Valid(id, "VID_GetH") ? static_cast<int>(VID_Sprites[id].rect_h) : 10; }

int VID_GetFrames(VID_SpriteId id) {
    if (!Valid(id, "VID_GetFrames")) return 10;
    const VID_Sprite& s = VID_Sprites[id];
    return s.animated ? static_cast<const HgeAnimation*>(s.object.get())->GetFrames() : 1;
}

float VID_GetDrawX(VID_SpriteId id) { return Valid(id, "VID_GetDrawX") ? VID_Sprites[id].draw_x : 0.0f; }
float VID_GetDrawY(VID_SpriteId id) { return Valid(id, "VID_GetDrawY") ? VID_Sprites[id].draw_y : 0.0f; }

// On a wrong id `out` is left untouched, so callers should set it beforehand. The same holds for
// VID_GetFXName.
void VID_GetCntName(VID_SpriteId id, char* out, std::size_t size) {
    if (Valid(id, "VID_GetCntName")) MAIN_CopyText(out, static_cast<int>(size), VID_Sprites[id].cnt_effect);
}

void VID_GetFXName(char* out, std::size_t size, VID_SpriteId id, int kind) {
    if (!Valid(id, "VID_GetCntName")) return;
    const VID_Sprite& s = VID_Sprites[id];
    const char* name = s.line_effect;
    if (kind == 1) name = s.cnt_effect;
    // With -1000 the counter effect wins and the line effect is the fallback, which may itself be
    // "no_fx". Kind 1 asks for the counter effect, any other value for the line effect.
    if (kind == -1000) name = std::strcmp(s.cnt_effect, kNoFx) != 0 ? s.cnt_effect : s.line_effect;
    MAIN_CopyText(out, static_cast<int>(size), name);
}

bool VID_IsCnt(VID_SpriteId id) { return Valid(id, "VID_IsCnt") && std::strcmp(VID_Sprites[id].cnt_effect, kNoFx) != 0; }
bool VID_IsLine(VID_SpriteId id) {
    return Valid(id, "VID_IsLine") && std::strcmp(VID_Sprites[id].line_effect, kNoFx) != 0;
}

// dx and dy are offsets from the sprite's own rectangle, while w and h are absolute: with rect_x
// 64, a dx of 16 starts at 80. Only -1000 in all four values restores the original rectangle.
// While a custom one is set, draws ignore their frame number.
void VID_SetSpriteRectF(VID_SpriteId id, float dx, float dy, float w, float h) {
    if (!Valid(id, "VID_SetSpriteRect")) return;
    VID_Sprite& s = VID_Sprites[id];
    s.custom_rect = !(Near(dx, -1000) && Near(dy, -1000) && Near(w, -1000) && Near(h, -1000));
    if (s.custom_rect)
        s.object->SetTextureRect(s.rect_x + dx, s.rect_y + dy, w, h);
    else
        s.object->SetTextureRect(s.rect_x, s.rect_y, s.rect_w, s.rect_h);
}

void VID_SetSpriteRect(VID_SpriteId id, int dx, int dy, int w, int h) {
    VID_SetSpriteRectF(id, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(w),
                       static_cast<float>(h));
}

void VID_SetSpriteColor(VID_SpriteId id, const int c[16]) {
    if (!Valid(id, "VID_SetSpriteColor")) return;
    HgeSprite& o = *VID_Sprites[id].object;
    bool rest_default = true;
    // If the last twelve values are all -1000, the first four colour the whole sprite: 255, 255,
    // 0, 0 and then -1000 throughout makes it opaque red. One other value among them switches to
    // separate corners, where each -1000 counts as 255.
    for (int i = 4; i < 16; ++i) rest_default = rest_default && c[i] == -1000;
    if (rest_default) {
        SetAllCorners(o, CornerColor(c));
        return;
    }
    for (int corner = 0; corner < 4; ++corner) o.SetColor(CornerColor(c + corner * 4), corner);
}

// Takes HGE flags, not the numbers that VID_BlendFromCode translates.
void VID_SetSpriteBlendingMode(VID_SpriteId id, int blend) {
    if (!Valid(id, "VID_SetSpriteBlendingMode")) return;
    VID_Sprites[id].object->SetBlendMode(blend == -1 || blend == -1000 ? HGE_BLEND_DEFAULT : blend);
}

void VID_SetSpriteHotSpot(VID_SpriteId id, float x, float y) {
    if (Valid(id, "VID_SetSpriteHotSpot")) VID_Sprites[id].object->SetHotSpot(x, y);
}

void VID_SetSpriteHotSpotCenter(VID_SpriteId id) {
    // Works on the whole-number sizes of VID_GetW and VID_GetH, so a width of 33 puts the centre
    // at 16.5.
    const float h = static_cast<float>(VID_GetH(id)) * 0.5f;
    const float w = static_cast<float>(VID_GetW(id)) * 0.5f;
    VID_SetSpriteHotSpot(id, w, h);
}

void VID_SetSpriteFlip(VID_SpriteId id, bool horizontal, bool vertical) {
    if (Valid(id, "VID_SetSpriteFlip")) VID_Sprites[id].object->SetFlip(horizontal, vertical);
}

namespace {

// Shared by both draws: the default position, the frame and the sprite's own colour.
HgeSprite* Prepare(VID_SpriteId id, const char* function, float* x, float* y, int frame, std::uint32_t* saved) {
    if (!Valid(id, function)) return nullptr;
    VID_Sprite& s = VID_Sprites[id];
    // The caller gets nullptr and must skip the draw, including its restore step, since `saved`
    // was not filled.
    if (!s.drawable) return nullptr;
    // Both coordinates must carry the marker. With x = -1000 and y = 50 the values are taken as a
    // real position.
    if ((Near(*x, -1000) && Near(*y, -1000)) || (Near(*x, -10000) && Near(*y, -10000))) {
        *x = s.draw_x;
        *y = s.draw_y;
    }
    // Choosing the frame would move the texture rectangle back onto a frame.
    if (s.animated && !s.custom_rect) static_cast<HgeAnimation*>(s.object.get())->SetFrame(frame);
    *saved = s.object->GetColor(0);
    return s.object.get();
}

}  // namespace

void VID_Draw(VID_SpriteId id, float x, float y, int frame) {
    std::uint32_t saved = 0;
    HgeSprite* o = Prepare(id, "VID_Draw", &x, &y, frame, &saved);
    if (!o) return;
    if (g_global_on) SetAllCorners(*o, Modulate(g_global_color, saved));
    o->Render(x, y);
    // Without this the next draw would start from the tinted colour: a global channel of 128 would
    // take 255 to 128 and then to 64.
    SetAllCorners(*o, saved);
    VID_RecordDraw(id);
}

void VID_DrawInt(VID_SpriteId id, int x, int y, int frame) {
    VID_Draw(id, static_cast<float>(x), static_cast<float>(y), frame);
}

void VID_DrawEx(VID_SpriteId id, float x, float y, int frame, float hscale, float vscale, float angle, int a, int r,
                int g, int b) {
    std::uint32_t saved = 0;
    HgeSprite* o = Prepare(id, "VID_DrawEx", &x, &y, frame, &saved);
    if (!o) return;
    // Negative scales, -1000 among them, mean normal size. Mirroring is done with
    // VID_SetSpriteFlip.
    if (hscale < 0) hscale = 1;
    if (vscale < 0) vscale = 1;
    if (Near(angle, -1000)) {
        angle = 0;
    } else {
        // Angles are in degrees and are shifted by one turn at most: -90 becomes 270 and 400
        // becomes 40. The factor in RenderEx turns them into radians.
        if (angle < 0) angle += 360;
        if (angle >= 360) angle -= 360;
    }
    a = Channel(a), r = Channel(r), g = Channel(g), b = Channel(b);
    std::uint32_t color = saved;
    // All four at 255, which is also what -1000 ends up as, keeps the sprite's own colour.
    // Otherwise the given colour replaces it rather than multiplying it: alpha 128 with the rest
    // at -1000 draws with half-transparent white as the colour.
    if (!(a == 255 && r == 255 && g == 255 && b == 255)) {
        color = HgeArgb(a, r, g, b);
        SetAllCorners(*o, color);
    }
    // Starts from `color`, so the global colour also applies on top of a colour passed by the
    // caller.
    if (g_global_on) SetAllCorners(*o, Modulate(g_global_color, color));
    o->RenderEx(x, y, angle * 0.017453292f, hscale, vscale);
    SetAllCorners(*o, saved);
    VID_RecordDraw(id);
}

// The effect's counter serves as the frame number.
void VID_DrawFX(VID_SpriteId id, float x, float y, const CFX& fx) {
    VID_DrawEx(id, x, y, fx.GetCounter(), fx.GetHScale(), fx.GetVScale(), fx.GetAngle(), fx.GetAlpha(), fx.GetRed(),
               fx.GetGreen(), fx.GetBlue());
}

void VID_SetTransform(float x, float y, float dx, float dy, float rotation, float hscale, float vscale) {
    // Values not given become 0, the two scales included, so a caller who wants normal size must
    // pass 1.
    auto z = [](float v) { return Near(v, -1000) ? 0.0f : v; };
    if (MAIN_Hge) MAIN_Hge->Gfx_SetTransform(z(x), z(y), z(dx), z(dy), z(rotation), z(hscale), z(vscale));
}

// Stays in force for all later draws until VID_ResetGlobalColor or VID_Init. Only -1000 is
// replaced by 255; other values pass unclamped, so they should lie in 0..255.
void VID_SetGlobalColor(int a, int r, int g, int b) {
    auto c = [](int v) { return v == -1000 ? 255 : v; };
    g_global_color = HgeArgb(c(a), c(r), c(g), c(b));
    g_global_on = true;
}

void VID_ResetGlobalColor() { g_global_on = false; }

void VID_RecordDraw(VID_SpriteId id) {
    if (MAIN_Params.release) return;
    if (id < 0 || id >= VID_MAX_SPRITES || !VID_Sprites[id].drawable) return;
    // When the list is full, the newest id overwrites the last slot, so the count never passes
    // kMaxDrawList.
    if (g_draw_count < kMaxDrawList)
        g_draw_list[g_draw_count++] = id;
    else
        g_draw_list[kMaxDrawList - 1] = id;
}

// Should run once per frame, because the draw list grows until this call empties it. It does
// nothing in release mode, where VID_RecordDraw gathers nothing either.
void VID_UpdateMemStats() {
    if (MAIN_Params.release) return;
    g_frame = MemPeak();
    for (const VID_Texture& t : VID_Textures)
        if (t.used) CountTexture(g_frame, t);
    KeepPeak(g_loaded_peak, g_frame);

    g_frame = MemPeak();
    bool seen[VID_MAX_TEXTURES] = {};
    for (int i = 0; i < g_draw_count; ++i) {
        const int row = VID_FindTexture(VID_Sprites[g_draw_list[i]].texture_name);
        // Many sprites may share one texture, and `seen` makes it count once per frame. Rows
        // without a loaded texture, such as those of sprites deleted since the draw, are skipped.
        if (row < 0 || seen[row]) continue;
        seen[row] = true;
        CountTexture(g_frame, VID_Textures[row]);
    }
    KeepPeak(g_drawn_peak, g_frame);
    g_draw_count = 0;
}

void VID_Destroy() {
    VID_DeleteAllPS();
    // Sprites go first: their use counts release the textures they share. The second loop then
    // catches textures that no sprite was using.
    for (int i = 0; i < VID_MAX_SPRITES; ++i)
        if (VID_Sprites[i].used) VID_DeleteSprite(i);
    for (VID_Texture& t : VID_Textures)
        if (t.used) VID_DeleteTexture(t.name);
    LOG_Message(LOG_INFO, kModule, "VID_Destroy", "max memory used = %i Kb\n", g_texture_memory_peak / 1024);
    if (MAIN_Params.release) return;
    ReportPeak("", g_loaded_peak);
    ReportPeak("draw ", g_drawn_peak);
}
