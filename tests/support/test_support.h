// Helpers shared by the test suites: a fresh temporary folder per test,
// file reading and writing, and a scoped change of folder and environment.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A new empty folder under $TMPDIR (or /tmp), removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& text);
std::string ReadFile(const std::string& path);  // empty when missing
bool Exists(const std::string& path);
void MakeDirs(const std::string& path);

// Changes the current folder for the life of the object.
class ScopedCwd {
public:
    explicit ScopedCwd(const std::string& dir);
    ~ScopedCwd();

private:
    std::string old_;
};

// Sets (or, with nullptr, removes) environment variables for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<std::string, const char*>> vars);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> saved_;
};

// A name no other test process uses, for the single-instance lock.
std::string UniqueAppName(const std::string& prefix);

// The engine data file of the sample set, for tests that start the engine.
std::string SourceDataDir();

}  // namespace testsupport
