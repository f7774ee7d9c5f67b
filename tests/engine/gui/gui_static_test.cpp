// Named static values loaded from a real engine data file: the three table
// layouts, the refusals at the table limits, the neutral answers for missing
// names, and the per-frame move-to-front with its text cache.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/core/main_param.h"
#include "engine/gui/gui_static.h"
#include "tests/engine/settings_folder.h"
#include "tests/support/test_support.h"

namespace {


const char* const kData = R"(
gui_static_text = { DATA = {
  key = { { 10, 20, 1, "f", "t" }, { "u", "v" } },
  stop = { { "w" }, { "x", 5, 0, "f", "t" }, { "never" } },
  empty = { {}, { "never" } },
} }
gui_static_long = { STATIC = {
  A = { { 5, 7 } },
  H = { { 1, "x", 3 } },
  L = { { 10, 11, 12, 13, 14, 15 } },
} }
gui_static_double = { STATIC = {
  D = { { 0.5, -1.25 } },
} }
)";

const char* const kLoadedLines =
    "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 4 (3 different) simple gui static texts has been loaded\n"
    "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 9 (3 different) gui static longs has been loaded\n"
    "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 2 (1 different) gui static doubles has been loaded\n";

template <typename Row>
int RowOf(const Row* rows, const std::string& name) {
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (rows[i].used && name == rows[i].name) return i;
    return -1;
}

// The names of the rows with the given counter.
template <typename Row>
std::set<std::string> NamesWithCounter(const Row* rows, int counter) {
    std::set<std::string> names;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (rows[i].used && rows[i].counter == counter) names.insert(rows[i].name);
    return names;
}

// Every used row with a counter above 0 stands before every used row at 0.
template <typename Row>
void ExpectRecentFirst(const Row* rows) {
    int last_recent = -1, first_other = GUI_STATIC_ROWS;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i) {
        if (!rows[i].used) continue;
        if (rows[i].counter > 0)
            last_recent = i;
        else if (first_other == GUI_STATIC_ROWS)
            first_other = i;
    }
    EXPECT_LT(last_recent, first_other);
}

// Each row named L_i still holds the value 10 + i, wherever it went.
void ExpectLongValuesFollowNames() {
    for (int i = 0; i < 6; ++i) {
        const int row = RowOf(GUI_STATIC_Longs, "L_" + std::to_string(i));
        ASSERT_GE(row, 0) << i;
        EXPECT_EQ(GUI_STATIC_Longs[row].value, 10 + i) << i;
    }
    EXPECT_EQ(GUI_STATIC_Longs[RowOf(GUI_STATIC_Longs, "A_1")].value, 7);
}

class GuiStatic : public testsupport::SettingsFolderTest {
protected:
    // Starts the settings state on the given engine data and loads the statics.
    int Load(const std::string& engine_data) {
        Init(engine_data.c_str());
        EXPECT_FALSE(INI_Failed());
        return GUI_STATIC_Init();
    }
};

// ---- Loading ----

