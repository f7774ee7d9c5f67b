// Screenshots, the screen-mode switch, JPEG to BMP conversion and the
// desktop wallpaper (see vid_shot.h).
#include "engine/media/vid_shot.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "platform/image/bmp.h"
#include "platform/jpeg/jpeg.h"
#include "platform/os/desktop.h"
#include "platform/os/os.h"

namespace {

const char* const kModule = "Q_VID";
const char* const kDesktopKey = "Control Panel\\Desktop";

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void Step(const char* function, int n) { LOG_Message(LOG_INFO, kModule, function, "%i", n); }

// Names from data become part of a path: only a plain file name is taken.
bool PlainFileName(const char* function, const char* name) {
    const bool ok = name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
    if (!ok) LOG_Message(LOG_ERROR, kModule, function, "\"%s\" is not a plain file name", name ? name : "");
    return ok;
}

std::string UserBmpPath(const char* name) {
    return std::string(MAIN_Params.user_dir) + "\\" + name + ".bmp";
}

}  // namespace

void VID_Snapshot(const char* name) {
    if (!MAIN_Hge) return;
    if (MAIN_Params.release) {
        // One file named after the application: each screenshot replaces the last.
        MAIN_Hge->System_Snapshot(UserBmpPath(MAIN_Params.app_name).c_str());
        return;
    }
    MAIN_Hge->System_Snapshot(name);
}

void VID_SetWindowed(bool windowed) {
    if (!MAIN_Hge) return;
    MAIN_Hge->Gfx_EndScene();
    MAIN_Windowed = windowed;
    MAIN_Hge->System_SetState(HGE_STATE_WINDOWED, windowed);
    MAIN_Hge->Gfx_BeginScene(0);
    // The switch may take a while; the frame after it must not count that time.
    MAIN_ResetTimer();
}

int VID_ConvertJpg2Bmp(const char* texture_name, const char* out_name) {
    const char* const fn = "VID_ConvertJpg2Bmp";
    if (!PlainFileName(fn, out_name)) return 0;

    char path[1000];
    INI_GetStr(path, "textures", "TEXTURES", texture_name ? texture_name : "", INI_NO_INDEX, INI_NO_INDEX);
    if (INI_Failed()) {
        LOG_Message(LOG_ERROR, kModule, fn, "texture desc was not found for \"%s\"", texture_name ? texture_name : "");
        return 0;
    }

    std::unique_ptr<std::FILE, FileCloser> in(os::FileOpen(path, "rb"));
    if (!in) return 0;  // a missing picture answers 0 without a word
    Step(fn, 1);
    long length = -1;
    if (std::fseek(in.get(), 0, SEEK_END) == 0) length = std::ftell(in.get());
    std::rewind(in.get());
    std::unique_ptr<std::uint8_t[]> jpeg_data;
    if (length >= 0 && static_cast<unsigned long>(length) <= bmp::kMaxPixelBytes)
        jpeg_data.reset(new (std::nothrow) std::uint8_t[length > 0 ? length : 1]);
    if (!jpeg_data) {
        in.reset();
        LOG_Message(LOG_ERROR, kModule, fn, "memory has not been allocated for jpeg data");
        return 0;
    }
    Step(fn, 2);
    const std::size_t jpeg_size = std::fread(jpeg_data.get(), 1, static_cast<std::size_t>(length), in.get());
    in.reset();
    Step(fn, 3);

    jpeg::Decoder decoder;
    if (!decoder.Init()) {
        LOG_Message(LOG_ERROR, kModule, fn, "ijl has not been inited");
        return 0;
    }
    Step(fn, 4);

    jpeg::Params params;
    if (!decoder.ReadParams(jpeg_data.get(), jpeg_size, &params)) {
        LOG_Message(LOG_ERROR, kModule, fn, "jpg parameters has not been readed");
        return 0;
    }
    Step(fn, 5);

    // In size_t, and refused beyond a sane size: an absurd header must not
    // wrap the product or ask for gigabytes.
    const int w = params.width;
    const int h = params.height;
    std::size_t pixel_bytes = 0;
    std::unique_ptr<std::uint8_t[]> pixels;
    if (bmp::PixelBytes(w, h, &pixel_bytes)) pixels.reset(new (std::nothrow) std::uint8_t[pixel_bytes]);
    if (!pixels) {
        LOG_Message(LOG_ERROR, kModule, fn, "memory for bmp has not been allocated");
        return 0;
    }
    Step(fn, 6);

    jpeg::Request request;
    request.pixels = pixels.get();
    request.size = pixel_bytes;
    request.width = w;
    request.height = h;
    request.pad = static_cast<int>(bmp::Stride(w) - static_cast<std::size_t>(w) * 3);
    request.bottom_up = true;  // the header below gives +h: the last row comes first
    request.jpeg_color = jpeg::ModelOfChannels(params.channels);
    Step(fn, 7);

    if (!decoder.ReadImage(jpeg_data.get(), jpeg_size, request)) {
        LOG_Message(LOG_ERROR, kModule, fn, "jpg has not been converted to bmp");
        return 0;
    }
    // A picture whose data ends early is kept, with what was missing said.
    if (!decoder.Warning().empty())
        LOG_Message(LOG_WARNING, kModule, fn, "jpg has been converted with a warning: %s", decoder.Warning().c_str());
    Step(fn, 8);
    jpeg_data.reset();
    Step(fn, 9);

    bmp::Writer out(w, h);
    const std::string bmp_path = UserBmpPath(out_name);
    if (!out.Create(bmp_path)) {
        LOG_Message(LOG_ERROR, kModule, fn, "bmp file \"%s\" has not been created", bmp_path.c_str());
        return 0;
    }
    Step(fn, 10);
    // A write that does not reach the disk leaves no half picture behind.
    bool written = out.WriteFileHeader();
    if (written) Step(fn, 11);
    written = written && out.WriteInfoHeader();
    if (written) Step(fn, 12);
    written = written && out.WritePixels(pixels.get(), pixel_bytes);
    if (written) Step(fn, 13);
    written = written && out.Close();
    if (!written) {
        out.Discard();
        LOG_Message(LOG_ERROR, kModule, fn, "bmp file \"%s\" has not been created", bmp_path.c_str());
        return 0;
    }
    Step(fn, 14);
    pixels.reset();
    Step(fn, 15);
    decoder.Free();
    Step(fn, 16);
    return 1;
}

