// Operating-system services over POSIX and SDL (see os.h).
#include "platform/os/os.h"

#include <SDL.h>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>
#include <vector>

namespace os {

// Wraps POSIX and SDL calls for files, folders, a single-instance lock, time, random seeds,
// message boxes and text conversion. Paths from callers may hold backslashes, so the file
// functions convert them here first, on a copy. CopyFile writes a ".tmp" file, syncs it and
// renames it, and RemoveLeftoverTemps clears what an interrupted run leaves. TimeGetTime,
// RandomSeed and InteractiveDisplay look at OLTRAVIA_DRIVE, so a driven run gets a fixed clock,
// repeatable seeds and no dialogs.
std::string NativePath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

std::FILE* FileOpen(const std::string& path, const char* mode) {
    return std::fopen(NativePath(path).c_str(), mode);
}

bool MakeDir(const std::string& path) {
    // mkdir fails when the folder exists, which gives the false that callers rely on, and also
    // when the parent is missing.
    return ::mkdir(NativePath(path).c_str(), 0755) == 0;
}

bool IsDir(const std::string& path) {
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True for folders as well, and false for a link whose target is gone, because stat follows links.
bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(NativePath(path).c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to) {
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool SyncFile(std::FILE* f) {
    // fflush must come first: fsync knows nothing of bytes still in the stdio buffer.
    if (!f || std::fflush(f) != 0) return false;
    return ::fsync(::fileno(f)) == 0;
}

void SyncFolderOf(const std::string& path) {
    const std::string p = NativePath(path);
    const std::size_t slash = p.find_last_of('/');
    // A bare name gives ".", "/a" gives "/", and "/a/b" gives "/a".
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : p.substr(0, slash));
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool CopyFile(const std::string& from, const std::string& to) {
    std::FILE* in = FileOpen(from, "rb");
    if (!in) return false;
    // The temporary file sits beside the target because rename cannot cross file systems. Its
    // ending is the one RemoveLeftoverTemps looks for.
    const std::string temp = NativePath(to) + ".tmp";
    std::FILE* out = FileOpen(temp, "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buf[65536];
    bool ok = true;
    std::size_t n = 0;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0) ok = std::fwrite(buf, 1, n, out) == n;
    // fread returns 0 at the end of the file and on an error alike; ferror tells them apart.
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // SyncFile and fclose stand left of the && so that they run even after a failed copy;
    // otherwise the stream would stay open.
    ok = SyncFile(out) && ok;
    ok = (std::fclose(out) == 0) && ok;
    if (!ok || !RenameFile(temp, to)) {
        RemoveFile(temp);
        return false;
    }
    SyncFolderOf(to);
    return true;
}

namespace {

// Every entry name of a folder.
std::vector<std::string> Entries(const std::string& folder) {
    // The names are collected before any caller deletes files, so the folder does not change while
    // readdir walks it. An unreadable folder gives an empty list.
    std::vector<std::string> out;
    DIR* d = ::opendir(NativePath(folder).c_str());
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) out.emplace_back(e->d_name);
    ::closedir(d);
    return out;
}

bool IsRegularFile(const std::string& path, off_t* size = nullptr) {
    struct stat st {};
    // lstat does not follow links, so a link with a matching name is not taken for a regular file
    // and stays.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (size) *size = st.st_size;
    return true;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    // The strict '>' asks for at least one character before the tail: a file named just ".tmp"
    // does not match.
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A probe is ".probe-<pid>-<n>-<r>", empty, made by a process that no longer runs.
void RemoveStaleProbes(const std::string& folder) {
    const std::string prefix = ".probe-";
    for (const std::string& name : Entries(folder)) {
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
        // ".probe-1234-0-77" gives 1234 with `end` at the next '-'. Zero and negative numbers must
        // not reach kill, where they stand for process groups.
        if (pid <= 0 || *end != '-') continue;
        // Signal 0 sends nothing and only tests for the process. EPERM means it exists under
        // another user, so ESRCH alone proves it has ended.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;  // its maker may still run
        const std::string path = NativePath(folder) + "/" + name;
        off_t size = 0;
        if (IsRegularFile(path, &size) && size == 0) ::unlink(path.c_str());
    }
}

}  // namespace

// Call this only while no CopyFile into the folder is under way, as its temporary file would be
// removed too.
void RemoveLeftoverTemps(const std::string& folder) {
    for (const std::string& name : Entries(folder)) {
        if (!EndsWith(name, ".tmp")) continue;
        const std::string path = NativePath(folder) + "/" + name;
        if (IsRegularFile(path)) ::unlink(path.c_str());
    }
}

std::string CurrentDir() {
    char buf[4096];
    if (!::getcwd(buf, sizeof buf)) return std::string();
    return buf;
}

bool ProbeWritable(const std::string& folder, int settle_ms) {
    static std::atomic<unsigned> counter{0};
    RemoveStaleProbes(folder);
    std::random_device rd;
    // The process id must stay right after the prefix, where RemoveStaleProbes parses it.
    const std::string base = NativePath(folder) + "/.probe-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string name = base + std::to_string(counter++) + "-" + std::to_string(rd());
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A taken name leads to another try with a new counter value and random number, up to
            // eight in all; other errors end the probe at once.
            if (errno == EEXIST) continue;  // someone else's file: never touch it
            return false;
        }
        ::close(fd);
        SleepMs(settle_ms);
        ::unlink(name.c_str());
        return true;
    }
    return false;
}

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    // A variable set to empty text counts as unset.
    return (v && *v) ? std::string(v) : fallback;
}

