// Sprites, frame animations, rectangles and colours over the interface's
// quads and textures.
#include "platform/hge/hge_objects.h"

#include <algorithm>
#include <cmath>

namespace {

HGE& Interface() { return *hgeCreate(HGE_INTERFACE_VERSION); }

// Texture size for turning pixel rectangles into coordinates 0..1; a plain
// quad, or a texture that is gone, counts as 1 so nothing divides by zero.
float TextureSide(int side) { return side > 0 ? static_cast<float>(side) : 1.0f; }

}  // namespace

HgeSprite::HgeSprite(HgeTexture tex, float x, float y, float w, float h)
    : tx_(x), ty_(y), tw_(w), th_(h), width_(w), height_(h), tex_w_(1), tex_h_(1) {
    quad_.tex = tex;
    if (tex) {
        tex_w_ = TextureSide(Interface().Texture_GetWidth(tex));
        tex_h_ = TextureSide(Interface().Texture_GetHeight(tex));
    }
    UpdateTexCoords();
}

void HgeSprite::Render(float x, float y) {
    const float x1 = x - hot_x_, y1 = y - hot_y_;
    const float x2 = x1 + width_, y2 = y1 + height_;
    quad_.v[0].x = x1, quad_.v[0].y = y1;
    quad_.v[1].x = x2, quad_.v[1].y = y1;
    quad_.v[2].x = x2, quad_.v[2].y = y2;
    quad_.v[3].x = x1, quad_.v[3].y = y2;
    Interface().Gfx_RenderQuad(&quad_);
}

void HgeSprite::RenderEx(float x, float y, float rot, float hscale, float vscale) {
    if (vscale == 0) vscale = hscale;
    // Corners relative to the hot spot, scaled, then turned clockwise on
    // screen (y runs down) for a positive angle.
    const float x1 = -hot_x_ * hscale, y1 = -hot_y_ * vscale;
    const float x2 = (width_ - hot_x_) * hscale, y2 = (height_ - hot_y_) * vscale;
    const float corners[4][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    const float cs = std::cos(rot), sn = std::sin(rot);
    for (int i = 0; i < 4; ++i) {
        const float cx = corners[i][0], cy = corners[i][1];
        quad_.v[i].x = x + cx * cs - cy * sn;
        quad_.v[i].y = y + cx * sn + cy * cs;
    }
    Interface().Gfx_RenderQuad(&quad_);
}

void HgeSprite::SetTexture(HgeTexture tex) {
    quad_.tex = tex;
    tex_w_ = tex ? TextureSide(Interface().Texture_GetWidth(tex)) : 1.0f;
    tex_h_ = tex ? TextureSide(Interface().Texture_GetHeight(tex)) : 1.0f;
    UpdateTexCoords();  // the rectangle stays in pixels
}

void HgeSprite::SetTextureRect(float x, float y, float w, float h, bool adjust_size) {
    tx_ = x, ty_ = y, tw_ = w, th_ = h;
    if (adjust_size) width_ = w, height_ = h;
    UpdateTexCoords();
}

void HgeSprite::SetColor(std::uint32_t col, int corner) {
    if (corner == -1) {
        for (HgeVertex& v : quad_.v) v.col = col;
    } else {
        quad_.v[corner & 3].col = col;
    }
}

void HgeSprite::SetBlendMode(int blend) { quad_.blend = blend; }

void HgeSprite::SetHotSpot(float x, float y) { hot_x_ = x, hot_y_ = y; }

void HgeSprite::SetFlip(bool horizontal, bool vertical, bool hotspot) {
    // The hot spot is kept as it sits on the drawn quad: undo the mirror of
    // the old flip, then apply the new one.
    if (flip_hot_ && flip_x_) hot_x_ = width_ - hot_x_;
    if (flip_hot_ && flip_y_) hot_y_ = height_ - hot_y_;
    flip_x_ = horizontal, flip_y_ = vertical, flip_hot_ = hotspot;
    if (flip_hot_ && flip_x_) hot_x_ = width_ - hot_x_;
    if (flip_hot_ && flip_y_) hot_y_ = height_ - hot_y_;
    UpdateTexCoords();
}

void HgeSprite::GetTextureRect(float* x, float* y, float* w, float* h) const {
    *x = tx_, *y = ty_, *w = tw_, *h = th_;
}

void HgeSprite::GetHotSpot(float* x, float* y) const { *x = hot_x_, *y = hot_y_; }

void HgeSprite::GetFlip(bool* horizontal, bool* vertical) const { *horizontal = flip_x_, *vertical = flip_y_; }

void HgeSprite::UpdateTexCoords() {
    float u1 = tx_ / tex_w_, v1 = ty_ / tex_h_;
    float u2 = (tx_ + tw_) / tex_w_, v2 = (ty_ + th_) / tex_h_;
    if (flip_x_) std::swap(u1, u2);
    if (flip_y_) std::swap(v1, v2);
    quad_.v[0].tx = u1, quad_.v[0].ty = v1;
    quad_.v[1].tx = u2, quad_.v[1].ty = v1;
    quad_.v[2].tx = u2, quad_.v[2].ty = v2;
    quad_.v[3].tx = u1, quad_.v[3].ty = v2;
}

HgeAnimation::HgeAnimation(HgeTexture tex, int frames, float fps, float x, float y, float w, float h)
    : HgeSprite(tex, x, y, w, h), frames_(frames > 0 ? frames : 1), fps_(fps), orig_x_(x), orig_y_(y) {}

void HgeAnimation::SetFrame(int n) {
    frame_ = ((n % frames_) + frames_) % frames_;
    // Step right one frame width at a time; a frame that would stick out
    // past the texture's right edge starts the next row at x = 0.
    float x = orig_x_, y = orig_y_;
    for (int i = 0; i < frame_; ++i) {
        x += tw_;
        if (x + tw_ > tex_w_) {
            x = 0;
            y += th_;
        }
    }
    SetTextureRect(x, y, tw_, th_, false);
}

void HgeAnimation::SetTexture(HgeTexture tex) {
    HgeSprite::SetTexture(tex);
    SetFrame(frame_);  // the same frame, laid out over the new texture's width
}

void HgeRect::Set(float ax1, float ay1, float ax2, float ay2) {
    x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
    clean = false;
}

void HgeRect::SetRadius(float x, float y, float r) { Set(x - r, y - r, x + r, y + r); }

void HgeRect::Encapsulate(float x, float y) {
    if (clean) {
        Set(x, y, x, y);
        return;
    }
    x1 = std::min(x1, x), y1 = std::min(y1, y);
    x2 = std::max(x2, x), y2 = std::max(y2, y);
}

bool HgeRect::TestPoint(float x, float y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }

bool HgeRect::Intersect(const HgeRect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }

void HgeColor::SetHWColor(std::uint32_t argb) {
    a = static_cast<float>(argb >> 24) / 255.0f;
    r = static_cast<float>((argb >> 16) & 0xFF) / 255.0f;
    g = static_cast<float>((argb >> 8) & 0xFF) / 255.0f;
    b = static_cast<float>(argb & 0xFF) / 255.0f;
}

std::uint32_t HgeColor::GetHWColor() const {
    // Rounded, so a colour read from 0xAARRGGBB gives back the same value.
    auto byte = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return HgeArgb(byte(a), byte(r), byte(g), byte(b));
}