TEST_F(GuiStatic, LoadsTheThreeLayouts) {
    ASSERT_EQ(Load(kData), 1);
    EXPECT_EQ(Log(), kLoadedLines);
    // Loading starts every counter at 0.
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Texts, 0).size(), 4u);
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Longs, 0).size(), 9u);
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Doubles, 0).size(), 2u);

    EXPECT_EQ(GUI_STATIC_GetLong("A", 0), 5);
    EXPECT_EQ(GUI_STATIC_GetLong("A", 1), 7);
    EXPECT_EQ(GUI_STATIC_GetLong("A", 2), 0);
    // An array ends at its first element that is not a number.
    EXPECT_EQ(GUI_STATIC_GetLong("H", 0), 1);
    EXPECT_EQ(GUI_STATIC_FindLong("H_1"), -1);
    EXPECT_EQ(GUI_STATIC_FindLong("H_2"), -1);
    EXPECT_EQ(GUI_STATIC_GetLong("L", 5), 15);

    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("D", 0), 0.5);
    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("D", 1), -1.25);
    EXPECT_FLOAT_EQ(GUI_STATIC_GetFloat("D", 1), -1.25f);
    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("D", 2), 0.0);

    const struct {
        const char* name;
        int x, y, align;
        const char* font;
        const char* text;
    } texts[] = {
        {"key_0", 10, 20, 1, "f", "t"},
        {"key_1", 0, 0, 0, "", "u"},
        {"key_2", 0, 0, 0, "", "v"},
        {"stop_0", 0, 0, 0, "", "w"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        const int row = GUI_STATIC_FindText(t.name);
        ASSERT_GE(row, 0);
        const GUI_STATIC_Text& r = GUI_STATIC_Texts[row];
        EXPECT_EQ(r.x, t.x);
        EXPECT_EQ(r.y, t.y);
        EXPECT_EQ(r.align, t.align);
        EXPECT_STREQ(r.font, t.font);
        EXPECT_STREQ(r.text, t.text);
    }
    EXPECT_STREQ(GUI_STATIC_GetText("key", 0), "t");
    EXPECT_STREQ(GUI_STATIC_GetFont("key", 0), "f");
    EXPECT_EQ(GUI_STATIC_GetX("key", 0), 10);
    EXPECT_STREQ(GUI_STATIC_GetText("key", 2), "v");
    // A row whose x is not a number ends its key, and an entry that is
    // neither a row nor a text list ends its key too.
    EXPECT_EQ(GUI_STATIC_FindText("stop_1"), -1);
    EXPECT_EQ(GUI_STATIC_FindText("empty_0"), -1);
    EXPECT_EQ(Log(), kLoadedLines);
}

TEST_F(GuiStatic, MissingTablesLoadNothing) {
    ASSERT_EQ(Load("other = 1\n"), 1);
    EXPECT_EQ(Log(),
              "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 0 (0 different) simple gui static texts has been "
              "loaded\n"
              "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 0 (0 different) gui static longs has been loaded\n"
              "{00:00:00:000} [ :) ] Q_GUI_STATIC.GUI_STATIC_Init: 0 (0 different) gui static doubles has been "
              "loaded\n");
    EXPECT_EQ(GUI_STATIC_GetText("key", 0), nullptr);
}

TEST_F(GuiStatic, InitEmptiesWhatAnEarlierLoadLeft) {
    ASSERT_EQ(Load(kData), 1);
    ASSERT_EQ(Load("gui_static_long = { STATIC = { B = { { 3 } } } }\n"), 1);
    EXPECT_EQ(GUI_STATIC_GetLong("A", 0), 0);
    EXPECT_EQ(GUI_STATIC_GetLong("B", 0), 3);
    EXPECT_EQ(GUI_STATIC_GetText("key", 0), nullptr);
    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("D", 0), 0.0);
}

TEST_F(GuiStatic, MissingNamesGiveNeutralValuesAndOnlyConvertNameTextLogs) {
    ASSERT_EQ(Load(kData), 1);
    EXPECT_EQ(GUI_STATIC_GetText("x", 3), nullptr);
    EXPECT_EQ(GUI_STATIC_GetFont("x", 3), nullptr);
    EXPECT_EQ(GUI_STATIC_GetX("x", 3), 0);
    EXPECT_EQ(GUI_STATIC_GetLong("x", 3), 0);
    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("x", 3), 0.0);
    EXPECT_FLOAT_EQ(GUI_STATIC_GetFloat("x", 3), 0.0f);
    EXPECT_EQ(GUI_STATIC_FindText("x_3"), -1);
    EXPECT_EQ(GUI_STATIC_FindLong("x_3"), -1);
    EXPECT_EQ(GUI_STATIC_FindDouble("x_3"), -1);
    // Names of one table are not found in another.
    EXPECT_EQ(GUI_STATIC_GetLong("D", 0), 0);
    EXPECT_EQ(GUI_STATIC_GetText("A", 0), nullptr);
    EXPECT_EQ(Log(), kLoadedLines);

    EXPECT_EQ(GUI_STATIC_ConvertNameText("x", 3), -1);
    EXPECT_EQ(Log(), std::string(kLoadedLines) +
                         "{00:00:00:000} [ ERROR :( ] Q_GUI_STATIC.GUI_STATIC_ConvertNameText: static not found [x_3]\n");
    EXPECT_EQ(GUI_STATIC_ConvertNameText("key", 1), GUI_STATIC_FindText("key_1"));
}