int VID_SetWallpaper(const char* name, int style) {
    const char* const fn = "VID_SetWallpaper";
    if (!PlainFileName(fn, name)) return 0;
    os::DesktopSettings& desktop = os::Desktop();
    if (!desktop.OpenKey("Control Panel")) {
        LOG_Message(LOG_ERROR, kModule, fn, "reg key \"Control Panel\" has not been opened");
        return 0;
    }
    if (!desktop.OpenKey(kDesktopKey)) {
        desktop.CloseKey("Control Panel");
        LOG_Message(LOG_ERROR, kModule, fn, "reg key \"Control Panel\\Desktop\" has not been opened");
        return 0;
    }
    Step(fn, 1);

    // Stretched, centred, tiled; any other style is taken as stretched.
    const char* tile = "0";
    const char* wallpaper_style = "2";
    if (style == 1) wallpaper_style = "0";
    if (style == 2) tile = "1", wallpaper_style = "0";

    const char* failed = nullptr;
    if (!desktop.SetText(kDesktopKey, "TileWallpaper", tile))
        failed = "reg key \"Control Panel\\Desktop\\TileWallpaper\" has not been changed";
    else if (!desktop.SetText(kDesktopKey, "WallpaperStyle", wallpaper_style))
        failed = "reg key \"Control Panel\\Desktop\\WallpaperStyle\" has not been changed";
    if (failed) {
        desktop.CloseKey(kDesktopKey);
        desktop.CloseKey("Control Panel");
        LOG_Message(LOG_ERROR, kModule, fn, "%s", failed);
        return 0;
    }
    Step(fn, 2);

    desktop.CloseKey(kDesktopKey);
    desktop.CloseKey("Control Panel");
    const std::string path = os::NativePath(UserBmpPath(name));
    // The answer tells whether the desktop shows the picture: the player is
    // told it was set only when it was. The style stays recorded either way.
    const os::WallpaperApplied applied = desktop.ApplyWallpaper(path);
    switch (applied) {
        case os::WallpaperApplied::kApplied: break;
        case os::WallpaperApplied::kNoDesktopTool:
            LOG_Message(LOG_WARNING, kModule, fn,
                        "no desktop settings tool was found, the wallpaper \"%s\" is stored but not shown", path.c_str());
            break;
        case os::WallpaperApplied::kToolFailed:
            LOG_Message(LOG_WARNING, kModule, fn, "the desktop has not taken the wallpaper \"%s\"", path.c_str());
            break;
    }
    Step(fn, 3);
    return applied == os::WallpaperApplied::kApplied ? 1 : 0;
}