std::string Home() { return EnvOr("HOME", std::string()); }

// Creates every missing folder of an absolute path; true when it ends as a folder.
bool EnsureDir(const std::string& path) {
    if (path.empty()) return false;
    std::string p = NativePath(path);
    // "/a/b" is made as "/a", then "/a/b". A failed mkdir shows in the final IsDir.
    for (std::size_t i = 1; i <= p.size(); ++i) {
        if (i == p.size() || p[i] == '/') {
            const std::string part = p.substr(0, i);
            if (!IsDir(part)) ::mkdir(part.c_str(), 0755);
        }
    }
    return IsDir(p);
}

// XDG_DOCUMENTS_DIR as the desktop's user-dirs.dirs names it, e.g.
// XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::string UserDirsDocuments() {
    const std::string config = EnvOr("XDG_CONFIG_HOME", Home().empty() ? "" : Home() + "/.config");
    if (config.empty()) return std::string();
    std::ifstream in(config + "/user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_DOCUMENTS_DIR=";
    while (std::getline(in, line)) {
        // The key must open the line, so commented or indented entries are passed over.
        if (line.compare(0, key.size(), key) != 0) continue;
        std::string v = line.substr(key.size());
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        // With HOME=/h, "$HOME/Dokumente" becomes "/h/Dokumente". A value that is still not
        // absolute is skipped and the search goes on.
        if (v.compare(0, 5, "$HOME") == 0) v = Home() + v.substr(5);
        if (!v.empty() && v[0] == '/') return v;
    }
    return std::string();
}

}  // namespace

std::string DocumentsFolder() {
    std::string dir = EnvOr("XDG_DOCUMENTS_DIR", std::string());
    if (dir.empty()) dir = UserDirsDocuments();
    if (dir.empty() && !Home().empty()) dir = Home() + "/Documents";
    // Only an empty source moves on to the next; a named folder that cannot be created gives an
    // empty result.
    return EnsureDir(dir) ? dir : std::string();
}

