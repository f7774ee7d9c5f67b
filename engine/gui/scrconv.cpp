// Screen transitions (see scrconv.h).
#include "engine/gui/scrconv.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/core/main_callbacks.h"
#include "engine/media/fnt.h"
#include "platform/hge/hge_objects.h"

// Covers the whole screen with a coloured rectangle whose alpha is read from a named fade effect,
// and reports the end of the fade to the game. All state sits in this one global: SCRCONV_Init
// fills the tiles and halos, a start call picks tile, id and mode, then SCRCONV_Update moves the
// effect on and SCRCONV_Render draws from it. A start is refused while another fade plays. Caption
// and halo are set apart from the fade and are drawn only while it is on screen.
SCRCONV_State SCRCONV;

namespace {

constexpr const char* kModule = "Q_SCRCONV";

// Cuts text that is too long and ends it with a zero byte; a null source gives an empty string.
void CopyName(char* out, std::size_t size, const char* in) { std::snprintf(out, size, "%s", in ? in : ""); }

void MakeTile(int index, int v) {
    SCRCONV_Tile& t = SCRCONV.tiles[index];
    int colors[16];
    std::fill(colors, colors + 16, -1000);
    colors[0] = 255, colors[1] = colors[2] = colors[3] = v;
    t.sprite = VID_CreateSprite(MAIN_ScreenW, MAIN_ScreenH, colors);
    t.loaded = t.sprite >= 0;
    t.a = 255, t.r = t.g = t.b = v;
}

// Reads halo entries until the first that lacks a text; a sprite that does
// not load ends the list, as does the table's end.
void LoadHalos() {
    for (int i = 0;; ++i) {
        char names[4][SCRCONV_NAME_SIZE];
        for (int j = 0; j < 4; ++j) {
            INI_GetStr(names[j], "scrconv", "DATA", "halo", j, i);
            if (INI_Failed()) return;
        }
        // The limit is tested after all four texts were read, so the error is logged only when an
        // entry past the last slot really exists, not when the table fills the array exactly.
        if (i >= SCRCONV_MAX_HALOS) {
            LOG_Message(LOG_ERROR, kModule, "SCRCONV_Init", "more than %i halos, halo %i and later are left out",
                        SCRCONV_MAX_HALOS, i);
            return;
        }
        SCRCONV_Halo& h = SCRCONV.halos[i];
        // On a failed load the slot keeps loaded = false, which makes SCRCONV_StartHalo ignore it.
        if (!h.a.Load(names[0]) || !h.b.Load(names[1])) return;
        CopyName(h.fx_a, sizeof h.fx_a, names[2]);
        CopyName(h.fx_b, sizeof h.fx_b, names[3]);
        h.loaded = true;
    }
}

// Gives true when the fade must not start. A tile number out of range is refused without a log
// line; a running fade or an unloaded tile is logged.
bool Refused(int tile, int guid, const char* function, bool dark) {
    if (tile < 0 || tile >= SCRCONV_MAX_TILES) return true;
    if (SCRCONV.playing) {
        LOG_Message(LOG_ERROR, kModule, function, "scrconv already plays (guid=%i)", guid);
        return true;
    }
    if (!SCRCONV.tiles[tile].loaded) {
        if (dark)
            LOG_Message(LOG_ERROR, kModule, function, "tile [%i] has not been loaded", tile);
        else
            LOG_Message(LOG_ERROR, kModule, function, "tile has not been loaded");
        return true;
    }
    return false;
}

void Start(int tile, int guid, int mode) {
    SCRCONV.guid = guid;
    SCRCONV.playing = true;
    SCRCONV.tile = tile;
    SCRCONV.mode = mode;
    SCRCONV.just_finished = false;
    SCRCONV.end_seen = false;
    SCRCONV.fade.StartByName(mode == 0 ? "SCRCONV_FADING_DARK" : "SCRCONV_FADING_LIGHT", -1000, -1000, -1000, -1000);
}

}  // namespace