TEST_F(GuiStatic, MalformedTextRowRefusesTheLoad) {
    const char* rows[] = {
        "{ 10, 20 }",                       // no align
        "{ 10, 20, \"a\", \"f\", \"t\" }",  // align is not a number
        "{ 10, 20, 1 }",                    // no font
        "{ 10, 20, 1, {}, \"t\" }",         // font is not a text
        "{ 10, 20, 1, \"f\" }",             // no text
        "{ 10, 20, 1, \"f\", {} }",         // text is not a text
    };
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        capture.Restart();  // each case's refusal may repeat the last one's
        const std::string log_before = Log();
        EXPECT_EQ(Load(std::string("gui_static_text = { DATA = { bad = { { \"ok\" }, ") + row + " } } }\n"), 0);
        const std::string added = Log().substr(log_before.size());
        EXPECT_EQ(added, "{00:00:00:000} [ ERROR :( ] Q_GUI_STATIC.GUI_STATIC_Init: wrong static text [bad_1]\n");
    }
}

TEST_F(GuiStatic, TablesHoldThreeHundredRowsAndRefuseMore) {
    const struct {
        const char* table;  // the Lua table the rows go to
        const char* value;  // one element, from the loop counter i
        const char* message;
    } cases[] = {
        {"gui_static_text = { DATA = { big = { list } } }", "\"t\" .. i", "static texts array is overfilled"},
        {"gui_static_long = { STATIC = { big = { list } } }", "i", "static longs array is overfilled"},
        {"gui_static_double = { STATIC = { big = { list } } }", "i / 2", "static doubles array is overfilled"},
    };
    for (const auto& c : cases) {
        for (int n : {300, 301}) {
            SCOPED_TRACE(::testing::Message() << c.message << " with " << n);
            capture.Restart();  // each case's refusal may repeat the last one's
        const std::string log_before = Log();
            const int ok = Load("local list = {}\nfor i = 1, " + std::to_string(n) + " do list[i] = " + c.value +
                                " end\n" + c.table + "\n");
            const std::string added = Log().substr(log_before.size());
            const std::string refusal = std::string("[ ERROR :( ] Q_GUI_STATIC.GUI_STATIC_Init: ") + c.message + "\n";
            if (n == 300) {
                EXPECT_EQ(ok, 1);
                EXPECT_EQ(added.find(refusal), std::string::npos) << added;
            } else {
                EXPECT_EQ(ok, 0);
                EXPECT_NE(added.find(refusal), std::string::npos) << added;
            }
        }
    }
    // The last of 300 texts is there.
    ASSERT_EQ(Load("local list = {}\nfor i = 1, 300 do list[i] = \"t\" .. i end\n"
                   "gui_static_text = { DATA = { big = { list } } }\n"),
              1);
    EXPECT_STREQ(GUI_STATIC_GetText("big", 299), "t300");
}

