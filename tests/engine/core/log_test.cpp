// The log: the clock stamp, the level markers and the line shapes, read back
// from a real log file.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/main.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

using testsupport::ReadFile;
using testsupport::TempDir;

// Writes through the log's own calls into a real file and compares what then stands in it. The
// fixture opens a capture for each test and zeroes the clock and the frame delta, which are
// globals; tests set LOG_Clock by hand to fix the stamp of the lines that follow. The file is read
// again at each look, mostly while the log is still open, so written lines must already have
// reached it. Splitting drops the newlines, and a final newline adds no empty entry, so the number
// of entries is the number of lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// capture is declared last and so is destroyed first, closing the log before the directory that
// holds its file goes.
class Log : public ::testing::Test {
protected:
    void SetUp() override {
        capture = std::make_unique<testsupport::LogCapture>(path);
        LOG_ResetClock();
        MAIN_FrameDelta = 0;
    }
    // Resetting an empty pointer does nothing, so a test may close the capture itself. The globals
    // are zeroed again so that later tests do not inherit them.
    void TearDown() override {
        capture.reset();
        LOG_ResetClock();
        MAIN_FrameDelta = 0;
    }
    std::string Text() const { return ReadFile(path); }
    std::vector<std::string> Lines() const { return SplitLines(Text()); }

    TempDir tmp;
    std::string path = tmp / "test.log";
    std::unique_ptr<testsupport::LogCapture> capture;
};

TEST_F(Log, TimeStampFields) {
    struct Case {
        std::int32_t clock;
        const char* stamp;
    };
    // 3723010 is 3600000 + 2 * 60000 + 3 * 1000 + 10, hence 01:02:03:010. Hours have at least two
    // digits and never wrap into days, so the largest clock value needs 13 characters and a
    // terminator.
    const Case cases[] = {
        {0, "00:00:00:000"},
        {9, "00:00:00:009"},
        {10, "00:00:00:010"},
        {99, "00:00:00:099"},
        {100, "00:00:00:100"},
        {65042, "00:01:05:042"},
        {3723010, "01:02:03:010"},
        {36000000, "10:00:00:000"},
        {359999999, "99:59:59:999"},
        {360000000, "100:00:00:000"},
        {2147483647, "596:31:23:647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        LOG_Clock = c.clock;
        // The call takes no argument: it reads LOG_Clock and fills LOG_TimeStamp, so the clock has
        // to be set first.
        LOG_FormatTime();
        EXPECT_STREQ(LOG_TimeStamp, c.stamp);
    }
}

TEST_F(Log, ResetClearsClockAndStamp) {
    LOG_Clock = 3723010;
    LOG_FormatTime();
    LOG_ResetClock();
    EXPECT_EQ(LOG_Clock, 0);
    // A reset stamp is empty, not a row of zeros, until the time is formatted again.
    EXPECT_STREQ(LOG_TimeStamp, "");
}

// The clock follows the frame delta and not real time: 16 + 16 gives 32, a delta of 0 holds it
// there, and 50 more gives 82.
TEST_F(Log, AdvanceAddsTheFrameDelta) {
    MAIN_FrameDelta = 16;
    LOG_AdvanceClock();
    LOG_AdvanceClock();
    EXPECT_EQ(LOG_Clock, 32);
    MAIN_FrameDelta = 0;  // a paused frame
    LOG_AdvanceClock();
    EXPECT_EQ(LOG_Clock, 32);
    MAIN_FrameDelta = 50;
    LOG_AdvanceClock();
    EXPECT_EQ(LOG_Clock, 82);
}

TEST_F(Log, MessageLineForEachLevel) {
    struct Case {
        int level;
        const char* marker;
    };
    // The numbers are not in order of severity: 0 is the error and 2 the warning. The others tried
    // here, even -1, get the plain marker.
    const Case cases[] = {
        {0, "[ ERROR :( ]"}, {2, "[ WARNING :| ]"}, {1, "[ :) ]"}, {3, "[ :) ]"}, {-1, "[ :) ]"},
    };
    LOG_Clock = 65042;
    int n = 0;
    // The counter makes each line different. Three of the levels share a marker, and equal lines
    // would be folded into a repeat count.
    for (const Case& c : cases) LOG_Message(c.level, "Q_CUR", "CUR_SetNum", "cursor %i of %s", n++, "arrows");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], std::string("{00:01:05:042} ") + cases[i].marker + " Q_CUR.CUR_SetNum: cursor " +
                                std::to_string(i) + " of arrows");
}

