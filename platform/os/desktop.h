// The desktop's wallpaper settings. A per-user store of keys holding text
// values, in the shape a desktop keeps them ("Control Panel\Desktop" with
// "TileWallpaper" and "WallpaperStyle"), and the call that shows a picture
// as the wallpaper in the style those values give. The service can be
// replaced, so tests see every call without touching the user's desktop.
#pragma once

#include <memory>
#include <string>

namespace os {

enum class WallpaperApplied {
    kApplied,
    kNoDesktopTool,  // no settings tool of a known desktop was found
    kToolFailed,     // the tool ran and refused, or did not end in time
};

class DesktopSettings {
public:
    virtual ~DesktopSettings() = default;
    // Opens a key by its path ("Control Panel", "Control Panel\\Desktop"),
    // creating it when missing.
    virtual bool OpenKey(const std::string& key) = 0;
    virtual void CloseKey(const std::string& key) = 0;
    // Stores a text value in an open key.
    virtual bool SetText(const std::string& key, const std::string& name, const std::string& value) = 0;
    // Shows the picture at an absolute path as the wallpaper, in the style
    // the values of "Control Panel\\Desktop" give.
    virtual WallpaperApplied ApplyWallpaper(const std::string& picture) = 0;
};

// The service in use: the system's own unless another was put in place.
DesktopSettings& Desktop();
// Puts `settings` in place of the service; nullptr brings the system's back.
void SetDesktop(std::unique_ptr<DesktopSettings> settings);

// The system's service. Keys are folders under <application data>/Quellmoor/
// desktop, each value a file of its own holding the text. The picture is
// shown through GNOME's settings tool (gsettings, found on PATH and started
// without a shell): picture-options from the two values, then picture-uri,
// which is read back, as a tool without a session to store it in still
// ends well.
std::unique_ptr<DesktopSettings> SystemDesktop();

// GNOME's picture-options for the two values: "TileWallpaper" "1" tiles
// ("wallpaper"); otherwise "WallpaperStyle" "0" centres ("centered") and
// anything else stretches ("stretched").
std::string PictureOptions(const std::string& tile_wallpaper, const std::string& wallpaper_style);
// "file://" and the absolute path, every byte but letters, digits, "-._~/" percent-encoded.
std::string FileUri(const std::string& absolute_path);

}  // namespace os
