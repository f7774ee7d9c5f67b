// The level backdrop (see a1_backdrop.h and a1_backdrop_scene.h): built
// from the location's levels_back_* table of the game data when a level
// starts, moved every frame, drawn first, freed when the board closes.
//
// Each part of a level entry (clouds, pictures, wave) is read in order
// until its first missing or mistyped value: the entries read so far stay,
// the rest stay off. A missing background or a backdrop index that names
// no table leaves the level without a background and says so in the log.
#include "game/board/a1_backdrop.h"

#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/media/vid.h"
#include "game/board/a1_backdrop_scene.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"

// Builds, moves and draws the scenery behind the board, all in the one record a1_backdrop.
// Building frees the previous scenery, picks a table by the board's backdrop index and an entry by
// its level, and fills in clouds, pictures and wave; an on flag per part decides whether the later
// steps touch it. In each update the picture effects advance, the clouds drift left and the wave
// runs down its band. Drawing goes from back to front: background, wave, lower pictures, clouds,
// upper pictures.
A1_Backdrop a1_backdrop;

namespace {

// The position in this list is the backdrop number held by the board, so reordering the names
// gives levels another scenery.
const char* const kTables[A1_BACKDROP_SETS] = {
    "levels_back_icarus",  "levels_back_odysseus", "levels_back_achilles", "levels_back_jason",
    "levels_back_perseus", "levels_back_theseus",  "levels_back_heracles", "levels_back_tantal",
};
// a1_backdrop_move tests for anything below -1000, so real cloud heights have to stay at or above
// that.
constexpr float kNotDrawn = -2000;

// Sprite ids the backdrop made itself: a name shared by several of its
// pictures is one sprite, and a sprite some other board object had loaded
// first belongs to that object.
bool g_owned[VID_MAX_SPRITES];

int Random(float a, float b) { return a1_random(static_cast<int>(a), static_cast<int>(b)); }

bool SpriteLoaded(const char* name) {
    for (const VID_Sprite& s : VID_Sprites)
        if (s.used && std::strcmp(s.name, name) == 0) return true;
    return false;
}

// Loads a picture of the backdrop; false when it failed.
bool Load(CFXSprite& sprite, const char* name) {
    // Has to be asked before loading, because afterwards the name is in the list either way. When
    // two clouds share a name, the first load marks the sprite as owned, and the second finds it
    // loaded and leaves the mark alone.
    const bool before = SpriteLoaded(name);
    if (!sprite.Load(name)) return false;
    const VID_SpriteId id = sprite.Sprite();
    if (!before && id >= 0 && id < VID_MAX_SPRITES) g_owned[id] = true;
    return true;
}

// Frees the sprite only if the backdrop made it. The mark is cleared along with it, so a second
// picture holding the same id does not free it again; the handle is reset in either case.
void Release(CFXSprite& sprite) {
    const VID_SpriteId id = sprite.Sprite();
    if (id >= 0 && id < VID_MAX_SPRITES && g_owned[id]) {
        g_owned[id] = false;
        sprite.Free();
    }
    sprite = CFXSprite{};
}

// The start of a key path into the game data: the location's table and the level's key in it. The
// longest key, level_ with a full int, fits into the 24 characters.
struct Entry {
    const char* table;
    char level[24];
};

// Reads a path such as levels_back_jason, level_3, clouds, 2, y1. Like Int and Text below it
// succeeds only when the reader returns 1, which lets callers chain the reads with || and stop at
// the first bad one.
bool Num(const Entry& e, const char* part, int i, const char* key, float& out) {
    return a1_read_float({e.table, e.level, part, i, key}, out) == 1;
}
bool Int(const Entry& e, const char* part, int i, const char* key, int& out) {
    return a1_read_int({e.table, e.level, part, i, key}, out) == 1;
}
bool Text(const Entry& e, const char* part, int i, const char* key, char* out, std::size_t size) {
    return a1_read_text({e.table, e.level, part, i, key}, out, size) == 1;
}

void BuildClouds(const Entry& e) {
    A1_Backdrop& d = a1_backdrop;
    for (int i = 0; i < A1_BACKDROP_CLOUDS; ++i) {
        // The data counts its entries from 1, the arrays from 0.
        const int n = i + 1;
        float y1, y2, x1, x2, v1, v2;
        int a1, a2;
        // The numbers go into locals first, so a cloud with a bad value leaves its stored ranges
        // untouched. The return ends the list there; a picture that merely fails to load skips
        // just its own cloud.
        if (!Text(e, "clouds", n, "sprite", d.cloud_name[i], sizeof d.cloud_name[i]) ||
            !Num(e, "clouds", n, "y1", y1) || !Num(e, "clouds", n, "y2", y2) || !Num(e, "clouds", n, "x1", x1) ||
            !Num(e, "clouds", n, "x2", x2) || !Num(e, "clouds", n, "v1", v1) || !Num(e, "clouds", n, "v2", v2) ||
            !Int(e, "clouds", n, "a1", a1) || !Int(e, "clouds", n, "a2", a2))
            return;
        d.cloud_y1[i] = y1, d.cloud_y2[i] = y2;
        d.cloud_y[i] = static_cast<float>(Random(y1, y2));
        d.cloud_next_y[i] = kNotDrawn;
        d.cloud_x1[i] = x1, d.cloud_x2[i] = x2;
        // The x at which the cloud begins to leave on the left. It is drawn anew from x1 to x2 on
        // each pass, so a cloud does not vanish at the same place every time.
        d.cloud_bound[i] = static_cast<float>(Random(x1, x2));
        d.cloud_v1[i] = v1, d.cloud_v2[i] = v2;
        d.cloud_speed[i] = static_cast<float>(Random(v1, v2));
        d.cloud_a1[i] = a1, d.cloud_a2[i] = a2;
        d.cloud_alpha[i] = Random(static_cast<float>(a1), static_cast<float>(a2));
        d.cloud_on[i] = Load(d.cloud_sprite[i], d.cloud_name[i]);
        if (!d.cloud_on[i]) continue;
        d.cloud_w[i] = static_cast<float>(d.cloud_sprite[i].GetW());
        d.cloud_h[i] = static_cast<float>(d.cloud_sprite[i].GetH());
        // Starts the cloud with its right edge beyond the bound and short of the wrap line. With a
        // bound of 136 and a width of 100 the limits are 37 and 681, which put the right edge
        // between 137 and 781.
        d.cloud_x[i] = static_cast<float>(
            Random(d.cloud_bound[i] - d.cloud_w[i] + 1, A1_BACKDROP_WRAP_X - d.cloud_w[i] - 1));
        d.cloud_sprite[i].SetColor(d.cloud_alpha[i], 255, 255, 255);
    }
}

void BuildImages(const Entry& e) {
    A1_Backdrop& d = a1_backdrop;
    for (int i = 0; i < A1_BACKDROP_IMAGES; ++i) {
        const int n = i + 1;
        char sprite[A1_BACKDROP_NAME_SIZE], fx[A1_BACKDROP_NAME_SIZE];
        float x1, x2, y1, y2;
        if (!Text(e, "images", n, "sprite", sprite, sizeof sprite) || !Num(e, "images", n, "x1", x1) ||
            !Num(e, "images", n, "x2", x2) || !Num(e, "images", n, "y1", y1) || !Num(e, "images", n, "y2", y2))
            return;
        d.image_x[i] = static_cast<float>(Random(x1, x2));
        d.image_y[i] = static_cast<float>(Random(y1, y2));
        if (!Int(e, "images", n, "z", d.image_z[i]) || !Text(e, "images", n, "fx", fx, sizeof fx)) return;
        // A picture with an effect name takes scale, angle and colour from that effect, so those
        // keys are read only for pictures without one.
        d.image_fx_on[i] = fx[0] != '\0';
        if (!d.image_fx_on[i] &&
            (!Num(e, "images", n, "scale", d.image_scale[i]) || !Num(e, "images", n, "angle", d.image_angle[i]) ||
             !Int(e, "images", n, "a", d.image_a[i]) || !Int(e, "images", n, "r", d.image_r[i]) ||
             !Int(e, "images", n, "g", d.image_g[i]) || !Int(e, "images", n, "b", d.image_b[i])))
            return;
        // Set after all the reads, so a half-read entry, whose position may already be stored, is
        // not drawn.
        d.image_on[i] = Load(d.image_sprite[i], sprite);
        if (!d.image_on[i]) continue;
        if (d.image_fx_on[i])
            d.image_fx[i].StartByName(fx, -1000, -1000, -1000, -1000);
        else
            d.image_sprite[i].SetColor(d.image_a[i], d.image_r[i], d.image_g[i], d.image_b[i]);
    }
}

// The wave starts at the top of its band, y1, with one speed drawn for the whole level. Its size
// is known only after the picture has loaded.
void BuildWave(const Entry& e) {
    A1_Backdrop& d = a1_backdrop;
    char sprite[A1_BACKDROP_NAME_SIZE];
    float v1, v2;
    if (a1_read_text({e.table, e.level, "wave", "sprite"}, sprite, sizeof sprite) != 1 ||
        a1_read_float({e.table, e.level, "wave", "y1"}, d.wave_y1) != 1 ||
        a1_read_float({e.table, e.level, "wave", "y2"}, d.wave_y2) != 1 ||
        a1_read_float({e.table, e.level, "wave", "v1"}, v1) != 1 ||
        a1_read_float({e.table, e.level, "wave", "v2"}, v2) != 1)
        return;
    d.wave_pos = d.wave_y1;
    d.wave_speed = static_cast<float>(Random(v1, v2));
    d.wave_on = Load(d.wave_sprite, sprite);
    if (!d.wave_on) return;
    d.wave_h = static_cast<float>(d.wave_sprite.GetH());
    d.wave_w = static_cast<float>(d.wave_sprite.GetW());
}

// Draws the pictures whose z equals the layer. Animated ones take their values from the effect as
// the last update left it; fixed ones use one scale for both directions and the colour put on the
// sprite when it was built.
void DrawImages(int layer) {
    A1_Backdrop& d = a1_backdrop;
    for (int i = 0; i < A1_BACKDROP_IMAGES; ++i) {
        if (!d.image_on[i] || d.image_z[i] != layer) continue;
        CFXSprite& s = d.image_sprite[i];
        if (d.image_fx_on[i]) {
            const CFX& fx = d.image_fx[i];
            s.DrawFull(d.image_x[i], d.image_y[i], 0, fx.GetHScale(), fx.GetVScale(), fx.GetAngle(), fx.GetAlpha(),
                       fx.GetRed(), fx.GetGreen(), fx.GetBlue());
        } else {
            s.DrawFull(d.image_x[i], d.image_y[i], 0, d.image_scale[i], d.image_scale[i], d.image_angle[i], -1000,
                       -1000, -1000, -1000);
        }
    }
}

}  // namespace

