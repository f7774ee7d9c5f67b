// Edit boxes on a real headless frame, driven by injected pointer, button
// and key events: typing with repeat, the last key of a frame winning,
// digits only, the width and length stops, letter case; Backspace over
// "$" groups; the end keys; activation by click and a press taken away;
// what each look draws; loading the tables past broken entries; and every
// placed edit and check box of the sample data set.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/gui/gui_check.h"
#include "engine/gui/gui_edit.h"
#include "engine/input/act.h"
#include "engine/media/fnt.h"
#include "engine/media/vid.h"
#include "tests/engine/gui/widget_test.h"

namespace {

using testsupport::Rgb;

constexpr Rgb kBox0{255, 0, 0}, kBox1{0, 255, 0}, kBox2{0, 0, 255};
constexpr Rgb kGlyph{255, 0, 255}, kCaret0{255, 255, 255};

// A 100 x 20 box with a hover strip of three frames, a 2 x 10 caret of two
// frames; a font whose every printable character is 4 px wide but "1",
// which takes no room at all.
const char* const kData = R"(
screen = {}
textures = { TEXTURES = { box = "box.png", caret = "caret.png", glyphs = "glyphs.png" } }
sprites = { SPRITES = {
  e_box = { "box", 0, 0, 100, 20, 3, "", 0, 0, 0, "", 0, 0 },
  e_caret = { "caret", 0, 0, 2, 10, 2, 100, 0, 0, 0, "", 0, 0 },
  glyphs = { "glyphs", 0, 0, 4, 6, 3, "", 0, 0, 0, "", 0, 0 },
} }
local map = {}
for c = 32, 126 do map[c] = 1 end
map[49] = 2
map[233] = 1
fonts = { FONTS = {
  f = { num_symbols = 3, fw = 4, fh = 6, dh = 8, filename = "glyphs", w = { 4, 4, 0 }, k = { 0, 0, 0 },
        char_map = map },
} }
-- The pointer is read through the cursor module, which needs a cursor.
cursors = { CURSORS = { arrow = { "e_caret", 0, 0, false } } }
FX = { no_fx = {} }
gui = { EDITS = {
  box = { 1,  2, 2,  4, 2,  6, 2,  5, 1,  10, 10,  3,  0, 0, 100, 20,  "e_box", "e_caret" },
} }
gui_ld = { EDITS = {
  e = { "box", 10, 10, 1, "", "f", "f", "f", 40, 0, true },
  digits = { "box", 10, 10, 1, "", "f", "f", "f", 40, 1, true },
  centred = { "box", 100, 30, 0, "", "f", "f", "f", 40, 0, true },
  percent = { "box", 10, 10, 1, "%%", "f", "f", "f", 40, 0, true },
  no_type = { "nowhere", 10, 10, 1, "", "f", "f", "f", 40, 0, true },
} }
)";

// Virtual-key codes by the names the scripts use.
int Vk(const std::string& name) {
    if (name == "SH") return 0x10;
    if (name == "BS") return 0x08;
    if (name == "SP") return 0x20;
    if (name == "MINUS") return 0xBD;
    if (name == "ESC") return 0x1B;
    if (name == "RET") return 0x0D;
    return name[0];  // letters and digits are their own codes
}

class Edit : public testsupport::WidgetTest {
protected:
    static constexpr int kW = 200, kH = 60;
    std::vector<int> down_;

    void SetUp() override {
        WritePicture("box.png", 300, 20, [](int x, int) { return x < 100 ? kBox0 : x < 200 ? kBox1 : kBox2; });
        WritePicture("caret.png", 4, 10, [](int x, int) { return x < 2 ? kCaret0 : Rgb{255, 255, 0}; });
        WritePicture("glyphs.png", 12, 6,
                     [](int x, int) { return x < 4 ? Rgb{40, 40, 40} : x < 8 ? kGlyph : Rgb{0, 255, 255}; });
        ASSERT_NO_FATAL_FAILURE(StartEngine(kData, kW, kH));
        ASSERT_EQ(GUI_EDIT_Init(), 1);
    }

