// The desktop's wallpaper settings (see desktop.h).
#include "platform/os/desktop.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "platform/os/os.h"

// Keeps wallpaper settings as small text files under the application-data folder and passes them
// to GNOME by running gsettings. ApplyWallpaper reads the two style values back from those files,
// so a style takes effect only if SetText stored it beforehand. RunTool starts each tool and waits
// for it, and its result decides which WallpaperApplied the caller gets. Desktop() hands out one
// shared service, held in Current() and replaced by SetDesktop.
extern char** environ;

namespace os {

namespace {

// The limit holds for one tool run; ApplyWallpaper can start four in a row.
constexpr auto kToolTimeout = std::chrono::seconds(10);
const char* const kSchema = "org.gnome.desktop.background";

// kNotFound is kept apart because ApplyWallpaper turns it into kNoDesktopTool. kFailed covers a
// pipe or spawn error, a timeout, a signal and a non-zero exit code alike.
enum class Run { kDone, kNotFound, kFailed };

// Reads what a tool wrote so far into `out`, without waiting.
void Drain(int fd, std::string* out) {
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            out->append(buf, static_cast<std::size_t>(n));
            continue;
        }
        // End of file and an empty non-blocking pipe (EAGAIN) both end the call, so only waitpid
        // can tell that the tool has finished.
        if (n < 0 && errno == EINTR) continue;
        return;
    }
}

// Starts argv[0] from PATH, without a shell, and waits for it a bounded time;
// with `out` its standard output is kept there.
Run RunTool(const std::vector<std::string>& args, bool quiet, std::string* out = nullptr) {
    std::vector<char*> argv;
    // posix_spawnp takes writable char pointers, so argv points into this copy, which must not
    // change before the spawn.
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipe_fds[2] = {-1, -1};
    // Non-blocking lets Drain return while the tool still runs. Close-on-exec leaves the child
    // only the duplicate that becomes its standard output.
    if (out && ::pipe2(pipe_fds, O_CLOEXEC | O_NONBLOCK) != 0) return Run::kFailed;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (out) posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int started = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (out) ::close(pipe_fds[1]);
    // Each return after the spawn passes through here, to collect text written since the last
    // Drain and to close the read end.
    auto done = [&](Run result) {
        if (out) {
            Drain(pipe_fds[0], out);
            ::close(pipe_fds[0]);
        }
        return result;
    };
    // posix_spawnp returns the error number itself instead of setting errno.
    if (started == ENOENT) return done(Run::kNotFound);
    if (started != 0) return done(Run::kFailed);

    const auto until = std::chrono::steady_clock::now() + kToolTimeout;
    int status = 0;
    for (;;) {
        if (out) Drain(pipe_fds[0], out);  // a full pipe would stop the tool
        // WNOHANG gives 0 while the tool runs, so one loop can empty the pipe, watch the deadline
        // and nap.
        const pid_t got = ::waitpid(pid, &status, WNOHANG);
        if (got == pid) break;
        if (got < 0 && errno != EINTR) return done(Run::kFailed);
        // The second waitpid reaps the killed child; without it a zombie would remain.
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(pid, SIGKILL);  // a tool that hangs must not hold the game
            ::waitpid(pid, &status, 0);
            return done(Run::kFailed);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Run::kDone : Run::kFailed);
}

class SystemSettings : public DesktopSettings {
public:
    bool OpenKey(const std::string& key) override {
        const std::string dir = Folder(key);
        if (dir.empty()) return false;
        std::string part;
        // Stops at each '/' and at the end: "/a/b" gives "/a", then "/a/b". MakeDir's result is
        // not needed, since the IsDir check after the loop decides.
        for (std::size_t i = 1; i <= dir.size(); ++i) {
            if (i < dir.size() && dir[i] != '/') continue;
            part = dir.substr(0, i);
            if (!IsDir(part)) MakeDir(part);
        }
        if (!IsDir(dir)) return false;
        open_.insert(key);
        return true;
    }

    // Only the entry in open_ goes; the folder and its values stay on disk.
    void CloseKey(const std::string& key) override { open_.erase(key); }