TEST_F(Log, PrintAndRawLines) {
    LOG_Clock = 3723010;
    LOG_Print("FPS=%i", 60);
    LOG_PrintRaw("%s v.%s", "Oltravia", "1.0");
    // The newline inside the text comes on top of the one each call adds, which gives the empty
    // line.
    LOG_PrintRaw("\n--------");
    EXPECT_EQ(Text(), "{01:02:03:010} FPS=60\nOltravia v.1.0\n\n--------\n");
}

TEST_F(Log, FormatCharactersInsideArgumentsAreWrittenAsTheyAre) {
    // This text is only ever an argument. Taken as a format a second time, its %s and %n would
    // reach for arguments that were not passed, and %% would shrink to one sign.
    const char* nasty = "a%s%n%d%%";
    LOG_Message(LOG_ERROR, "Q_CUR", "CUR_Load", "cursor not found [%s]", nasty);
    LOG_Print("%s", nasty);
    LOG_PrintRaw("%s", nasty);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "{00:00:00:000} [ ERROR :( ] Q_CUR.CUR_Load: cursor not found [a%s%n%d%%]");
    EXPECT_EQ(lines[1], "{00:00:00:000} a%s%n%d%%");
    EXPECT_EQ(lines[2], "a%s%n%d%%");
}

TEST_F(Log, LongTextIsCut) {
    const std::string text(400, 'x');
    LOG_Message(LOG_INFO, "Q_MAIN", "Q_Open", "%s", text.c_str());
    LOG_Print("%s", text.c_str());
    LOG_PrintRaw("%s", text.c_str());
    // A short line after the cut ones shows that each of them still ended with its newline.
    LOG_Print("after");
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The lines as they would be uncut. The stamp with its braces and space takes 15 characters,
    // so the second would have 415, and each written line must be a beginning of its full form.
    const std::string full[] = {"{00:00:00:000} [ :) ] Q_MAIN.Q_Open: " + text, "{00:00:00:000} " + text, text};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(lines[i].size(), 255u);
        EXPECT_GE(lines[i].size(), 200u);  // cut, not dropped
        EXPECT_EQ(full[i].compare(0, lines[i].size(), lines[i]), 0);
    }
    EXPECT_EQ(lines[3], "{00:00:00:000} after");
}

TEST_F(Log, NothingHappensWithoutTheInterface) {
    // Closing the capture leaves the log with nowhere to write, and the calls below must then
    // return without effect.
    capture.reset();
    LOG_Message(LOG_ERROR, "Q_MAIN", "Q_Open", "early %i", 1);
    LOG_Print("early");
    LOG_PrintRaw("early");
    EXPECT_EQ(Text(), "");
}

TEST_F(Log, RepeatsAreWrittenOnceWithTheirCount) {
    const auto not_loaded = [] { LOG_Message(LOG_ERROR, "Q_FNT", "FNT_Load", "font \"%s\" was not loaded", "big"); };
    const auto not_found = [] { LOG_Message(LOG_ERROR, "Q_FNT", "FNT_Print", "font not found [%s]", "big"); };
    // The stamps differ in each round, from 0 to 4 seconds, so repeats are judged by the text
    // without them: one line is written and four are counted.
    for (int i = 0; i < 5; ++i) {
        LOG_Clock = 1000 * i;
        not_loaded();
    }
    // A different line ends the run, and the held back count is written before it.
    LOG_Message(LOG_INFO, "A0", "A0_Open", "done");
    // Two alternating lines are written for two rounds before they count as a repeating pair; the
    // other two rounds become "last 2 lines repeated 2 times".
    for (int round = 0; round < 4; ++round) not_loaded(), not_found();  // a print of a broken font, every frame
    not_loaded();  // a round begun and not finished is written as it was
    LOG_Print("FPS=%i", 60);
    LOG_PrintRaw("FPS=%i", 60);  // the same text without a stamp is another line
    LOG_PrintRaw("FPS=%i", 60);
    capture.reset();  // the count still held back is written when the file closes
    const std::string loaded = "[ ERROR :( ] Q_FNT.FNT_Load: font \"big\" was not loaded\n";
    const std::string found = "[ ERROR :( ] Q_FNT.FNT_Print: font not found [big]\n";
    // The closing count has no stamp because the line it repeats was a raw one.
    EXPECT_EQ(Text(), "{00:00:00:000} " + loaded +
                          "{00:00:04:000} last line repeated 4 times\n"
                          "{00:00:04:000} [ :) ] A0.A0_Open: done\n" +
                          "{00:00:04:000} " + loaded + "{00:00:04:000} " + found +  //
                          "{00:00:04:000} " + loaded + "{00:00:04:000} " + found +  //
                          "{00:00:04:000} last 2 lines repeated 2 times\n"
                          "{00:00:04:000} " + loaded +
                          "{00:00:04:000} FPS=60\n"
                          "FPS=60\n"
                          "last line repeated 1 time\n");
}

}  // namespace
