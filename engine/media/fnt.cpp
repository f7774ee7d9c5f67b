// Bitmap fonts and text printing (see fnt.h).
#include "engine/media/fnt.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/media/fx.h"
#include "platform/os/os.h"

namespace {

// Draws and measures text with bitmap fonts. A print or width call finds its font by name, reading
// and checking the Lua row on a miss, then formats the text and converts it to UTF-16 in one
// shared buffer, which is walked glyph by glyph to draw or to add up widths. That buffer and the
// current text effect are globals, so a new text replaces the one before it, and an effect applies
// to prints until it is reset. Font pointers handed out stay valid until the font table is
// cleared.
constexpr const char* kModule = "Q_FNT";
constexpr unsigned short kNewline = 10;
constexpr unsigned short kNoUnit = 0xFFFF;  // outside the char map: printed as the space

// Keyed for lookups by a plain text: a print finds its font without a copy of the name.
std::map<std::string, std::unique_ptr<FNT_Font>, std::less<>> g_fonts;
CFX* g_fx = nullptr;
unsigned short g_units[FNT_UNITS_SIZE];

// What a FONTS row holds, read in one protected call so that no malformed
// row can raise a script error past us.
struct Row {
    const char* name = nullptr;
    FNT_Font* font = nullptr;
    bool is_table = false;
    bool has_arrays = false;
    // A Lua error can leave the protected function by a jump that runs no destructors, so the
    // string lives in the caller's frame, where it is released normally.
    std::string filename;
    int bad_values = 0;  // char_map values outside 0..255, refused
    struct Refused {
        long long unit;
        long long value;
    } first_bad{0, 0};
};

// Numeric strings such as "12" count as numbers here, as lua_isnumber accepts them; anything else,
// nil included, reads as 0.
int ReadInt(lua_State* L, int index) {
    return lua_isnumber(L, index) ? LUA_NumberToInt(lua_tonumber(L, index)) : 0;
}

// Runs under lua_cpcall with the Row as its one argument. Each early return leaves is_table or
// has_arrays false, which is how LoadFont learns that the row was incomplete.
int ReadRowProtected(lua_State* L) {
    Row* row = static_cast<Row*>(lua_touserdata(L, 1));
    FNT_Font& f = *row->font;
    lua_getglobal(L, "fonts");
    if (!lua_istable(L, -1)) return 0;
    lua_getfield(L, -1, "FONTS");
    if (!lua_istable(L, -1)) return 0;
    lua_getfield(L, -1, row->name);
    if (!lua_istable(L, -1)) return 0;
    row->is_table = true;
    const int entry = lua_gettop(L);

    auto field = [&](const char* key) {
        lua_getfield(L, entry, key);
        const int v = ReadInt(L, -1);
        lua_pop(L, 1);
        return v;
    };
    f.num_symbols = field("num_symbols");
    f.fw = field("fw");
    f.fh = field("fh");
    f.dh = field("dh");
    lua_getfield(L, entry, "filename");
    if (lua_type(L, -1) == LUA_TSTRING) row->filename = lua_tostring(L, -1);
    lua_pop(L, 1);

    lua_getfield(L, entry, "w");
    lua_getfield(L, entry, "k");
    lua_getfield(L, entry, "char_map");
    if (!lua_istable(L, -3) || !lua_istable(L, -2) || !lua_istable(L, -1)) return 0;
    row->has_arrays = true;
    // Clamped so the loop stays inside w and k: with a count of 500 it reads 300 entries, and
    // LoadFont then refuses the font by the unclamped num_symbols.
    const int n = f.num_symbols < 0 ? 0 : (f.num_symbols > FNT_MAX_SYMBOLS ? FNT_MAX_SYMBOLS : f.num_symbols);
    for (int i = 0; i < n; ++i) {
        lua_rawgeti(L, entry + 1, i + 1);
        f.w[i] = ReadInt(L, -1);
        lua_rawgeti(L, entry + 2, i + 1);
        f.k[i] = ReadInt(L, -1);
        lua_pop(L, 2);
    }
    // Every unit the map names, whatever order the table keeps them in.
    lua_pushnil(L);
    while (lua_next(L, entry + 3) != 0) {
        if (lua_type(L, -2) == LUA_TNUMBER && lua_type(L, -1) == LUA_TNUMBER) {
            const double unit = lua_tonumber(L, -2);
            // The map has 65535 entries, so units 0 to 65534 fit; fractional or outside keys are
            // passed over without being counted as bad.
            if (unit >= 0 && unit < FNT_MAP_SIZE && unit == std::floor(unit)) {
                const double value = lua_tonumber(L, -1);
                if (value >= 0 && value <= 255) {
                    f.char_map[static_cast<int>(unit)] = static_cast<unsigned char>(value);
                } else if (row->bad_values++ == 0) {
                    row->first_bad = {static_cast<long long>(unit), static_cast<long long>(value)};
                }
            }
        }
        lua_pop(L, 1);
    }
    return 0;
}

// Fills a font already preset by FNT_Find, which discards it on false. The sprite is loaded last,
// after the checks, so a refused row loads none.
bool LoadFont(const char* name, FNT_Font* f) {
    lua_State* L = INI_LuaState;
    if (!L) return false;
    Row row;
    row.name = name;
    row.font = f;
    const int top = lua_gettop(L);
    const int rc = lua_cpcall(L, ReadRowProtected, &row);
    lua_settop(L, top);
    if (rc != 0 || !row.is_table || !row.has_arrays) return false;
    if (f->num_symbols < 1 || f->num_symbols > FNT_MAX_SYMBOLS) {
        LOG_Message(LOG_ERROR, kModule, "FNT_Load", "font \"%s\": num_symbols %i is not in 1..%i", name,
                    f->num_symbols, FNT_MAX_SYMBOLS);
        return false;
    }
    // Widths and heights far past any glyph would overflow the sums of a line.
    auto metric_ok = [name](const char* what, int i, int v) {
        // With w and k within 4096 an advance is at most 8192, so the 1999 units a converted text
        // can hold add up to at most 16,375,808, far inside an int.
        if (v >= -FNT_MAX_METRIC && v <= FNT_MAX_METRIC) return true;
        if (i < 0)
            LOG_Message(LOG_ERROR, kModule, "FNT_Load", "font \"%s\": %s %i is not in %i..%i", name, what, v,
                        -FNT_MAX_METRIC, FNT_MAX_METRIC);
        else
            LOG_Message(LOG_ERROR, kModule, "FNT_Load", "font \"%s\": %s[%i] %i is not in %i..%i", name, what,
                        i + 1, v, -FNT_MAX_METRIC, FNT_MAX_METRIC);
        return false;
    };
    if (!metric_ok("fw", -1, f->fw) || !metric_ok("fh", -1, f->fh) || !metric_ok("dh", -1, f->dh)) return false;
    for (int i = 0; i < f->num_symbols; ++i)
        if (!metric_ok("w", i, f->w[i]) || !metric_ok("k", i, f->k[i])) return false;
    if (row.bad_values > 0)
        LOG_Message(LOG_ERROR, kModule, "FNT_Load",
                    "font \"%s\": %i char_map values are not glyphs 0..255 (first: [%lld] = %lld), left unmapped",
                    name, row.bad_values, row.first_bad.unit, row.first_bad.value);
    f->sprite = VID_LoadSprite(row.filename.c_str());
    return f->sprite >= 0;
}

// The char map ends at unit 65534, so 0xFFFF has to be caught before it is used as an index.
int Glyph(const FNT_Font& f, unsigned short unit) { return unit == kNoUnit ? 0 : f.char_map[unit]; }
int Advance(const FNT_Font& f, int g) { return f.w[g] - f.k[g]; }

// Formats and converts into the shared unit buffer; false when the text is not UTF-8.
bool Prepare(const char* format, const FMT_Arg* args, int count, const char* who) {
    int n = 0;
    const std::string text = FNT_FormatBounded(format, args, count, who);
    return FNT_ToUnits(text.c_str(), g_units, &n);
}

void SetAllCorners(VID_SpriteId sprite, int a, int r, int g, int b) {
    int c[16];
    for (int& v : c) v = -1000;
    c[0] = a, c[1] = r, c[2] = g, c[3] = b;
    VID_SetSpriteColor(sprite, c);
}

void SetWhite(VID_SpriteId sprite) { SetAllCorners(sprite, -1000, -1000, -1000, -1000); }

// Stops at the newline or the terminator and counts neither: for "AB", a newline and "C" it
// returns the width of AB and 2 units.
int LineWidth(const FNT_Font& f, const unsigned short* text, int* units) {
    int width = 0, n = 0;
    for (; text[n] && text[n] != kNewline; ++n) width += Advance(f, Glyph(f, text[n]));
    if (units) *units = n;
    return width;
}

// Where the first glyph goes and where the text effect turns, by alignment.
struct Placement {
    float x, y;    // first glyph
    float cx, cy;  // rotation centre
};

// Works from the first line's width alone. With a width of 100 and fh 20 at (200, 50), centred
// text starts at (150, 40) and turns about (200, 50); right-aligned text starts at (100, 50) and
// turns about (150, 60).
Placement Place(int align, float x, float y, int first_width, int fh) {
    const float half_w = static_cast<float>(first_width) / 2;
    const float w = static_cast<float>(first_width);
    const float half_h = static_cast<float>(fh / 2);
    switch (align) {
        case FNT_ALIGN_LEFT: return {x, y, x + half_w, y + half_h};
        case FNT_ALIGN_CENTER: return {x - half_w, y - half_h, x, y};
        case FNT_ALIGN_RIGHT: return {x - w, y, x - half_w, y + half_h};
        case FNT_ALIGN_RIGHT_MID: return {x - w, y - half_h, x - half_w, y};
        default: return {x, y, x, y};
    }
}

// The pen's x at the start of the line that begins at `line`.
float NextLineX(int align, float x, float pen_x, const FNT_Font& f, const unsigned short* line) {
    switch (align) {
        case FNT_ALIGN_LEFT: return x;
        case FNT_ALIGN_CENTER: return x - static_cast<float>(LineWidth(f, line, nullptr)) / 2;
        case FNT_ALIGN_RIGHT:
        case FNT_ALIGN_RIGHT_MID: return x - static_cast<float>(LineWidth(f, line, nullptr));
        default: return pen_x;
    }
}

// Draws what Prepare left in g_units. The effect's colour and transform are set before the loop
// and undone after it, so an early return in between would leave them in force for later drawing.
void DrawUnits(float x, float y, FNT_Font& f, int align) {
    const Placement at = Place(align, x, y, LineWidth(f, g_units, nullptr), f.fh);
    // The font's own colour wins: the effect's colour is applied just when color_on is false.
    if (f.color_on) {
        int c[16];
        for (int i = 0; i < 4; ++i) c[i * 4] = f.a[i], c[i * 4 + 1] = f.r[i], c[i * 4 + 2] = f.g[i], c[i * 4 + 3] = f.b[i];
        VID_SetSpriteColor(f.sprite, c);
    }
    if (g_fx) {
        if (!f.color_on) SetAllCorners(f.sprite, g_fx->GetAlpha(), g_fx->GetRed(), g_fx->GetGreen(), g_fx->GetBlue());
        // The transform takes the effect's angle as it stands.
        VID_SetTransform(at.cx, at.cy, 0, 0, g_fx->GetAngle(), g_fx->GetHScale(), g_fx->GetVScale());
    }
    float px = at.x, py = at.y;
    int lines = 0;
    for (const unsigned short* u = g_units; *u; ++u) {
        if (*u == kNewline) {
            ++lines;
            // Computed from the first line and the line count: with dh 20 the third line sits 40
            // below at.y.
            py = at.y + static_cast<float>(f.dh * lines);
            px = NextLineX(align, x, px, f, u + 1);
            continue;
        }
        const int g = Glyph(f, *u);
        if (g == 0) {
            px += static_cast<float>(f.w[0]);
            continue;
        }
        px -= static_cast<float>(f.k[g]);
        // Drawing is floored to whole pixels while the pen keeps its fraction, so a pen at 149.5
        // draws at 149 and rounding does not build up along the line.
        VID_Draw(f.sprite, std::floor(px), std::floor(py), g);
        px += static_cast<float>(f.w[g]);
    }
    if (g_fx) {
        if (!f.color_on) SetWhite(f.sprite);
        VID_SetTransform(-1000, -1000, -1000, -1000, -1000, -1000, -1000);
    }
}

FNT_Font* FindOrComplain(const char* font, const char* function) {
    FNT_Font* f = FNT_Find(font);
    if (!f) LOG_Message(LOG_ERROR, kModule, function, "font not found [%s]", font ? font : "");
    return f;
}

int WidestLine(const FNT_Font& f) {
    int sums[FNT_MAX_LINE_SUMS] = {};
    int line = 0;
    for (const unsigned short* u = g_units; *u; ++u) {
        if (*u == kNewline) {
            if (line < FNT_MAX_LINE_SUMS - 1) ++line;
            continue;
        }
        sums[line] += Advance(f, Glyph(f, *u));
    }
    int widest = 0;
    for (int i = 0; i <= line; ++i)
        if (sums[i] > widest) widest = sums[i];
    return widest;
}

}  // namespace

