// Effect sprites (see fx_sprite.h).
#include "engine/gui/fx_sprite.h"

#include "engine/gui/win.h"

// Keeps a sprite id together with two effects and draws the sprite with what they yield: line_
// gives position, scales, angle and colour, cnt_ gives the frame. Load or Attach comes first,
// since it starts both effects from the sprite and clears the window and the overrides; window,
// effect, path, rectangle and colour are set after it. The draw methods advance the effects
// themselves and send the overrides again before the sprite is drawn. With a negative id the
// object is empty: drawing and setting effects do nothing, and the size getters return 10.
int CFXSprite::Load(const char* sprite_name) {
    const VID_SpriteId id = VID_LoadSprite(sprite_name);
    if (VID_IsLoadFailed()) {
        sprite_ = -1;
        return 0;
    }
    return Attach(id);
}

// The sprite held before is not deleted here, only forgotten. A negative id also returns 1 and
// leaves the object empty.
int CFXSprite::Attach(VID_SpriteId sprite) {
    sprite_ = sprite;
    rect_set_ = color_set_ = false;
    window_ = -1000;
    if (!Has()) return 1;
    line_.StartFromSprite(sprite_, 0);
    cnt_.StartFromSprite(sprite_, 1);
    has_cnt_ = VID_IsCnt(sprite_);
    has_line_ = VID_IsLine(sprite_);
    return 1;
}

// The class has no destructor that calls this, so an object that is merely dropped leaves its
// sprite in the table. Freeing an empty object returns 1, so a second call does no harm.
int CFXSprite::Free() {
    if (!Has()) return 1;
    const int result = VID_DeleteSprite(sprite_);
    sprite_ = -1;
    return result;
}

// A null name goes back to the sprite's own effects and "" switches both off. Any other name
// replaces just the effect that cnt selects, and the other one runs on.
void CFXSprite::SetFX(const char* name, bool cnt, int x0, int y0, int x1, int y1) {
    if (!Has()) return;
    if (!name) {
        line_.StartFromSprite(sprite_, 0);
        cnt_.StartFromSprite(sprite_, 1);
        has_cnt_ = VID_IsCnt(sprite_);
        has_line_ = VID_IsLine(sprite_);
    } else if (name[0] == '\0') {
        line_.StartByName("no_fx", -1000, -1000, -1000, -1000);
        cnt_.StartByName("no_fx", -1000, -1000, -1000, -1000);
        has_cnt_ = has_line_ = false;
    } else if (cnt) {
        cnt_.StartByName(name, -1000, -1000, -1000, -1000);
        has_cnt_ = true;
    } else {
        line_.StartByName(name, -1000, -1000, -1000, -1000);
        has_line_ = true;
        // One given coordinate is enough to set the path, and the rest are then passed on as
        // -1000. SetFXName gives none, so the effect starts without a path from here.
        if (x0 != -1000 || y0 != -1000 || x1 != -1000 || y1 != -1000)
            line_.SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                                    static_cast<float>(y1), 1);
    }
}

void CFXSprite::SetPath(int x0, int y0, int x1, int y1) {
    // Without a line effect the path is dropped, not kept for later, so SetFX has to come before
    // SetPath.
    if (!Has() || !has_line_) return;
    line_.SetParamsAndStart(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
                            static_cast<float>(y1), 1);
}

// Every draw already calls this; calling it as well in the same frame makes the effects run
// faster.
void CFXSprite::UpdateFX() {
    if (!Has()) return;
    line_.Update(-1);
    cnt_.Update(-1);
}

void CFXSprite::RestartFX() {
    if (!Has()) return;
    line_.Reload();
    cnt_.Reload();
}

void CFXSprite::SetRect(int dx, int dy, int w, int h) {
    SetRectF(static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(w), static_cast<float>(h));
}

void CFXSprite::SetRectF(float dx, float dy, float w, float h) {
    if (!Has()) return;
    VID_SetSpriteRectF(sprite_, dx, dy, w, h);
    rect_dx_ = dx, rect_dy_ = dy, rect_w_ = w, rect_h_ = h;
    rect_set_ = true;
}

void CFXSprite::SetColor(int a, int r, int g, int b) {
    if (!Has()) return;
    color_a_ = a, color_r_ = r, color_g_ = g, color_b_ = b;
    color_set_ = true;
    ApplyOverrides();
}