void a1_backdrop_build() {
    // Turns all parts off and gives back the old sprites, so that an early return below, or a list
    // that ends early, leaves nothing of the previous level showing.
    a1_backdrop_free();
    A1_Backdrop& d = a1_backdrop;
    d.set = a1_board.backdrop;
    d.level = a1_board.current_level;
    if (d.set < 0 || d.set >= A1_BACKDROP_SETS) {
        LOG_Message(LOG_ERROR, "A1", "a1_backdrop_load", "level %i: backdrop %i names no table, none is shown",
                    d.level + 1, d.set);
        return;
    }
    Entry e{kTables[d.set], ""};
    // Levels count from 0 on the board and from 1 in the data: current_level 4 reads level_5.
    std::snprintf(e.level, sizeof e.level, "level_%i", d.level + 1);
    char back[A1_BACKDROP_NAME_SIZE];
    // The background is named once per table, not per level. If it is missing, the clouds,
    // pictures and wave are still built.
    if (a1_read_text({e.table, "back_sprite"}, back, sizeof back) != 1)
        LOG_Message(LOG_ERROR, "A1", "a1_backdrop_load", "%s.back_sprite missing, no background is shown", e.table);
    else
        d.back_on = Load(d.back, back);  // a failed load is not acted upon
    BuildClouds(e);
    BuildImages(e);
    BuildWave(e);
}

