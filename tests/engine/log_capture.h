// For engine tests: the platform interface made for the test, with the
// engine's log going to a file the test reads back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/main.h"
#include "tests/support/test_support.h"

namespace testsupport {

class LogCapture {
public:
    explicit LogCapture(std::string path) : path_(std::move(path)) {
        MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
        EXPECT_NE(MAIN_Hge, nullptr);
        if (MAIN_Hge) MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, path_.c_str());
    }
    ~LogCapture() {
        if (MAIN_Hge) MAIN_Hge->Release();
        MAIN_Hge = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const { return ReadFile(path_); }
    // Starts the file again, empty: a line logged after it is written even
    // when it repeats the last line before it.
    void Restart() {
        if (MAIN_Hge) MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, path_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testsupport
