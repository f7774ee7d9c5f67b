// Printing the named static texts: the printing object formats a static
// text (its text is the format) and prints it at its own place, at a given
// place, or relative to a window's start.
#pragma once

#include "engine/core/fmt.h"
#include "engine/media/fnt.h"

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