// Positions, names and ranges keep their old values; with the flags off nothing reads them until
// the next build.
void a1_backdrop_free() {
    A1_Backdrop& d = a1_backdrop;
    Release(d.back);
    for (CFXSprite& s : d.cloud_sprite) Release(s);
    for (CFXSprite& s : d.image_sprite) Release(s);
    Release(d.wave_sprite);
    for (CFX& fx : d.image_fx) fx = CFX{};
    d.back_on = d.wave_on = false;
    for (bool& on : d.cloud_on) on = false;
    for (bool& on : d.image_on) on = false;
    for (bool& on : d.image_fx_on) on = false;
}

void a1_backdrop_move(int dt) {
    A1_Backdrop& d = a1_backdrop;
    for (int i = 0; i < A1_BACKDROP_CLOUDS; ++i) {
        if (!d.cloud_on[i]) continue;
        // Speeds are in pixels per second and dt in milliseconds: 20 ms at speed 50 moves a cloud
        // one pixel left.
        d.cloud_x[i] -= static_cast<float>(dt) * d.cloud_speed[i] * 0.001f;
        if (d.cloud_x[i] >= d.cloud_bound[i]) continue;
        // Drawn once, when the left edge passes the bound, and then kept: the strip coming in on
        // the right and the whole cloud that follows it must have the same height.
        if (d.cloud_next_y[i] < -1000) d.cloud_next_y[i] = static_cast<float>(Random(d.cloud_y1[i], d.cloud_y2[i]));
        if (d.cloud_x[i] + d.cloud_w[i] < d.cloud_bound[i]) {
            // The cloud is now wholly past the bound and takes the place where its strip was being
            // drawn, so nothing jumps. With a bound of 136, a width of 100 and x at 35, it has
            // passed by 101 and continues at 681. The old bound is needed for this, so the new one
            // is drawn afterwards.
            d.cloud_x[i] = A1_BACKDROP_WRAP_X - (d.cloud_bound[i] - d.cloud_x[i]);
            d.cloud_bound[i] = static_cast<float>(Random(d.cloud_x1[i], d.cloud_x2[i]));
            d.cloud_y[i] = d.cloud_next_y[i];
            d.cloud_next_y[i] = kNotDrawn;
        }
    }
    if (d.wave_on) {
        d.wave_pos += static_cast<float>(dt) * d.wave_speed * 0.001f;
        if (d.wave_pos >= d.wave_y2) d.wave_pos = d.wave_y1;
    }
}

