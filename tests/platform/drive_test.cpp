// The test drive's script: what each line becomes and which lines it refuses.
#include <gtest/gtest.h>

#include "platform/hge/drive.h"
#include "tests/support/test_support.h"

namespace {

using drive::Command;

std::vector<Command> ParseOk(const std::string& text) {
    std::vector<Command> out;
    std::string error;
    EXPECT_TRUE(drive::Parse(text, "script", &out, &error)) << error;
    return out;
}

TEST(DriveScript, ExpandsClicksAndTapsAroundOneFrame) {
    const auto c = ParseOk("# start\n\nclick 10 20   # the button\ntap ESCAPE\n");
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, Command::Move);
    EXPECT_EQ(c[0].a, 10);
    EXPECT_EQ(c[0].b, 20);
    EXPECT_EQ(c[1].kind, Command::Press);
    EXPECT_EQ(c[2].kind, Command::Wait);
    EXPECT_EQ(c[2].a, 1);
    EXPECT_EQ(c[3].kind, Command::Release);
    EXPECT_EQ(c[4].kind, Command::KeyDown);
    EXPECT_EQ(c[4].a, 0x1B);
    EXPECT_EQ(c[6].kind, Command::KeyUp);
    EXPECT_EQ(c[6].line, 4);
}

TEST(DriveScript, RefusesWhatItCannotReadNamingTheLine) {
    const char* bad[] = {"wait", "wait -1", "wait x", "move 1", "press both", "key down NOPE", "key sideways A",
                         "focus maybe", "snapshot", "close now", "jump 3", "fixed_ms"};
    for (const char* line : bad) {
        std::vector<Command> out;
        std::string error;
        EXPECT_FALSE(drive::Parse(std::string("wait 1\n") + line + "\n", "s.txt", &out, &error)) << line;
        EXPECT_EQ(error, std::string("s.txt:2: cannot read \"") + line + "\"");
    }
}

TEST(DriveScript, KeyNames) {
    const std::pair<const char*, int> keys[] = {{"0x1B", 0x1B}, {"27", 27}, {"escape", 0x1B}, {"F2", 0x71},
                                                 {"F9", 0x78},   {"a", 'A'}, {"7", '7'},       {"SPACE", 0x20},
                                                 {"NUMPAD5", 0x65}, {"F25", -1}, {"0x100", -1}, {"", -1}};
    for (auto& [name, code] : keys) EXPECT_EQ(drive::KeyCode(name), code) << name;
}

TEST(DriveRunner, CarriesOutCommandsBetweenFrames) {
    drive::Drive d;
    d.Set(ParseOk("move 5 6\nwait 2\nkey down A\nclose\nkey up A\n"));
    std::vector<std::string> log;
    drive::Actions a;
    a.move = [&](int x, int y) { log.push_back("move " + std::to_string(x) + "," + std::to_string(y)); };
    a.key = [&](int k, bool down) { log.push_back(std::string(down ? "down " : "up ") + std::to_string(k)); };
    a.close = [&]() { log.push_back("close"); };

    std::vector<std::size_t> seen;
    for (int frame = 0; frame < 5; ++frame) {
        d.BeforeFrame(a);
        seen.push_back(log.size());
        d.AfterFrame();
    }
    // Frame 0 moves and starts the wait; frames 0 and 1 wait; frame 2 presses and closes;
    // the command after close is carried out before the next frame.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 1, 3, 4, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"move 5,6", "down 65", "close", "up 65"}));
    EXPECT_TRUE(d.Done());
}

// A test that answers what it has seen adds lines to the script while the
// game runs on: whole lines are carried out once the earlier ones are done,
// and a bad one is reported with its line in the file.
TEST(DriveRunner, FollowsLinesAddedToTheFile) {
    testsupport::TempDir dir;
    const std::string file = dir / "drive.txt";
    testsupport::WriteFile(file, "move 1 2\n");
    drive::Drive d;
    std::string error;
    ASSERT_TRUE(d.Load(file, &error)) << error;
    std::vector<std::string> log;
    drive::Actions a;
    a.move = [&](int x, int y) { log.push_back(std::to_string(x) + "," + std::to_string(y)); };
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            d.BeforeFrame(a);
            d.AfterFrame();
        }
    };
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"1,2"}));
    testsupport::WriteFile(file, "move 1 2\nmove 3 4\nwait 2\nmove 5 6\nmove 7");
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"1,2", "3,4"})) << "the wait holds the next line back";
    frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"1,2", "3,4", "5,6"})) << "a line without its line feed waits";
    testsupport::WriteFile(file, "move 1 2\nmove 3 4\nwait 2\nmove 5 6\nmove 7 8\njump\n");
    frames(1);
    EXPECT_EQ(d.Error(), file + ":6: cannot read \"jump\"");
}

}  // namespace
