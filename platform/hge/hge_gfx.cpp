// Scenes: the offscreen frame targets, their letterboxed presentation in
// the window, and frame read-back for snapshots.
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/hge/hge_internal.h"
#include "platform/image/bmp.h"
#include "platform/os/os.h"

// Keeps two offscreen textures and trades them at each scene, so a finished frame stays readable
// while the next is drawn. Gfx_BeginScene clears the window, swaps `frame` with `shown`, then
// clears and binds the new `frame`; quads go there until Gfx_EndScene flushes the queue, blits the
// result into the window and swaps buffers. Read-back takes pixels from these textures rather than
// from the window, so window size and scaling don't affect a snapshot. GL calls here need the
// context to be current.
bool FrameTarget::Create(int w, int h, std::string* error) {
    Destroy();
    glGenTextures(1, &color_);
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The texture was allocated without data, so its contents are undefined until this clear; the
    // clear needs a complete framebuffer.
    if (status == GL_FRAMEBUFFER_COMPLETE) {
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        *error = "the frame target could not be made";
        Destroy();
        return false;
    }
    w_ = w;
    h_ = h;
    return true;
}

// Zeroed names make a repeated call do nothing, which Create and the destructor rely on, and make
// Read return false.
void FrameTarget::Destroy() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (color_) glDeleteTextures(1, &color_);
    fbo_ = color_ = 0;
    w_ = h_ = 0;
}

// Trades GL names and sizes, not pixels; each GL object keeps exactly one owner to delete it.
void FrameTarget::Swap(FrameTarget& other) noexcept {
    std::swap(fbo_, other.fbo_);
    std::swap(color_, other.color_);
    std::swap(w_, other.w_);
    std::swap(h_, other.h_);
}

// The viewport is set too because Present and Gfx_BeginScene leave it at the window's size.
void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, w_, h_);
}

// The smaller ratio wins so the whole frame fits: 800x600 in 1920x1080 gives min(2.4, 1.8) = 1.8,
// a 1440x1080 picture at x = 240, y = 0. An empty frame or window yields offset 0 and scale 1,
// avoiding a division by zero.
Letterbox FitFrame(int frame_w, int frame_h, int ww, int wh) {
    Letterbox box;
    if (frame_w <= 0 || frame_h <= 0 || ww <= 0 || wh <= 0) return box;
    box.scale = std::min(static_cast<float>(ww) / frame_w, static_cast<float>(wh) / frame_h);
    box.x = (ww - frame_w * box.scale) / 2.0f;
    box.y = (wh - frame_h * box.scale) / 2.0f;
    return box;
}

void FrameTarget::Present(int dw, int dh) const {
    const Letterbox box = FitFrame(w_, h_, dw, dh);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    // GL counts rows from the bottom; the box's y is the same from either edge.
    const int x0 = static_cast<int>(box.x + 0.5f);
    const int y0 = static_cast<int>(box.y + 0.5f);
    const int x1 = x0 + static_cast<int>(w_ * box.scale + 0.5f);
    const int y1 = y0 + static_cast<int>(h_ * box.scale + 0.5f);
    glBlitFramebuffer(0, 0, w_, h_, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT,
                      box.scale == 1.0f ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

bool FrameTarget::Read(std::string* rgba) const {
    if (!fbo_) return false;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(w_) * h_ * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w_, h_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba->resize(pixels.size());
    // glReadPixels delivers the bottom row first, so rows are copied in reverse: with h_ = 600,
    // output row 0 comes from row 599.
    const std::size_t row = static_cast<std::size_t>(w_) * 4;
    for (int y = 0; y < h_; ++y)
        std::copy_n(pixels.data() + (h_ - 1 - y) * row, row, rgba->data() + y * row);
    return true;
}

void HGE::Impl::WritePng(const std::string& file) {
    std::string rgba;
    if (!frame.Read(&rgba)) return;
    stbi_write_png(file.c_str(), frame.w(), frame.h(), 4, rgba.data(), frame.w() * 4);
}

std::string HGE::Impl::FreeShotName() {
    char name[16];
    for (int i = 0; i < 1000; ++i) {
        std::snprintf(name, sizeof name, "shot%03d.bmp", i);
        if (!os::FileExists(name)) return name;
    }
    return std::string();
}

bool HGE::System_Snapshot(const char* filename) {
    Impl& s = *impl_;
    if (!s.initiated) return false;
    // Mid-scene, `frame` is only partly drawn, so the finished picture is in `shown`.
    const FrameTarget& source = s.in_scene ? s.shown : s.frame;
    std::string rgba;
    if (!source.Read(&rgba)) return false;
    const std::string name = filename && *filename ? std::string(filename) : Impl::FreeShotName();
    if (name.empty()) return false;
    const std::vector<std::uint8_t> rows =
        bmp::BgrRowsFromRgba(reinterpret_cast<const std::uint8_t*>(rgba.data()), source.w(), source.h());
    return bmp::Write(name, source.w(), source.h(), rows.data(), rows.size());
}

bool HGE::Gfx_BeginScene(int target) {
    Impl& s = *impl_;
    if (!s.initiated || target != 0 || s.in_scene) return false;
    // The window's bars are cleared here, before the frame is drawn, not
    // between drawing and presenting it: on llvmpipe with render threads a
    // clear of the window right after drawing into the frame target now and
    // then loses that drawing, frame and snapshot alike.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(s.window.get(), &dw, &dh);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, dw, dh);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The frame just shown stays readable while the new one is drawn.
    s.frame.Swap(s.shown);
    // Must follow the swap: binding earlier would draw into the target that now serves as `shown`.
    s.frame.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    s.render.BeginScene();
    s.in_scene = true;
    s.scene_quads = 0;
    return true;
}

void HGE::Gfx_EndScene() {
    Impl& s = *impl_;
    if (!s.in_scene) return;
    // Queued quads go to the bound target, so they must be drawn before Present rebinds the
    // framebuffers.
    s.render.Flush();
    s.in_scene = false;
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(s.window.get(), &dw, &dh);
    s.frame.Present(dw, dh);
    SDL_GL_SwapWindow(s.window.get());
}
