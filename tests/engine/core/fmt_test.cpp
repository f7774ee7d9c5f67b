// The checked formatter: what each conversion prints with a fitting
// argument, and that anything else is printed as it stands with one log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/fmt.h"
#include "tests/engine/log_capture.h"
#include "tests/support/test_support.h"

namespace {

class Fmt : public ::testing::Test {
protected:
    testsupport::TempDir tmp;
    testsupport::LogCapture log{tmp / "test.log"};
    int LogLines() const {
        const std::string t = log.Text();
        return static_cast<int>(std::count(t.begin(), t.end(), '\n'));
    }
};

TEST_F(Fmt, FittingConversions) {
    EXPECT_EQ(FMT_Print("t", "Level %d of %i", 3, 24), "Level 3 of 24");
    EXPECT_EQ(FMT_Print("t", "%u %x", -1, 255), "4294967295 ff");
    EXPECT_EQ(FMT_Print("t", "[%5d|%-5d|%05d]", 42, 42, 42), "[   42|42   |00042]");
    EXPECT_EQ(FMT_Print("t", "%.2f %f %.0f", 3.14159, 2.5, 2), "3.14 2.500000 2");
    EXPECT_EQ(FMT_Print("t", "[%6s|%-6s]", "ab", "cd"), "[    ab|cd    ]");
    EXPECT_EQ(FMT_Print("t", "100%% %s", "done"), "100% done");
    EXPECT_EQ(FMT_Print("t", "plain"), "plain");
    EXPECT_EQ(LogLines(), 0);
}

TEST_F(Fmt, AnythingElseIsPrintedAsItStands) {
    struct Case {
        std::string got;
        const char* want;
    } cases[] = {
        {FMT_Print("t", "score %d", "text"), "score %d"},     // a text for a number
        {FMT_Print("t", "name %s", 5), "name %s"},            // a number for a text
        {FMT_Print("t", "%d and %d", 1), "1 and %d"},         // too few arguments
        {FMT_Print("t", "%n%p%c", 1, 2, 3), "%n%p%c"},        // conversions data never use
        {FMT_Print("t", "%ld", 7L), "%ld"},
        {FMT_Print("t", "%.2d", 5), "%.2d"},                  // a precision off %f
        {FMT_Print("t", "end %"), "end %"},
        {FMT_Print("t", "%s%s%s", "a", 1, "c"), "a%sc"},      // the wrong argument is used up
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(LogLines(), 8);  // one line for each call, however many conversions failed
    EXPECT_NE(log.Text().find("[ ERROR :( ] Q_FNT.t: format \"score %d\": \"%d\" does not fit its argument"),
              std::string::npos);
}

TEST_F(Fmt, LongTextsAreWhole) {
    const std::string long_text(5000, 'x');
    EXPECT_EQ(FMT_Print("t", "<%s>", long_text), "<" + long_text + ">");
}

}  // namespace