    // One frame: the pointer over the box "e" (at (15, 15)) or away from
    // it, the left button held or not, then the box's update.
    void Frame(CGuiEdit& e, bool in, bool down, int delta) {
        Input(in ? 15 : 150, in ? 15 : 50, down, delta);
        e.Update();
    }
    // A script of "+KEY" (goes down), "-KEY" (goes up) and "xN" (N frames
    // of `delta` ms with the pointer away). Returns the text after each
    // frame, separated by spaces.
    std::string Run(CGuiEdit& e, const std::string& script, int delta = 16) {
        std::istringstream in(script);
        std::string token, texts;
        while (in >> token) {
            if (token[0] == '+' || token[0] == '-') {
                const int vk = Vk(token.substr(1));
                Key(vk, token[0] == '+');
                if (token[0] == '+') down_.push_back(vk);
                continue;
            }
            for (int i = std::stoi(token.substr(1)); i > 0; --i) {
                Frame(e, false, false, delta);
                texts += std::string(e.GetText()) + "|";
            }
        }
        return texts;
    }
    // Every key up and a frame to see it, so the next case starts afresh.
    void ReleaseKeys(CGuiEdit& e) {
        for (int vk : down_) Key(vk, false);
        down_.clear();
        Frame(e, false, false, 16);
    }
    // A box taking keys: created, active, and one quiet frame so the
    // shared acts have seen their keys up.
    void Start(CGuiEdit& e, const char* name, const char* text = "") {
        e.Create(name, -1, -1000, -1000);
        ASSERT_TRUE(e.IsCreated());
        e.SetText(text);
        e.SetActive(true);
        Frame(e, false, false, 16);
    }
    static std::string Events(const CGuiEdit& e) {
        std::string s;
        if (e.IsClicked()) s += 'C';
        if (e.IsEntered()) s += 'N';
        if (e.IsHover()) s += 'H';
        if (e.IsActive()) s += 'a';
        return s;
    }
};