// Sends only what was set on this object. An override holds until Attach clears its flag.
void CFXSprite::ApplyOverrides() {
    if (!Has()) return;
    if (rect_set_) VID_SetSpriteRectF(sprite_, rect_dx_, rect_dy_, rect_w_, rect_h_);
    if (color_set_) {
        const int c[16] = {color_a_, color_r_, color_g_, color_b_, -1000, -1000, -1000, -1000,
                           -1000,    -1000,    -1000,    -1000,    -1000, -1000, -1000, -1000};
        VID_SetSpriteColor(sprite_, c);
    }
}

int CFXSprite::GetW() const { return Has() ? VID_GetW(sprite_) : 10; }
int CFXSprite::GetH() const { return Has() ? VID_GetH(sprite_) : 10; }
// The half is cut to a whole number: a width of 25 gives 12. An empty object gives 10 here too,
// not 5.
int CFXSprite::GetHalfW() const { return Has() ? static_cast<int>(VID_GetW(sprite_) * 0.5) : 10; }
int CFXSprite::GetHalfH() const { return Has() ? static_cast<int>(VID_GetH(sprite_) * 0.5) : 10; }
int CFXSprite::GetDrawX() const { return Has() ? static_cast<int>(VID_GetDrawX(sprite_)) : 0; }
int CFXSprite::GetDrawY() const { return Has() ? static_cast<int>(VID_GetDrawY(sprite_)) : 0; }

// The window's start is read on each call, so the sprite follows a window that moves.
float CFXSprite::OffsetX() const { return window_ == -1000 ? 0.0f : static_cast<float>(WIN_GetStartX(window_)); }
float CFXSprite::OffsetY() const { return window_ == -1000 ? 0.0f : static_cast<float>(WIN_GetStartY(window_)); }

void CFXSprite::BeforeDraw() {
    UpdateFX();
    ApplyOverrides();
}

void CFXSprite::DrawWithEffects(float x, float y) {
    // Without a cnt effect the line effect's counter picks the frame.
    const int frame = has_cnt_ ? cnt_.GetCounter() : line_.GetCounter();
    VID_DrawEx(sprite_, x, y, frame, line_.GetHScale(), line_.GetVScale(), line_.GetAngle(), line_.GetAlpha(),
               line_.GetRed(), line_.GetGreen(), line_.GetBlue());
}

void CFXSprite::Draw() {
    if (!Has()) return;
    BeforeDraw();
    // Without a window, (-1000, -1000) lets the sprite table use the draw position.
    float x = -1000, y = -1000;
    // A window needs a real position: with the sprite's draw x at 30 and the window starting at
    // 200, x becomes 230.
    if (window_ != -1000) {
        x = VID_GetDrawX(sprite_) + OffsetX();
        y = VID_GetDrawY(sprite_) + OffsetY();
    }
    if (!has_cnt_ && !has_line_)
        VID_Draw(sprite_, x, y, 0);
    else
        DrawWithEffects(x, y);
}

void CFXSprite::DrawAt(float x, float y) {
    if (!Has()) return;
    BeforeDraw();
    x += OffsetX();
    y += OffsetY();
    if (!has_cnt_ && !has_line_)
        VID_Draw(sprite_, x, y, 0);
    else
        DrawWithEffects(x, y);
}

void CFXSprite::DrawOnPath() {
    if (!Has()) return;
    if (!has_cnt_ && !has_line_) {
        UpdateFX();  // the draw below advances them a second time, as the sprite always has
        ApplyOverrides();
        Draw();
        return;
    }
    // The effects advance first, so the point read below is already this draw's step along the
    // path.
    BeforeDraw();
    DrawWithEffects(line_.GetX() + OffsetX(), line_.GetY() + OffsetY());
}

// Frame, scale and angle come from the caller; only the colour is still taken from the line
// effect.
void CFXSprite::DrawEx(float x, float y, int frame, float scale, float angle) {
    if (!Has()) return;
    BeforeDraw();
    x += OffsetX();
    y += OffsetY();
    if (!has_cnt_ && !has_line_)
        VID_DrawEx(sprite_, x, y, frame, scale, scale, angle, -1000, -1000, -1000, -1000);
    else
        VID_DrawEx(sprite_, x, y, frame, scale, scale, angle, line_.GetAlpha(), line_.GetRed(), line_.GetGreen(),
                   line_.GetBlue());
}

void CFXSprite::DrawFull(float x, float y, int frame, float hscale, float vscale, float angle, int a, int r, int g,
                         int b) {
    if (!Has()) return;
    // No effect value is used in this draw, yet the effects still advance, so a later Draw
    // continues from the right moment.
    BeforeDraw();
    VID_DrawEx(sprite_, x + OffsetX(), y + OffsetY(), frame, hscale, vscale, angle, a, r, g, b);
}
