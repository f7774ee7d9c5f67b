// Helpers shared by the test suites (see test_support.h).
#include "tests/support/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

// Gives tests folders, files and process settings that are put back when a scope ends. The guard
// classes record the old state in their constructors and restore it in their destructors, so
// nested guards must end in reverse order. The current folder and environment are shared by the
// whole process, so a change reaches every thread.
TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/oltravia-test-XXXXXX";
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& path) { return fs::exists(path); }

void MakeDirs(const std::string& path) { fs::create_directories(path); }

ScopedCwd::ScopedCwd(const std::string& dir) : old_(fs::current_path().string()) { fs::current_path(dir); }
ScopedCwd::~ScopedCwd() { fs::current_path(old_); }

ScopedEnv::ScopedEnv(std::initializer_list<std::pair<std::string, const char*>> vars) {
    for (auto& [name, value] : vars) {
        const char* old = std::getenv(name.c_str());
        // The value is copied before setenv can invalidate the pointer, and the flag tells an
        // unset variable from an empty one.
        saved_.push_back({name, {old != nullptr, old ? old : ""}});
        if (value)
            ::setenv(name.c_str(), value, 1);
        else
            ::unsetenv(name.c_str());
    }
}

ScopedEnv::~ScopedEnv() {
    // Restoring backwards lets a name listed twice end with its first saved value, the original
    // one.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second.first)
            ::setenv(it->first.c_str(), it->second.second.c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
}

std::string UniqueAppName(const std::string& prefix) {
    return prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand());
}

std::string SourceDataDir() { return OLTRAVIA_SOURCE_DIR "/data"; }

}  // namespace testsupport