TEST_F(GuiStatic, OverLongNamesTextsAndFontsRefuseTheLoad) {
    const std::string key197(197, 'k'), key198(198, 'k');  // with "_0": 199 and 200 characters
    const std::string text999(999, 't'), text1000(1000, 't'), text5000(5000, 't');
    const std::string font199(199, 'f'), font200(200, 'f');
    auto row = [](const std::string& key, const std::string& font, const std::string& text) {
        return "gui_static_text = { DATA = { " + key + " = { { 1, 2, 3, \"" + font + "\", \"" + text + "\" } } } }\n";
    };
    const struct {
        std::string data;
        int result;
        const char* message;  // the start of the refusal line, or nullptr
    } cases[] = {
        {"gui_static_long = { STATIC = { " + key197 + " = { { 4 } } } }\n", 1, nullptr},
        {"gui_static_long = { STATIC = { " + key198 + " = { { 4 } } } }\n", 0, "static name is too long ["},
        {"gui_static_double = { STATIC = { " + key198 + " = { { 4 } } } }\n", 0, "static name is too long ["},
        {row(key197, font199, text999), 1, nullptr},
        {row(key198, "f", "t"), 0, "static name is too long ["},
        {row("k", "f", text1000), 0, "static text is too long [k_0]"},
        {row("k", "f", text5000), 0, "static text is too long [k_0]"},
        {"gui_static_text = { DATA = { k = { { \"" + text1000 + "\" } } } }\n", 0, "static text is too long [k_0]"},
        {row("k", font200, "t"), 0, "static font is too long [k_0]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data.substr(0, 80));
        capture.Restart();  // each case's refusal may repeat the last one's
        const std::string log_before = Log();
        EXPECT_EQ(Load(c.data), c.result);
        const std::string added = Log().substr(log_before.size());
        if (c.message)
            EXPECT_NE(added.find(std::string("[ ERROR :( ] Q_GUI_STATIC.GUI_STATIC_Init: ") + c.message),
                      std::string::npos)
                << added;
        else
            EXPECT_EQ(added.find("ERROR"), std::string::npos) << added;
    }
    // What fits is kept whole.
    ASSERT_EQ(Load(row(key197, font199, text999)), 1);
    EXPECT_EQ(std::string(GUI_STATIC_GetText(key197.c_str(), 0)), text999);
    EXPECT_EQ(std::string(GUI_STATIC_GetFont(key197.c_str(), 0)), font199);
}

// ---- Per-frame reordering ----

TEST_F(GuiStatic, EntriesLookedUpInAFrameMoveToTheFrontThenAge) {
    ASSERT_EQ(Load(kData), 1);
    // Frame N: only L_2 and L_4 are looked up.
    GUI_STATIC_Update();
    EXPECT_EQ(GUI_STATIC_GetLong("L", 2), 12);
    EXPECT_EQ(GUI_STATIC_GetLong("L", 4), 14);
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Longs, 2), (std::set<std::string>{"L_2", "L_4"}));

    // Frame N + 1: they stand before every entry that was not looked up.
    GUI_STATIC_Update();
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Longs, 1), (std::set<std::string>{"L_2", "L_4"}));
    EXPECT_LT(RowOf(GUI_STATIC_Longs, "L_2"), 2);
    EXPECT_LT(RowOf(GUI_STATIC_Longs, "L_4"), 2);
    ExpectRecentFirst(GUI_STATIC_Longs);
    ExpectLongValuesFollowNames();

    // Frame N + 2: their counters are back at 0 and nothing moves.
    const int row2 = RowOf(GUI_STATIC_Longs, "L_2"), row4 = RowOf(GUI_STATIC_Longs, "L_4");
    GUI_STATIC_Update();
    EXPECT_EQ(GUI_STATIC_Longs[row2].counter, 0);
    EXPECT_EQ(GUI_STATIC_Longs[row4].counter, 0);
    EXPECT_EQ(RowOf(GUI_STATIC_Longs, "L_2"), row2);
    EXPECT_EQ(RowOf(GUI_STATIC_Longs, "L_4"), row4);
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Longs, 1).size(), 0u);
    ExpectLongValuesFollowNames();
    // The set of entries never changes.
    int used = 0;
    for (const GUI_STATIC_Long& r : GUI_STATIC_Longs) used += r.used ? 1 : 0;
    EXPECT_EQ(used, 9);
}

