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

// How a static text is placed by the printing object.
struct FNT_StaticPlace {
    bool at;          // (x, y) given instead of the text's own position
    float x, y;
    int window;       // window whose start is added, or -1
    const char* font; // given font and FNT_Align code, or nullptr for the text's own
    int align;
};
int FNT_PrintStaticArgs(const FNT_StaticPlace& place, int i, const char* name, const FMT_Arg* args, int count,
                        const char* who);

// The printing object: no state, each operation formats a named static text
// (its text is the format) and prints it; 0 when the static text is missing.
struct FNT_Printer {
    template <typename... A>
    int FNT_PrintStatic(const char* name, const A&... a) const {
        return Static({false, 0, 0, -1, nullptr, 0}, 0, name, "FNT_PrintStatic", a...);
    }
    template <typename... A>
    int FNT_PrintStaticN(int i, const char* name, const A&... a) const {
        return Static({false, 0, 0, -1, nullptr, 0}, i, name, "FNT_PrintStaticN", a...);
    }
    template <typename... A>
    int FNT_PrintStaticWin(int w, int i, const char* name, const A&... a) const {
        return Static({false, 0, 0, w, nullptr, 0}, i, name, "FNT_PrintStaticWin", a...);
    }
    template <typename... A>
    int FNT_PrintStaticAt(int x, int y, int i, const char* name, const A&... a) const {
        return Static({true, static_cast<float>(x), static_cast<float>(y), -1, nullptr, 0}, i, name,
                      "FNT_PrintStaticAt", a...);
    }
    template <typename... A>
    int FNT_PrintStaticAtF(float x, float y, int i, const char* name, const A&... a) const {
        return Static({true, x, y, -1, nullptr, 0}, i, name, "FNT_PrintStaticAtF", a...);
    }
    template <typename... A>
    int FNT_PrintStaticWinF(float x, float y, int w, int i, const char* name, const A&... a) const {
        return Static({true, x, y, w, nullptr, 0}, i, name, "FNT_PrintStaticWinF", a...);
    }
    template <typename... A>
    int FNT_PrintStaticEx(float x, float y, const char* font, int align, int w, int i, const char* name,
                          const A&... a) const {
        return Static({true, x, y, w, font ? font : "", align}, i, name, "FNT_PrintStaticEx", a...);
    }
    template <typename... A>
    int FNT_PrintfObj(int x, int y, const char* font, int align, const char* format, const A&... a) const {
        const fnt_detail::Args<A...> args(a...);
        return FNT_PrintArgs(static_cast<float>(x), static_cast<float>(y), font, align, format, args.v, args.count,
                             "FNT_PrintfObj");
    }
    template <typename... A>
    int FNT_PrintfObjF(float x, float y, const char* font, int align, const char* format, const A&... a) const {
        const fnt_detail::Args<A...> args(a...);
        return FNT_PrintArgs(x, y, font, align, format, args.v, args.count, "FNT_PrintfObjF");
    }

private:
    template <typename... A>
    static int Static(const FNT_StaticPlace& place, int i, const char* name, const char* who, const A&... a) {
        const fnt_detail::Args<A...> args(a...);
        return FNT_PrintStaticArgs(place, i, name, args.v, args.count, who);
    }
};
