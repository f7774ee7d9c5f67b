// Drawing objects on top of the interface: sprite (a texture rectangle with
// hot spot, corner colours, blend and flip), frame animation, rectangle and
// colour.
#pragma once

#include <cstdint>

#include "platform/hge/hge.h"

class HgeSprite {
public:
    // A rectangle of the texture (tex 0: a plain quad of w x h).
    HgeSprite(HgeTexture tex, float x, float y, float w, float h);
    virtual ~HgeSprite() = default;

    // Draws with the hot spot at (x, y).
    void Render(float x, float y);
    // Scaled and rotated (radians) about the hot spot; vscale 0 means "the
    // same as hscale", so a single scale keeps the shape.
    void RenderEx(float x, float y, float rot, float hscale = 1.0f, float vscale = 0.0f);

    void SetTexture(HgeTexture tex);
    void SetTextureRect(float x, float y, float w, float h, bool adjust_size = true);
    void SetColor(std::uint32_t col, int corner = -1);  // -1: all four corners
    void SetBlendMode(int blend);
    void SetHotSpot(float x, float y);
    // Mirrors the texture coordinates; with `hotspot` the hot spot follows.
    void SetFlip(bool horizontal, bool vertical, bool hotspot = false);

    HgeTexture GetTexture() const { return quad_.tex; }
    void GetTextureRect(float* x, float* y, float* w, float* h) const;
    std::uint32_t GetColor(int corner = 0) const { return quad_.v[corner & 3].col; }
    int GetBlendMode() const { return quad_.blend; }
    void GetHotSpot(float* x, float* y) const;
    void GetFlip(bool* horizontal, bool* vertical) const;
    float GetWidth() const { return width_; }
    float GetHeight() const { return height_; }

protected:
    void UpdateTexCoords();

    HgeQuad quad_;
    float tx_, ty_;          // rectangle in the texture, pixels
    float tw_, th_;
    float width_, height_;
    float tex_w_, tex_h_;    // texture size (1 for a plain quad)
    float hot_x_ = 0, hot_y_ = 0;
    bool flip_x_ = false, flip_y_ = false, flip_hot_ = false;
};

// Frames run right from the first frame's (x, y) in steps of its width and,
// past the texture's right edge, continue at x = 0 one row (its height) down.
// The animation is never played here: the owner chooses the frame.
class HgeAnimation : public HgeSprite {
public:
    HgeAnimation(HgeTexture tex, int frames, float fps, float x, float y, float w, float h);
    // Frame n, taken modulo the frame count (negative ones wrap).
    void SetFrame(int n);
    int GetFrame() const { return frame_; }
    int GetFrames() const { return frames_; }
    void SetTexture(HgeTexture tex);

private:
    int frames_;
    int frame_ = 0;
    float fps_;
    float orig_x_, orig_y_;
};

struct HgeRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool clean = true;
    HgeRect() = default;
    HgeRect(float ax1, float ay1, float ax2, float ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2), clean(false) {}
    void Clear() { clean = true; }
    bool IsClean() const { return clean; }
    void Set(float ax1, float ay1, float ax2, float ay2);
    void SetRadius(float x, float y, float r);
    void Encapsulate(float x, float y);
    bool TestPoint(float x, float y) const;
    bool Intersect(const HgeRect& other) const;
};

// A colour as four floats 0..1, to and from 0xAARRGGBB.
struct HgeColor {
    float r = 0, g = 0, b = 0, a = 0;
    HgeColor() = default;
    HgeColor(float ar, float ag, float ab, float aa) : r(ar), g(ag), b(ab), a(aa) {}
    explicit HgeColor(std::uint32_t argb) { SetHWColor(argb); }
    void SetHWColor(std::uint32_t argb);
    std::uint32_t GetHWColor() const;  // components clamped to 0..1
    HgeColor operator+(const HgeColor& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    HgeColor operator-(const HgeColor& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    HgeColor operator*(const HgeColor& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    HgeColor operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
};

constexpr std::uint32_t HgeArgb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a & 0xFF) << 24) | (static_cast<std::uint32_t>(r & 0xFF) << 16) |
           (static_cast<std::uint32_t>(g & 0xFF) << 8) | static_cast<std::uint32_t>(b & 0xFF);
}
