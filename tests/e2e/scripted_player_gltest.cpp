// The scripted player wins three sample levels of the campaign at the
// normal difficulty, playing each through the real game.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct PipeCloser {
    void operator()(std::FILE* f) const { pclose(f); }
};

TEST(ScriptedPlayer, WinsThreeSampleLevelsAtNormalDifficulty) {
    const std::string command = std::string(OLTRAVIA_PLAYER) + " -d 1 -j 3 1 2 3 2>&1";
    std::unique_ptr<std::FILE, PipeCloser> out(popen(command.c_str(), "r"));
    ASSERT_TRUE(out);
    std::string text;
    char buf[512];
    while (std::fgets(buf, sizeof buf, out.get())) text += buf;
    const int status = pclose(out.release());
    EXPECT_EQ(status, 0) << text;
    for (const char* level : {"level  1: won", "level  2: won", "level  3: won"})
        EXPECT_NE(text.find(level), std::string::npos) << text;
}

}  // namespace