TEST_F(Edit, Typing) {
    struct Case {
        const char* name;
        const char* box;
        const char* text;
        bool lower_without_shift, upper_with_shift;
        const char* script;
        const char* after;  // the text at the end
    } cases[] = {
        {"a letter on its press", "e", "", true, true, "+A x1 -A x3", "a"},
        {"two keys in one frame: the later in 0-9 order", "e", "", true, true, "+2 +1 x1 -1 -2 x1", "2"},
        {"a digit, minus, a letter and space: the last in order wins", "e", "", true, true,
         "+SP +MINUS +3 x1 -SP -MINUS -3 x1 +Z +3 x1", " z"},
        {"digits only takes digits and minus", "digits", "", true, true,
         "+A x1 -A +SP x1 -SP +MINUS x1 -MINUS +5 x1 -5 x1", "-5"},
        {"digits only: a letter with a digit keeps the digit", "digits", "", true, true, "+7 +Q x1", "7"},
        {"the width stop: 36 px takes one more, 40 px none", "e", "abcdefghi", true, true,
         "+A x1 -A x1 +B x1 -B x1", "abcdefghia"},
        {"Shift makes upper case", "e", "", true, true, "+SH x1 +A x1 -A x1 -SH +B x1", "Ab"},
        {"upper case also without Shift", "e", "", false, true, "+A x1 -A +SH x1 +B x1", "AB"},
        {"Shift makes lower case when the second flag is off", "e", "", false, false, "+A x1 -A +SH x1 +B x1",
         "Ab"},
        {"a text at the width stop still deletes", "e", "abcdefghij", true, true, "+BS x1 -BS +Q x1", "abcdefghiq"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiEdit e;
        ASSERT_NO_FATAL_FAILURE(Start(e, c.box, c.text));
        e.SetCase(c.lower_without_shift, c.upper_with_shift);
        Run(e, c.script);
        EXPECT_STREQ(e.GetText(), c.after);
        ReleaseKeys(e);
    }

    // An inactive box takes no key.
    CGuiEdit idle;
    ASSERT_NO_FATAL_FAILURE(Start(idle, "e"));
    idle.SetActive(false);
    Run(idle, "+A x2 -A +BS x2");
    EXPECT_STREQ(idle.GetText(), "");
    ReleaseKeys(idle);
}

TEST_F(Edit, HeldKeyRepeatsAfter300ThenEvery30Ms) {
    CGuiEdit e;
    ASSERT_NO_FATAL_FAILURE(Start(e, "e"));
    // 16 ms frames: the press types; the 20th frame is past 300 ms; then
    // one more every second frame (32 ms, past 30).
    std::string want;
    for (const char* t : {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a",
                          "a", "aa", "aa", "aaa", "aaa", "aaaa"})
        want += std::string(t) + "|";
    EXPECT_EQ(Run(e, "+A x24"), want);
    ReleaseKeys(e);
    // Held Backspace repeats the same way.
    e.SetText("abcdef");
    EXPECT_EQ(Run(e, "+BS x22"), "abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|abcde|"
                                 "abcde|abcde|abcde|abcde|abcde|abcde|abcd|abcd|abc|");
    ReleaseKeys(e);
}

TEST_F(Edit, TextStopsAt99BytesWhateverItsWidth) {
    CGuiEdit e;
    ASSERT_NO_FATAL_FAILURE(Start(e, "e"));
    // "1" takes no room, so the width never stops it.
    for (int i = 0; i < 120; ++i) Run(e, "+1 x1 -1 x1");
    EXPECT_EQ(std::string(e.GetText()), std::string(99, '1'));
    ReleaseKeys(e);

    e.SetText(std::string(150, 'x').c_str());
    EXPECT_EQ(std::string(e.GetText()), std::string(99, 'x'));
    // A cut never leaves half a character.
    e.SetText((std::string(98, 'x') + "\xC3\xA9").c_str());
    EXPECT_EQ(std::string(e.GetText()), std::string(98, 'x'));
    char small[4];
    e.SetText("abcdef");
    e.GetText(small);
    EXPECT_STREQ(small, "abc");
}

TEST_F(Edit, BackspaceTakesDollarGroupsWhole) {
    struct Case {
        const char* text;
        const char* after;
    } cases[] = {
        {"Ab$xy$", "Ab"}, {"$xy$", ""},   {"Ab$$", "Ab"}, {"Abc", "Ab"}, {"$", ""},
        {"ab$", ""},      {"", ""},       {"x$y", "x$"},  {"n\xC3\xA9", "n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CGuiEdit e;
        ASSERT_NO_FATAL_FAILURE(Start(e, "e", c.text));
        Run(e, "+BS x1");
        EXPECT_STREQ(e.GetText(), c.after);
        ReleaseKeys(e);
    }
}

TEST_F(Edit, EndKeys) {
    struct Case {
        const char* name;
        bool ending, esc, enter;
        const char* key;
        bool ends;
    } cases[] = {
        {"Esc ends by default", true, true, true, "ESC", true},
        {"Enter ends by default", true, true, true, "RET", true},
        {"(1, 0, 0, 1): Esc does not end", true, false, true, "ESC", false},
        {"(1, 0, 0, 1): Enter ends", true, false, true, "RET", true},
        {"ending off: Enter does not end", false, true, true, "RET", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiEdit e;
        ASSERT_NO_FATAL_FAILURE(Start(e, "e"));
        e.SetKeys(c.ending, false, c.esc, c.enter);
        Key(Vk(c.key), true);
        Frame(e, false, false, 16);
        EXPECT_EQ(Events(e), "a") << "the press does not end the entry";
        Key(Vk(c.key), false);
        Frame(e, false, false, 16);
        EXPECT_EQ(Events(e), c.ends ? "N" : "a") << "the release does";
        Frame(e, false, false, 16);
        EXPECT_EQ(Events(e), c.ends ? "" : "a") << "for one frame";
        Run(e, "+A x1 -A x1");
        EXPECT_STREQ(e.GetText(), c.ends ? "" : "a");
    }
}

TEST_F(Edit, ActivationAndLeaving) {
    // Pointer: 'i' over the box, 'o' away; button: 'd' held, 'u' up.
    struct Step {
        const char* input;
        const char* events;  // Clicked, eNtered, Hovered, active
        int state;
    };
    struct Case {
        const char* name;
        std::vector<Step> frames;
    } cases[] = {
        {"a click activates",
         {{"ou", "", 0}, {"iu", "H", 2}, {"id", "H", 2}, {"iu", "CHa", 2}, {"iu", "Ha", 2}, {"ou", "a", 1}}},
        {"a press taken off the box resets it",
         {{"ou", "", 0}, {"iu", "H", 2}, {"id", "H", 2}, {"od", "", 0}, {"ou", "", 0}, {"iu", "H", 2}}},
        {"a press begun elsewhere counts on the box",
         {{"ou", "", 0}, {"od", "", 0}, {"id", "H", 2}, {"iu", "CHa", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGuiEdit e;
        e.Create("e", -1, -1000, -1000);
        ASSERT_TRUE(e.IsCreated());
        std::string got, want;
        for (const Step& s : c.frames) {
            Frame(e, s.input[0] == 'i', s.input[1] == 'd', 16);
            got += Events(e) + std::to_string(e.GetState()) + " ";
            want += std::string(s.events) + std::to_string(s.state) + " ";
        }
        EXPECT_EQ(got, want);
        Frame(e, false, false, 16);
    }

    // The hover strip runs to its last frame and back; SetActive shows the
    // hovered look at once.
    CGuiEdit e;
    e.Create("e", -1, -1000, -1000);
    std::string strip;
    for (const char* s : {"o", "i", "i", "i", "o", "o", "o"}) {
        Frame(e, s[0] == 'i', false, 11);
        strip += std::to_string(e.GetState()) + "." + std::to_string(e.GetFrame()) + " ";
    }
    EXPECT_EQ(strip, "0.0 2.1 2.2 2.2 1.1 0.0 0.0 ");
    e.SetActive(true);
    EXPECT_TRUE(e.IsActive());
    EXPECT_EQ(e.GetState(), 2);
    EXPECT_EQ(e.GetFrame(), 2);
    e.SetActive(false);
    EXPECT_FALSE(e.IsActive());
}

TEST_F(Edit, PlacementAndLooks) {
    CGuiEdit centred;
    centred.Create("centred", -1, -1000, -1000);
    ASSERT_TRUE(centred.IsCreated());
    EXPECT_EQ(centred.GetDrawX(), 50);
    EXPECT_EQ(centred.GetDrawY(), 20);
    CGuiEdit e;
    e.Create("e", -1, 5, -1000);
    EXPECT_EQ(e.GetDrawX(), 15);
    EXPECT_EQ(e.GetDrawY(), 10);
    e.SetPos(100, 30);
    e.Center();
    EXPECT_EQ(e.GetDrawX(), 55);
    EXPECT_EQ(e.GetDrawY(), 20);

    testsupport::ExpectNotCreated<CGuiEdit>({"no_type"}, [](const CGuiEdit& e) { return e.IsClicked(); });

    // The text "%%" is printed as it stands: two glyphs of 4 px, from the
    // look's offset (idle 2, hovered 4, active 6 px in; 2 px down).
    CGuiEdit p;
    p.Create("percent", -1, -1000, -1000);
    ASSERT_TRUE(p.IsCreated());
    Render(p);
    EXPECT_EQ(At(50, 25), kBox0) << "idle: frame 0";
    EXPECT_EQ(CountOnRow(13, kGlyph), 8);
    EXPECT_EQ(At(12, 13), kGlyph);
    EXPECT_EQ(At(11, 13), kBox0);
    for (int i = 0; i < 4; ++i) Frame(p, true, false, 11);
    Render(p);
    EXPECT_EQ(At(50, 25), kBox2) << "hovered: the strip's last frame";
    EXPECT_EQ(At(14, 13), kGlyph);
    EXPECT_EQ(At(13, 13), kBox2);
    p.SetActive(true);
    Render(p);
    EXPECT_EQ(At(16, 13), kGlyph);
    EXPECT_EQ(At(15, 13), kBox2);
    EXPECT_EQ(CountOnRow(13, kGlyph), 8);
    // The caret stands after the text (16 + 8) and its dx of 1, 5 px down.
    EXPECT_EQ(At(25, 16), kCaret0);
    EXPECT_EQ(At(26, 24), kCaret0);
    EXPECT_EQ(At(24, 16), kBox2);
    EXPECT_EQ(At(27, 16), kBox2);
    EXPECT_EQ(At(25, 14), kBox2);
}

using EditTables = testsupport::EngineFolderTest;

TEST_F(EditTables, BrokenEntriesAreLeftOutAloneAndTheKeysStillType) {
    ASSERT_NO_FATAL_FAILURE(StartSettings(R"(
gui = { EDITS = {
  good = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 1, 0, 0, 10, 10, "s1", "s2" },
  no_caret = { 1, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 1, 0, 0, 10, 10, "s1" },
} }
gui_ld = { EDITS = {
  first = { "good", 1, 2, 0, "One", "f", "f", "f", 100, 0, true },
  no_digits_flag = { "good", 1, 2, 0, "Two", "f", "f", "f", 100 },
  last = { "good", 3, 4, 1, "Three", "f", "f", "f", 100, 1, false },
} }
)"));
    ACT_Init();
    ASSERT_EQ(GUI_Init(), 1);
    EXPECT_GE(GUI_EDIT_FindType("good"), 0);
    EXPECT_EQ(GUI_EDIT_FindType("no_caret"), -1);
    EXPECT_GE(GUI_EDIT_FindLocal("first"), 0);
    EXPECT_EQ(GUI_EDIT_FindLocal("no_digits_flag"), -1);
    const int last = GUI_EDIT_FindLocal("last");
    ASSERT_GE(last, 0);
    EXPECT_STREQ(GUI_EDIT_Locals[last].text, "Three");
    EXPECT_EQ(GUI_EDIT_Locals[last].digits_only, 1);
    testsupport::ExpectLogLines(
        log.Text(), {"[ ERROR :( ] Q_GUI_EDIT.GUI_EDIT_Init: sd edit \"no_caret\": position 18 is missing, entry left "
                     "out",
                     "[ ERROR :( ] Q_GUI_EDIT.GUI_EDIT_Init: ld edit \"no_digits_flag\": position 10 is missing, "
                     "entry left out",
                     "[ :) ] Q_GUI_EDIT.GUI_EDIT_Init: 1 gui edits has been loaded",
                     "[ :) ] Q_GUI_EDIT.GUI_EDIT_Init: 2 gui local edits has been loaded"});
    // The shared key acts were made all the same: the next free act comes
    // after the 42 of them.
    EXPECT_EQ(ACT_Create(0), 42);
}

using WidgetSampleData = testsupport::SampleDataTest;

TEST_F(WidgetSampleData, EveryPlacedEditAndCheckBoxLoads) {
    int edits = 0, checks = 0;
    for (const GUI_EDIT_Local& l : GUI_EDIT_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++edits;
        CGuiEdit e;
        e.Create(l.name, -1, -1000, -1000);
        ASSERT_TRUE(e.IsCreated()) << "type " << l.type;
        const GUI_EDIT_Type& t = GUI_EDIT_Types[GUI_EDIT_FindType(l.type)];
        EXPECT_EQ(VID_GetFrames(t.box), t.timing.hover_frames);
        EXPECT_LE(t.hit.x + t.hit.w, VID_GetW(t.box));
        EXPECT_LE(t.hit.y + t.hit.h, VID_GetH(t.box));
        EXPECT_TRUE(VID_IsCnt(t.caret)) << "the caret blinks by its frame effect";
        EXPECT_GE(VID_GetFrames(t.caret), 2);
        for (const char* font : l.font) EXPECT_NE(FNT_Find(font), nullptr) << font;
        EXPECT_GT(l.max_width, 0);
    }
    for (const GUI_CHECK_Local& l : GUI_CHECK_Locals) {
        if (!l.used) continue;
        SCOPED_TRACE(l.name);
        ++checks;
        CGuiCheck c;
        c.Create(l.name, -1, -1000, -1000);
        ASSERT_TRUE(c.IsCreated()) << "type " << l.type;
        const GUI_CHECK_Type& t = GUI_CHECK_Types[GUI_CHECK_FindType(l.type)];
        EXPECT_GE(t.states, 2);
        for (int s = 0; s < t.states; ++s) {
            EXPECT_EQ(VID_GetFrames(t.normal[s]), t.head.timing.hover_frames);
            EXPECT_EQ(VID_GetFrames(t.pressed[s]), t.head.timing.press_frames);
        }
        EXPECT_LE(t.head.hit.x + t.head.hit.w, VID_GetW(t.normal[0]));
        EXPECT_LE(t.head.hit.y + t.head.hit.h, VID_GetH(t.normal[0]));
        for (const char* font : l.font) EXPECT_NE(FNT_Find(font), nullptr) << font;
    }
    for (const char* name : {"a16_add_name", "a6_put"}) EXPECT_GE(GUI_EDIT_FindLocal(name), 0) << name;
    for (const char* name : {"a18_show", "a8_show"}) EXPECT_GE(GUI_CHECK_FindLocal(name), 0) << name;
    ExpectLoadedCleanly({{"gui local edits", edits}, {"gui local checks", checks}});
}

}  // namespace