TEST_F(GuiStatic, EntriesAlreadyInFrontStayAndTheRestQueueBehind) {
    ASSERT_EQ(Load(kData), 1);
    // Two frames in a row with different lookups.
    GUI_STATIC_Update();
    GUI_STATIC_GetLong("L", 5);
    GUI_STATIC_Update();
    GUI_STATIC_GetLong("L", 5);
    GUI_STATIC_GetLong("L", 3);
    GUI_STATIC_GetLong("A", 1);
    GUI_STATIC_Update();
    EXPECT_EQ(NamesWithCounter(GUI_STATIC_Longs, 1), (std::set<std::string>{"L_5", "L_3", "A_1"}));
    EXPECT_EQ(RowOf(GUI_STATIC_Longs, "L_5"), 0);
    ExpectRecentFirst(GUI_STATIC_Longs);
    ExpectLongValuesFollowNames();
}

TEST_F(GuiStatic, DoublesAndTextsReorderWithAllTheirFields) {
    ASSERT_EQ(Load(kData), 1);
    // Look up the entries that loading put last.
    const int last_double = RowOf(GUI_STATIC_Doubles, "D_1");
    ASSERT_EQ(last_double, 1);
    int last_text = -1;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (GUI_STATIC_Texts[i].used) last_text = i;
    ASSERT_GT(last_text, 0);
    const GUI_STATIC_Text before = GUI_STATIC_Texts[last_text];
    const std::string name = before.name, text = before.text, font = before.font;
    const GUI_STATIC_Text first = GUI_STATIC_Texts[0];
    const std::string first_name = first.name, first_text = first.text, first_font = first.font;

    GUI_STATIC_Update();
    EXPECT_DOUBLE_EQ(GUI_STATIC_GetDouble("D", 1), -1.25);
    ASSERT_EQ(GUI_STATIC_FindText(name.c_str()), last_text);
    GUI_STATIC_Update();

    EXPECT_EQ(RowOf(GUI_STATIC_Doubles, "D_1"), 0);
    EXPECT_DOUBLE_EQ(GUI_STATIC_Doubles[0].value, -1.25);
    EXPECT_DOUBLE_EQ(GUI_STATIC_Doubles[1].value, 0.5);
    EXPECT_STREQ(GUI_STATIC_Doubles[1].name, "D_0");

    ASSERT_EQ(RowOf(GUI_STATIC_Texts, name), 0);
    const GUI_STATIC_Text& front = GUI_STATIC_Texts[0];
    EXPECT_EQ(front.x, before.x);
    EXPECT_EQ(front.y, before.y);
    EXPECT_EQ(front.align, before.align);
    EXPECT_EQ(text, front.text);
    EXPECT_EQ(font, front.font);
    ExpectRecentFirst(GUI_STATIC_Texts);
    // The entry that gave up the front row moved whole to the freed row.
    const GUI_STATIC_Text& back = GUI_STATIC_Texts[last_text];
    EXPECT_EQ(first_name, back.name);
    EXPECT_EQ(back.x, first.x);
    EXPECT_EQ(back.y, first.y);
    EXPECT_EQ(back.align, first.align);
    EXPECT_EQ(first_text, back.text);
    EXPECT_EQ(first_font, back.font);
    EXPECT_EQ(back.counter, 0);
}