int FNT_Init() {
    g_fx = nullptr;
    // A fresh engine starts with a fresh sprite table: glyph sprites loaded
    // by an earlier run of the engine in this process are gone.
    g_fonts.clear();
    return 1;
}

void FNT_ResetFX() { g_fx = nullptr; }
void FNT_SetFX(CFX* effect) { g_fx = effect; }
// Frees the font objects, so a pointer kept from FNT_Find dangles after this, as it does after
// FNT_Init.
void FNT_ForgetAll() { g_fonts.clear(); }

// A failed load is not remembered, so the next call with that name reads the row and logs again.
// Each font sits in its own allocation, so its address holds while others are added.
FNT_Font* FNT_Find(const char* font) {
    const std::string_view name = font ? font : "";
    const auto found = g_fonts.find(name);
    if (found != g_fonts.end()) return found->second.get();
    auto f = std::make_unique<FNT_Font>();
    std::memset(f.get(), 0, sizeof(FNT_Font));
    std::memset(f->char_map, FNT_UNMAPPED_GLYPH, sizeof f->char_map);
    f->sprite = -1;
    const std::string key(name);
    if (!LoadFont(key.c_str(), f.get())) {
        LOG_Message(LOG_ERROR, kModule, "FNT_Load", "font \"%s\" was not loaded", key.c_str());
        return nullptr;
    }
    f->color_on = false;
    for (int i = 0; i < 4; ++i) f->a[i] = f->r[i] = f->g[i] = f->b[i] = 255;
    return g_fonts.emplace(key, std::move(f)).first->second.get();
}

