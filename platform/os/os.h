// Operating-system services the engine needs, over POSIX and SDL:
// single-instance lock, user folders, file calls through one path helper,
// local time, sleep, the millisecond clock and message boxes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace os {

// The Parts and the data write paths with backslashes; every file call
// goes through this one helper, which turns them into '/'.
std::string NativePath(const std::string& path);

// fopen through the path helper.
std::FILE* FileOpen(const std::string& path, const char* mode);
// Creates one folder; true only when this call created it (an existing
// folder is not "created", as the callers rely on).
bool MakeDir(const std::string& path);
bool IsDir(const std::string& path);
bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Flushes a written file to the disk itself (not only to the system).
bool SyncFile(std::FILE* f);
// Makes a rename or a new file in the folder holding `path` durable.
void SyncFolderOf(const std::string& path);
// Copies a file as a safe replace: a temporary file beside the target,
// synced, then renamed over it. False (the target untouched) on any failure.
bool CopyFile(const std::string& from, const std::string& to);
// Removes the temporary files ("*.tmp") that an interrupted save left in a
// folder the program owns.
void RemoveLeftoverTemps(const std::string& folder);
std::string CurrentDir();  // empty when it cannot be read

// Creates a file under `folder` with a fresh name, opened exclusively, so
// that no file of the user's is touched; closes it, waits `settle_ms`, and
// deletes exactly that file. True when the folder can be written. Probes
// that a process which has ended left behind are removed first.
bool ProbeWritable(const std::string& folder, int settle_ms);

// The user's documents folder and application-data folder, created when
// missing; empty when there is none (XDG settings, $HOME fallback).
std::string DocumentsFolder();
std::string AppDataFolder();

// A lock held for the life of the process (or until released), named by
// the application, in $XDG_RUNTIME_DIR or /tmp. The kernel drops it when
// the process dies.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();
    // False when another holder has it ("already exists").
    bool Acquire(const std::string& app_name);
    void Release();
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

std::tm LocalTime();
void SleepMs(int ms);

// The system millisecond counter (wraps like a 32-bit counter). The test
// drive replaces it by a fixed clock that advances one step per frame.
std::uint32_t TimeGetTime();
void UseFixedClock(bool on);
void AdvanceFixedClock(std::uint32_t ms);

// A seed for random numbers. A driven game (OLTRAVIA_DRIVE) gets the same
// seeds in the same order on every run, so a script always meets the same
// deals, flights and sparks; otherwise each seed is fresh.
std::uint32_t RandomSeed();

// Shows a message box when a real display is in use and nothing drives the
// game; always writes the text to stderr, so it never blocks in tests.
void MessageBox(const std::string& text, const std::string& caption);

// True when a person can see windows: a display, and no test drive.
bool InteractiveDisplay();

// UTF-8 to UTF-16, strictly: false (and `out` emptied) on any invalid input —
// a stray or missing continuation byte, an overlong form, an encoded
// surrogate, a code point past U+10FFFF. Code points above U+FFFF become
// surrogate pairs.
bool Utf8ToUtf16(const std::string& in, std::u16string* out);

}  // namespace os
