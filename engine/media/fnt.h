// Bitmap fonts and text printing. A font is one animated sprite whose frame n
// is glyph n, with per-glyph advance widths and kernings and a map from
// UTF-16 code units to glyphs, all read from fonts.FONTS on first use and kept
// until exit. Texts are formatted once by the checked formatter, taken as
// UTF-8, converted to UTF-16 and drawn glyph by glyph in one of five
// alignments, in the font colour or in the colour and transform of a text
// effect.
#pragma once

#include <string>

#include "engine/core/fmt.h"
#include "engine/media/vid.h"

class CFX;

constexpr int FNT_MAX_SYMBOLS = 300;
constexpr int FNT_MAP_SIZE = 65535;
constexpr int FNT_TEXT_SIZE = 2000;     // bytes of a formatted text, terminator included
constexpr int FNT_UNITS_SIZE = 2000;    // UTF-16 units of a converted text, terminator included
constexpr int FNT_MAX_LINE_SUMS = 100;  // lines FNT_GetWidth tells apart
constexpr int FNT_UNMAPPED_GLYPH = 255;
constexpr int FNT_MAX_METRIC = 4096;    // pixels: fw, fh, dh and every w and k lie within +-this

struct FNT_Font {
    int fw;
    int fh;
    int dh;
    int num_symbols;
    int w[FNT_MAX_SYMBOLS];
    int k[FNT_MAX_SYMBOLS];
    VID_SpriteId sprite;
    bool color_on;
    int a[4], r[4], g[4], b[4];
    unsigned char char_map[FNT_MAP_SIZE];
};

// Alignment codes: 0 pen at (x, y), lines continue where the last ended;
// 1 left at x; 2 centred on (x, y); 3 right-aligned at x; 4 right-aligned,
// vertically centred on y.
enum FNT_Align { FNT_ALIGN_PEN = 0, FNT_ALIGN_LEFT = 1, FNT_ALIGN_CENTER = 2, FNT_ALIGN_RIGHT = 3, FNT_ALIGN_RIGHT_MID = 4 };

int FNT_Init();
void FNT_ResetFX();
void FNT_SetFX(CFX* effect);

int FNT_Load(const char* font);
// The loaded font of that name, loading it first; nullptr when that fails (the load logs why).
FNT_Font* FNT_Find(const char* font);
// Forgets every loaded font (their glyph sprites stay in the sprite table); for tests and restarts.
void FNT_ForgetAll();

// Prints a finished text as it stands: no conversion is read in it.
int FNT_PrintText(float x, float y, const char* font, int align, const char* text);
int FNT_GetWidthText(const char* font, const char* text);
int FNT_GetLineWidth(const char* font, const unsigned short* text, int* units = nullptr);
void FNT_SetColor(const char* font, int a, int r, int g, int b);

// The formatting entries: the format (often a static text from data) is
// checked against the arguments and formatted once.
int FNT_PrintArgs(float x, float y, const char* font, int align, const char* format, const FMT_Arg* args, int count,
                  const char* who);
int FNT_GetWidthArgs(const char* font, const char* format, const FMT_Arg* args, int count);

// Formats into at most FNT_TEXT_SIZE - 1 bytes, cut before a UTF-8 sequence
// that would not fit whole.
std::string FNT_FormatBounded(const char* format, const FMT_Arg* args, int count, const char* who);
// UTF-8 to UTF-16 into at most FNT_UNITS_SIZE - 1 units plus the terminator;
// false (and an empty text) for input that is not UTF-8.
bool FNT_ToUnits(const char* text, unsigned short* out, int* count);

namespace fnt_detail {
template <typename... A>
struct Args {
    FMT_Arg v[sizeof...(A) + 1];
    explicit Args(const A&... a) : v{FMT_MakeArg(a)..., FMT_Arg{FMT_TEXT, 0, 0, ""}} {}
    static constexpr int count = static_cast<int>(sizeof...(A));
};
}  // namespace fnt_detail

template <typename... A>
int FNT_Print(float x, float y, const char* font, int align, const char* format, const A&... a) {
    const fnt_detail::Args<A...> args(a...);
    return FNT_PrintArgs(x, y, font, align, format, args.v, args.count, "FNT_Print");
}

template <typename... A>
int FNT_Printf(int x, int y, const char* font, int align, const char* format, const A&... a) {
    const fnt_detail::Args<A...> args(a...);
    return FNT_PrintArgs(static_cast<float>(x), static_cast<float>(y), font, align, format, args.v, args.count,
                         "FNT_Printf");
}

template <typename... A>
int FNT_GetWidth(const char* font, const char* format, const A&... a) {
    const fnt_detail::Args<A...> args(a...);
    return FNT_GetWidthArgs(font, format, args.v, args.count);
}
