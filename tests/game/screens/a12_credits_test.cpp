// Which static texts are credit lines: the entries of a12_string from the
// first on whose x value is 1, at most a hundred.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_static.h"
#include "game/screens/a12_credits.h"
#include "tests/engine/engine_folder.h"

namespace {

class CreditLines : public testsupport::EngineFolderTest {
protected:
    // Engine data whose a12_string holds `rows` (Lua rows, comma separated).
    void Start(const std::string& rows) {
        UseFreshParams();
        StartSettings("screen = {}\ngui_static_text = { DATA = { a12_string = { " + rows +
                      " } } }\ngui_static_long = { STATIC = {} }\ngui_static_double = { STATIC = {} }\n");
        ASSERT_EQ(GUI_STATIC_Init(), 1) << log.Text();
    }
    static std::string Rows(int n, int x = 1) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "{ " + std::to_string(x) + ", 0, 0, \"f\", \"line " + std::to_string(i) + "\" }, ";
        return s;
    }
};

TEST_F(CreditLines, StopAtTheFirstRowThatIsNoCreditLine) {
    Start(Rows(3) + "{ 2, 0, 0, \"f\", \"not a credit\" }, " + Rows(2));
    EXPECT_EQ(a12_count_lines(), 3);
}

TEST_F(CreditLines, NoneWhenTheFirstIsNone) {
    Start("{ 0, 0, 0, \"f\", \"x\" }, " + Rows(4));
    EXPECT_EQ(a12_count_lines(), 0);
}

TEST_F(CreditLines, AtMostAHundred) {
    Start(Rows(100));
    EXPECT_EQ(a12_count_lines(), 100);
    INI_Close();
    Start(Rows(120));
    EXPECT_EQ(a12_count_lines(), 100);
}

}  // namespace
