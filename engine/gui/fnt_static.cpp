// Printing the named static texts (see fnt_static.h).
#include "engine/gui/fnt_static.h"

#include "engine/gui/gui_static.h"
#include "engine/gui/win.h"

// Finds the text's row by name and i, settles position and font from the place record, and prints
// with the row's text as the format.
int FNT_PrintStaticArgs(const FNT_StaticPlace& place, int i, const char* name, const FMT_Arg* args, int count,
                        const char* who) {
    const int row = GUI_STATIC_ConvertNameText(name, i);
    if (row < 0) return 0;
    const GUI_STATIC_Text& t = GUI_STATIC_Texts[row];
    float x = place.at ? place.x : static_cast<float>(t.x);
    float y = place.at ? place.y : static_cast<float>(t.y);
    // The window's start shifts a given position as well as the text's own.
    if (place.window >= 0) {
        x += static_cast<float>(WIN_GetStartX(place.window));
        y += static_cast<float>(WIN_GetStartY(place.window));
    }
    const char* font = place.font ? place.font : t.font;
    // Alignment goes with the font: place.align counts only when place.font is set.
    const int align = place.font ? place.align : GUI_STATIC_AlignToFnt(t.align);
    FNT_PrintArgs(x, y, font, align, t.text, args, count, who);
    return 1;
}