    bool SetText(const std::string& key, const std::string& name, const std::string& value) override {
        if (!open_.count(key) || !PlainName(name)) return false;
        const std::string file = Folder(key) + "/" + name;
        // Writing beside the target and renaming over it means a reader finds the old value or the
        // new one, never half of one.
        const std::string temp = file + ".new";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << value;
            // Closing flushes the buffered text, so a full disk shows in the stream state tested
            // next.
            out.close();
            if (!out) {
                RemoveFile(temp);
                return false;
            }
        }
        if (RenameFile(temp, file)) return true;
        RemoveFile(temp);
        return false;
    }

    WallpaperApplied ApplyWallpaper(const std::string& picture) override {
        const std::string desktop = Folder("Control Panel\\Desktop");
        // A missing value file reads as empty text, and two empty values give "stretched".
        const std::string options =
            PictureOptions(Read(desktop + "/TileWallpaper"), Read(desktop + "/WallpaperStyle"));
        const Run set_options = RunTool({"gsettings", "set", kSchema, "picture-options", options}, false);
        if (set_options == Run::kNotFound) return WallpaperApplied::kNoDesktopTool;
        const std::string uri = FileUri(picture);
        const Run set_picture = RunTool({"gsettings", "set", kSchema, "picture-uri", uri}, false);
        // Desktops with a dark style show this one there; older ones have no such key.
        RunTool({"gsettings", "set", kSchema, "picture-uri-dark", uri}, true);
        // The picture-uri-dark result is left out on purpose: a desktop without that key must not
        // count as failed.
        if (set_options != Run::kDone || set_picture != Run::kDone) return WallpaperApplied::kToolFailed;
        // Without a session to store it in, gsettings warns and still ends
        // well, and nothing changes: the setting read back tells.
        std::string now;
        if (RunTool({"gsettings", "get", kSchema, "picture-uri"}, true, &now) != Run::kDone)
            return WallpaperApplied::kToolFailed;
        while (!now.empty() && (now.back() == '\n' || now.back() == '\r')) now.pop_back();
        // gsettings prints a string in single quotes. FileUri encodes any quote in the path as
        // %27, so the plain comparison holds.
        return now == "'" + uri + "'" ? WallpaperApplied::kApplied : WallpaperApplied::kToolFailed;
    }

private:
    // Keeps a key part or value name to one path component. A backslash is refused too, since
    // NativePath would turn it into a separator.
    static bool PlainName(const std::string& s) {
        return !s.empty() && s != "." && s != ".." && s.find('/') == std::string::npos &&
               s.find('\\') == std::string::npos;
    }

    // The folder of a key path; empty when the path has an unusable part.
    static std::string Folder(const std::string& key) {
        const std::string base = AppDataFolder();
        if (base.empty() || key.empty()) return std::string();
        std::string dir = base + "/Quellmoor/desktop";
        std::size_t start = 0;
        // Control Panel\Desktop adds "/Control Panel" and then "/Desktop". A leading, trailing or
        // doubled backslash makes an empty part, which PlainName refuses.
        for (;;) {
            const std::size_t end = key.find('\\', start);
            const std::string part = key.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!PlainName(part)) return std::string();
            dir += "/" + part;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return dir;
    }

    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::string text;
        // Reads up to a zero byte or the end of the file, so line breaks stay in the text.
        std::getline(in, text, '\0');
        return text;
    }

    std::set<std::string> open_;
};

std::unique_ptr<DesktopSettings>& Current() {
    static std::unique_ptr<DesktopSettings> current;
    return current;
}

}  // namespace

std::unique_ptr<DesktopSettings> SystemDesktop() { return std::make_unique<SystemSettings>(); }

DesktopSettings& Desktop() {
    if (!Current()) Current() = SystemDesktop();
    return *Current();
}

// Destroys the previous service, so references obtained from Desktop() earlier become invalid.
void SetDesktop(std::unique_ptr<DesktopSettings> settings) { Current() = std::move(settings); }

std::string PictureOptions(const std::string& tile_wallpaper, const std::string& wallpaper_style) {
    if (tile_wallpaper == "1") return "wallpaper";
    if (wallpaper_style == "0") return "centered";
    return "stretched";
}

std::string FileUri(const std::string& absolute_path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file://";
    // The unsigned type keeps bytes from 0x80 up positive for the kHex lookups. A space (0x20)
    // becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
    for (const unsigned char c : NativePath(absolute_path)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

}  // namespace os