int SCRCONV_Init() {
    SCRCONV.playing = false;
    SCRCONV.end_seen = false;
    SCRCONV.just_finished = false;
    SCRCONV.caption_on = false;
    SCRCONV.current_halo = -1;
    for (SCRCONV_Tile& t : SCRCONV.tiles) t = SCRCONV_Tile{false, -1, 255, 0, 0, 0};
    for (SCRCONV_Halo& h : SCRCONV.halos) {
        h.loaded = false;
        h.a = CFXSprite();
        h.b = CFXSprite();
        h.fx_a[0] = h.fx_b[0] = '\0';
    }
    // Slots 0 (black) and 1 (white) are filled here; the others keep loaded = false from the reset
    // above.
    MakeTile(0, 0);
    MakeTile(1, 255);
    LoadHalos();
    return 1;
}

void SCRCONV_StartFadingDark(int tile, int guid) {
    if (!Refused(tile, guid, "SCRCONV_StartFadingDark", true)) Start(tile, guid, 0);
}

void SCRCONV_StartFadingLight(int tile, int guid) {
    if (!Refused(tile, guid, "SCRCONV_StartFadingLight", false)) Start(tile, guid, 1);
}

void SCRCONV_Update() {
    if (!SCRCONV.playing) return;
    SCRCONV.fade.Update();
    if (!SCRCONV.end_seen) {
        // The frame in which the effect ends still shows the full overlay.
        if (SCRCONV.fade.IsFinished()) SCRCONV.end_seen = true;
        return;
    }
    // Playing, caption and halo are settled before the callback, so the callback can itself start
    // the next fade, text or halo without being refused or having it wiped afterwards.
    SCRCONV.playing = false;
    SCRCONV.just_finished = true;
    if (SCRCONV.mode == 1) SCRCONV.caption_on = false;
    SCRCONV.current_halo = -1;
    if (MAIN_Callbacks.transition) MAIN_Callbacks.transition(SCRCONV.guid);
}

void SCRCONV_Render() {
    if (!SCRCONV.playing && !SCRCONV.just_finished) return;
    // Lets one more frame be drawn after the fade has stopped, so the overlay does not drop out
    // before the next fade or screen takes over.
    SCRCONV.just_finished = false;
    const SCRCONV_Tile& t = SCRCONV.tiles[SCRCONV.tile];
    const int alpha = std::clamp(SCRCONV.fade.GetAlpha(), 0, 255);
    // The overlay covers the whole frame, whatever its size.
    HgeSprite overlay(0, 0, 0, static_cast<float>(MAIN_ScreenW), static_cast<float>(MAIN_ScreenH));
    overlay.SetColor(HgeArgb(alpha, t.r, t.g, t.b));
    overlay.Render(0, 0);
    if (SCRCONV.caption_on) {
        FNT_SetColor(SCRCONV.caption_font, alpha, -1000, -1000, -1000);
        FNT_PrintText(static_cast<float>(SCRCONV.caption_x), static_cast<float>(SCRCONV.caption_y),
                      SCRCONV.caption_font, FNT_ALIGN_CENTER, SCRCONV.caption_text);
        FNT_SetColor(SCRCONV.caption_font, -1000, -1000, -1000, -1000);
    }
    if (SCRCONV.current_halo >= 0) {
        SCRCONV_Halo& h = SCRCONV.halos[SCRCONV.current_halo];
        (SCRCONV.mode == 0 ? h.a : h.b).Draw();
    }
}

bool SCRCONV_IsFadingDark() { return SCRCONV.playing && SCRCONV.mode == 0; }
bool SCRCONV_IsPlaying() { return SCRCONV.playing; }

// A null or empty text switches the caption off. It outlives a dark fade and goes off when a light
// one ends, so one call serves the pair.
void SCRCONV_SetText(int x, int y, const char* font, const char* text) {
    SCRCONV.caption_on = text && text[0];
    SCRCONV.caption_x = x;
    SCRCONV.caption_y = y;
    CopyName(SCRCONV.caption_font, sizeof SCRCONV.caption_font, font);
    CopyName(SCRCONV.caption_text, sizeof SCRCONV.caption_text, text);
}

// Both sprites are given their effects here because the mode picks one only at drawing time: the
// first for dark, the second for light. A bad index leaves the current halo as it is.
void SCRCONV_StartHalo(int index) {
    if (index < 0 || index >= SCRCONV_MAX_HALOS || !SCRCONV.halos[index].loaded) return;
    SCRCONV_Halo& h = SCRCONV.halos[index];
    SCRCONV.current_halo = index;
    h.a.SetFXName(h.fx_a, false);
    h.b.SetFXName(h.fx_b, false);
}