int FNT_Load(const char* font) { return FNT_Find(font) ? 1 : 0; }

std::string FNT_FormatBounded(const char* format, const FMT_Arg* args, int count, const char* who) {
    std::string text = FMT_Format(format, args, count, who);
    const std::size_t limit = FNT_TEXT_SIZE - 1;
    if (text.size() > limit) {
        // With the limit at 1999, a two-byte character in bytes 1998 and 1999 moves the cut back
        // to 1998 and is dropped whole.
        std::size_t cut = limit;
        // A continuation byte at the cut means the sequence it belongs to would be split.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

bool FNT_ToUnits(const char* text, unsigned short* out, int* count) {
    std::u16string units;
    out[0] = 0;
    *count = 0;
    if (!os::Utf8ToUtf16(text ? text : "", &units)) return false;
    std::size_t n = units.size();
    if (n > FNT_UNITS_SIZE - 1) {
        n = FNT_UNITS_SIZE - 1;
        if (units[n - 1] >= 0xD800 && units[n - 1] <= 0xDBFF) --n;  // keep surrogate pairs whole
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = units[i];
    out[n] = 0;
    *count = static_cast<int>(n);
    return true;
}

// Takes units already converted and leaves g_units alone. The unit count lets a caller step
// through a text line by line, skipping one more unit for each newline.
int FNT_GetLineWidth(const char* font, const unsigned short* text, int* units) {
    if (units) *units = 0;
    FNT_Font* f = FindOrComplain(font, "FNT_GetLineWidth");
    if (!f || !text) return 0;
    return LineWidth(*f, text, units);
}

int FNT_PrintArgs(float x, float y, const char* font, int align, const char* format, const FMT_Arg* args, int count,
                  const char* who) {
    FNT_Font* f = FindOrComplain(font, who ? who : "FNT_Print");
    if (!f) return 0;
    // Text that is not UTF-8 draws nothing, yet the result is still 1; 0 means that the font could
    // not be had.
    if (Prepare(format, args, count, who)) DrawUnits(x, y, *f, align);
    return 1;
}

int FNT_PrintText(float x, float y, const char* font, int align, const char* text) {
    const FMT_Arg arg = FMT_MakeArg(text ? text : "");
    return FNT_PrintArgs(x, y, font, align, "%s", &arg, 1, "FNT_Print");
}

int FNT_GetWidthArgs(const char* font, const char* format, const FMT_Arg* args, int count) {
    FNT_Font* f = FindOrComplain(font, "FNT_GetWidth");
    if (!f) return 0;
    return Prepare(format, args, count, "FNT_GetWidth") ? WidestLine(*f) : 0;
}

int FNT_GetWidthText(const char* font, const char* text) {
    const FMT_Arg arg = FMT_MakeArg(text ? text : "");
    return FNT_GetWidthArgs(font, "%s", &arg, 1);
}

void FNT_SetColor(const char* font, int a, int r, int g, int b) {
    FNT_Font* f = FindOrComplain(font, "FNT_SetColor");
    if (!f) return;
    // Four times -1000 switches the font colour off. A single -1000 stands for 255, so (-1000,
    // 255, 0, 0) is opaque red.
    f->color_on = !(a == -1000 && r == -1000 && g == -1000 && b == -1000);
    auto c = [](int v) { return v == -1000 ? 255 : v; };
    for (int i = 0; i < 4; ++i) f->a[i] = c(a), f->r[i] = c(r), f->g[i] = c(g), f->b[i] = c(b);
    // Resets the sprite at once, since DrawUnits leaves its colour untouched when neither a font
    // colour nor an effect is in force.
    if (!f->color_on) SetWhite(f->sprite);
}
