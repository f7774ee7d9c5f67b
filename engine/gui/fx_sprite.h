// Effect sprites: one sprite of the sprite table driven by two effects, the
// line effect (motion, scales, angle, colour) and the cnt effect (frames).
// It may be anchored to a window, and it re-applies its own texture
// rectangle and colour before each draw, because objects may share a sprite.
#pragma once

#include "engine/media/fx.h"
#include "engine/media/vid.h"

class CFXSprite {
public:
    CFXSprite() = default;

    int Load(const char* sprite_name);
    int Attach(VID_SpriteId sprite);
    int Free();
    void SetWindow(int window) { window_ = window < 0 ? -1000 : window; }
    void SetFX(const char* name, bool cnt, int x0, int y0, int x1, int y1);
    void SetFXName(const char* name, bool cnt) { SetFX(name, cnt, -1000, -1000, -1000, -1000); }
    void SetPath(int x0, int y0, int x1, int y1);
    void UpdateFX();
    void RestartFX();
    void SetRect(int dx, int dy, int w, int h);
    void SetRectF(float dx, float dy, float w, float h);
    void SetColor(int a, int r, int g, int b);
    void ApplyOverrides();

    int GetW() const;
    int GetH() const;
    int GetHalfW() const;
    int GetHalfH() const;
    int GetDrawX() const;
    int GetDrawY() const;

    void Draw();
    void DrawAt(float x, float y);
    void DrawAtInt(int x, int y) { DrawAt(static_cast<float>(x), static_cast<float>(y)); }
    void DrawOnPath();
    void DrawEx(float x, float y, int frame, float scale, float angle);
    void DrawExInt(int x, int y, int frame, float scale, float angle) {
        DrawEx(static_cast<float>(x), static_cast<float>(y), frame, scale, angle);
    }
    void DrawFull(float x, float y, int frame, float hscale, float vscale, float angle, int a, int r, int g, int b);
    void DrawFullInt(int x, int y, int frame, float hscale, float vscale, float angle, int a, int r, int g, int b) {
        DrawFull(static_cast<float>(x), static_cast<float>(y), frame, hscale, vscale, angle, a, r, g, b);
    }

    VID_SpriteId Sprite() const { return sprite_; }
    CFX& Line() { return line_; }
    const CFX& Line() const { return line_; }
    CFX& Cnt() { return cnt_; }

private:
    bool Has() const { return sprite_ >= 0; }
    // Advances the effects and re-applies the overrides: the start of every draw.
    void BeforeDraw();
    void DrawWithEffects(float x, float y);
    float OffsetX() const;
    float OffsetY() const;

    CFX line_;
    CFX cnt_;
    bool has_cnt_ = false;
    bool has_line_ = false;
    VID_SpriteId sprite_ = -1;
    int window_ = -1000;
    bool rect_set_ = false;
    bool color_set_ = false;
    float rect_dx_ = 0, rect_dy_ = 0, rect_w_ = 0, rect_h_ = 0;
    int color_a_ = 255, color_r_ = 255, color_g_ = 255, color_b_ = 255;
};