void a1_backdrop_update() {
    A1_Backdrop& d = a1_backdrop;
    const int dt = a1_frame_ms();
    // Effects are advanced in seconds, while a1_backdrop_move takes milliseconds.
    for (int i = 0; i < A1_BACKDROP_IMAGES; ++i)
        if (d.image_on[i] && d.image_fx_on[i]) d.image_fx[i].Update(static_cast<float>(dt) / 1000.0f);
    a1_backdrop_move(dt);
}

// Splits the wave at the band's bottom, keeping both parts between one row and the full height.
// With a band from 500 to 560, a height of 50 and the wave at 530, v is 31 and u is 21, one row
// more than the exact split on either side. At 505 the wave still fits, so v is 50 and nothing
// wraps.
A1_WaveParts a1_backdrop_wave_parts() {
    const A1_Backdrop& d = a1_backdrop;
    const auto clamp = [&](float v) { return v < 1 ? 1 : (v > d.wave_h ? d.wave_h : v); };
    A1_WaveParts p{clamp(d.wave_y2 - d.wave_pos + 1), d.wave_pos + d.wave_h > d.wave_y2, 0};
    if (p.wrapped) p.u = clamp(d.wave_pos + d.wave_h - d.wave_y2 + 1);
    return p;
}

// Leaves out untouched when it returns false. With the bound at 136 and x at 120.5, 15.5 pixels
// have passed: the strip is 16 wide and starts at 766.5, at the height already chosen for the next
// pass.
bool a1_backdrop_cloud_wrap(int i, A1_CloudWrap& out) {
    const A1_Backdrop& d = a1_backdrop;
    if (!d.cloud_on[i] || d.cloud_x[i] >= d.cloud_bound[i]) return false;
    const float passed = d.cloud_bound[i] - d.cloud_x[i];
    const int w = static_cast<int>(passed + 1);
    out = {w > 1 ? w : 1, static_cast<int>(d.cloud_h[i]), A1_BACKDROP_WRAP_X - passed, d.cloud_next_y[i]};
    return true;
}

void a1_backdrop_draw() {
    A1_Backdrop& d = a1_backdrop;
    if (d.back_on) d.back.Draw();
    if (d.wave_on) {
        const A1_WaveParts p = a1_backdrop_wave_parts();
        d.wave_sprite.SetRectF(0, 0, d.wave_w, p.v);
        d.wave_sprite.DrawAt(A1_BACKDROP_WAVE_X, d.wave_pos);
        if (p.wrapped) {
            // The rows cut off at the bottom come from the lower end of the picture and reappear
            // at the top of the band, so the wave seems to run through without a gap.
            d.wave_sprite.SetRectF(0, d.wave_h - p.u, d.wave_w, p.u);
            d.wave_sprite.DrawAt(A1_BACKDROP_WAVE_X, d.wave_y1);
        }
        // The rectangle set for the parts would otherwise stay on the sprite, so it is put back
        // after the draw.
        d.wave_sprite.SetRect(-1000, -1000, -1000, -1000);
    }
    DrawImages(0);
    for (int i = 0; i < A1_BACKDROP_CLOUDS; ++i) {
        if (!d.cloud_on[i]) continue;
        CFXSprite& s = d.cloud_sprite[i];
        // The cloud itself is drawn whole, even where it lies beyond its bound; the strip on the
        // right is a second draw of its left part.
        s.DrawAt(d.cloud_x[i], d.cloud_y[i]);
        A1_CloudWrap w;
        if (!a1_backdrop_cloud_wrap(i, w)) continue;
        s.SetRect(0, 0, w.w, w.h);
        s.DrawAt(w.x, w.y);
        s.SetRect(-1000, -1000, -1000, -1000);
    }
    DrawImages(1);
}