TEST_F(GuiStatic, CacheHitDoesNotRenewTheCounter) {
    ASSERT_EQ(Load(kData), 1);
    GUI_STATIC_Update();
    const int row = GUI_STATIC_FindText("key_1");
    ASSERT_GE(row, 0);
    GUI_STATIC_Update();
    const int moved = RowOf(GUI_STATIC_Texts, "key_1");
    ASSERT_EQ(GUI_STATIC_Texts[moved].counter, 1);
    // The same name again comes from the cache and leaves the counter alone.
    EXPECT_STREQ(GUI_STATIC_GetText("key", 1), "u");
    EXPECT_EQ(GUI_STATIC_FindText("key_1"), moved);
    EXPECT_EQ(GUI_STATIC_Texts[moved].counter, 1);
    GUI_STATIC_Update();
    EXPECT_EQ(GUI_STATIC_Texts[RowOf(GUI_STATIC_Texts, "key_1")].counter, 0);
    // Another name in between: the next lookup searches and marks.
    GUI_STATIC_FindText("key_0");
    GUI_STATIC_FindText("key_1");
    EXPECT_EQ(GUI_STATIC_Texts[RowOf(GUI_STATIC_Texts, "key_1")].counter, 2);
}

TEST_F(GuiStatic, CacheFollowsTheEntryWhenRowsSwap) {
    ASSERT_EQ(Load(kData), 1);
    // The entry loading put last moves to the front on the next update; the
    // cache must not keep pointing at its old row.
    int last = -1;
    for (int i = 0; i < GUI_STATIC_ROWS; ++i)
        if (GUI_STATIC_Texts[i].used) last = i;
    ASSERT_GT(last, 0);
    const std::string name = GUI_STATIC_Texts[last].name;
    const std::string key = name.substr(0, name.rfind('_'));
    const int index = std::stoi(name.substr(name.rfind('_') + 1));
    const std::string text = GUI_STATIC_GetText(key.c_str(), index);
    const int x = GUI_STATIC_GetX(key.c_str(), index);
    const std::string font = GUI_STATIC_GetFont(key.c_str(), index);

    GUI_STATIC_Update();
    ASSERT_NE(RowOf(GUI_STATIC_Texts, name), last);
    EXPECT_EQ(GUI_STATIC_FindText(name.c_str()), RowOf(GUI_STATIC_Texts, name));
    EXPECT_EQ(GUI_STATIC_ConvertNameText(key.c_str(), index), RowOf(GUI_STATIC_Texts, name));
    EXPECT_EQ(text, GUI_STATIC_GetText(key.c_str(), index));
    EXPECT_EQ(x, GUI_STATIC_GetX(key.c_str(), index));
    EXPECT_EQ(font, GUI_STATIC_GetFont(key.c_str(), index));
}

TEST_F(GuiStatic, ReturnedTextsStayValidAcrossReorders) {
    ASSERT_EQ(Load(kData), 1);
    const char* text = GUI_STATIC_GetText("key", 0);
    const char* font = GUI_STATIC_GetFont("key", 0);
    const char* other = GUI_STATIC_GetText("key", 2);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(font, nullptr);
    ASSERT_NE(other, nullptr);
    // Frames with changing lookups shuffle the rows around.
    const struct {
        const char* key;
        int index;
    } lookups[] = {{"stop", 0}, {"key", 2}, {"key", 1}, {"stop", 0}, {"key", 0}, {"key", 1}};
    for (const auto& n : lookups) {
        GUI_STATIC_Update();
        GUI_STATIC_GetText(n.key, n.index);
        GUI_STATIC_Update();
        GUI_STATIC_Update();
    }
    EXPECT_STREQ(text, "t");
    EXPECT_STREQ(font, "f");
    EXPECT_STREQ(other, "v");
    EXPECT_EQ(GUI_STATIC_GetText("key", 0), text);
    EXPECT_EQ(GUI_STATIC_GetFont("key", 0), font);
}

TEST(GuiStaticAlign, AlignToFnt) {
    const struct {
        int align, fnt;
    } cases[] = {{1, 1}, {2, 3}, {3, 4}, {0, 2}, {4, 2}, {-1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.align);
        EXPECT_EQ(GUI_STATIC_AlignToFnt(c.align), c.fnt);
    }
}

}  // namespace