std::string AppDataFolder() {
    std::string dir = EnvOr("XDG_DATA_HOME", Home().empty() ? "" : Home() + "/.local/share");
    return EnsureDir(dir) ? dir : std::string();
}

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire(const std::string& app_name) {
    // An earlier lock is dropped first: flock treats a second open of the file as a rival, even
    // within one process.
    Release();
    std::string dir = EnvOr("XDG_RUNTIME_DIR", "/tmp");
    if (!IsDir(dir)) dir = "/tmp";
    std::string name = app_name;
    for (char& c : name)
        if (c == '/' || c == '\\') c = '_';
    const std::string path = dir + "/" + name + ".lock";
    // Close-on-exec keeps programs started later from inheriting the descriptor, which would hold
    // the lock after this process ends.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: do not keep the user out
    // LOCK_NB reports a taken lock at once instead of waiting. The lock, not the file's presence,
    // is what counts, so Release leaves the file in place.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        // Resetting fd_ makes a repeated Release, such as the destructor's, do nothing.
        fd_ = -1;
    }
}

std::tm LocalTime() {
    std::time_t t = std::time(nullptr);
    std::tm out {};
    ::localtime_r(&t, &out);
    return out;
}

void SleepMs(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
bool g_fixed_clock = false;
std::uint32_t g_fixed_now = 0;
const auto g_clock_start = std::chrono::steady_clock::now();
}  // namespace

std::uint32_t TimeGetTime() {
    // A driven game runs on the fixed clock from its first reading on, so
    // that every frame time it sees is the drive's.
    static const bool driven = [] {
        const char* d = std::getenv("OLTRAVIA_DRIVE");
        if (d && *d) g_fixed_clock = true;
        return true;
    }();
    (void)driven;
    if (g_fixed_clock) return g_fixed_now;
    const auto d = std::chrono::steady_clock::now() - g_clock_start;
    // The cast wraps after 2^32 ms, about 49.7 days; an unsigned difference of two readings stays
    // right across one wrap.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

std::uint32_t RandomSeed() {
    static const bool driven = [] {
        const char* d = std::getenv("OLTRAVIA_DRIVE");
        return d && *d;
    }();
    static std::atomic<std::uint32_t> next{0x4f4c5456u};
    // fetch_add returns the value before the step, so the first seed is the start value. Seeds
    // depend on call order: an added call shifts those after it.
    if (driven) return next.fetch_add(0x9e3779b9u);
    return std::random_device{}();
}

void UseFixedClock(bool on) {
    // Freezes at the clock's present reading, so time does not jump back. The reading must come
    // before the flag is set, and switching on twice keeps the fixed time.
    if (on && !g_fixed_clock) g_fixed_now = TimeGetTime();
    g_fixed_clock = on;
}

void AdvanceFixedClock(std::uint32_t ms) { g_fixed_now += ms; }

bool InteractiveDisplay() {
    if (std::getenv("OLTRAVIA_DRIVE")) return false;
    const std::string driver = EnvOr("SDL_VIDEODRIVER", std::string());
    if (driver == "offscreen" || driver == "dummy") return false;
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void MessageBox(const std::string& text, const std::string& caption) {
    std::fprintf(stderr, "%s%s%s\n", caption.c_str(), caption.empty() ? "" : ": ", text.c_str());
    if (InteractiveDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

bool Utf8ToUtf16(const std::string& in, std::u16string* out) {
    out->clear();
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    while (p < end) {
        const unsigned char b = *p++;
        char32_t cp;
        int more;
        char32_t least;
        if (b < 0x80) {
            out->push_back(b);
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            // `least` is the smallest code point that needs this length. C0 80 decodes to 0, below
            // 0x80, and is refused later as overlong.
            cp = b & 0x1F, more = 1, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F, more = 2, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07, more = 3, least = 0x10000;
        } else {
            out->clear();
            return false;
        }
        // Checked before the loop, so that a sequence cut off at the end is not read past the
        // buffer.
        if (end - p < more) {
            out->clear();
            return false;
        }
        for (int i = 0; i < more; ++i) {
            if ((p[i] & 0xC0) != 0x80) {
                out->clear();
                return false;
            }
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        p += more;
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out->clear();
            return false;
        }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            cp -= 0x10000;
            out->push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out->push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out->push_back(static_cast<char16_t>(cp));
        }
    }
    return true;
}

}  // namespace os
