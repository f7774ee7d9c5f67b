// The bitmap fonts the build baked into the game folder: fonts/fonts.lua
// describes what the font printer reads, and each font's picture holds the
// glyph grid its sprite steps through. The engine data file picks the table
// up when it is there and starts without it.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <lua.hpp>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/support/test_support.h"

namespace {

// Runs the Lua font, texture and sprite tables in a fresh interpreter, copies them into plain C++
// records and checks those against the printer's rules and the decoded pictures. ReadFonts does
// the copying for the BakedFonts fixture, which refills its map before each test, so those test
// bodies need no Lua. The BakedFontsLoad tests instead run the whole engine data file from a
// chosen working directory and look at the globals it leaves. The helpers work on the top of the
// Lua stack, so each push must be matched by a pop.
const char* const kFontNames[] = {"font_small_white", "font_medium_white", "font_medium_gold", "font_medium_dark",
                                  "font_big"};

// Lets the owning pointer close the state on every way out, including the early returns of a
// failed read or assertion.
struct LuaCloser {
    void operator()(lua_State* L) const { lua_close(L); }
};
using Lua = std::unique_ptr<lua_State, LuaCloser>;

struct ImageFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

// One font as read from Lua. Numeric fields stay doubles so that a fraction or a NaN reaches the
// checks instead of being cut to an integer.
struct Font {
    std::string name;
    double num_symbols = 0, fw = 0, fh = 0, dh = 0;
    std::string filename;
    std::vector<double> w, k;
    std::map<double, double> char_map;
    std::string texture;           // textures.TEXTURES row
    std::vector<std::string> row;  // sprites.SPRITES row, each field as text
    // Gives -1 for a unit the map lacks, which keeps it apart from glyph 0, the space.
    int Glyph(unsigned unit) const {
        const auto it = char_map.find(unit);
        return it == char_map.end() ? -1 : static_cast<int>(it->second);
    }
};

Lua FreshState() {
    Lua state(luaL_newstate());
    luaL_openlibs(state.get());
    return state;
}

// Copies the list under key from the table on top of the stack and leaves the stack as it was. Lua
// counts from 1 and the vector from 0, so Lua's w[1] becomes w[0], the width of glyph 0. A missing
// list comes back empty and fails the size checks.
std::vector<double> Numbers(lua_State* L, const char* key) {
    std::vector<double> out;
    lua_getfield(L, -1, key);
    if (lua_istable(L, -1))
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
            lua_rawgeti(L, -1, i);
            // A bad entry still takes its place as NaN; skipping it would shift the later glyphs
            // by one.
            out.push_back(lua_isnumber(L, -1) ? lua_tonumber(L, -1) : NAN);
            lua_pop(L, 1);
        }
    lua_pop(L, 1);
    return out;
}

double Number(lua_State* L, const char* key) {
    lua_getfield(L, -1, key);
    // NaN equals nothing and is not greater than anything, so a missing field fails the
    // expectations made on it.
    const double v = lua_isnumber(L, -1) ? lua_tonumber(L, -1) : NAN;
    lua_pop(L, 1);
    return v;
}

// Pushes global.TABLE.name (nil when any step is missing).
void PushRow(lua_State* L, const char* global, const char* table, const char* name) {
    lua_getglobal(L, global);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, table);
        lua_remove(L, -2);
        if (lua_istable(L, -1)) {
            lua_getfield(L, -1, name);
            lua_remove(L, -2);
            return;
        }
    }
    // Reached with exactly one value left, the one that was not a table. Swapping it for nil means
    // callers can pop one value whatever happened. Indexing a nil here instead would raise a Lua
    // error outside any protected call.
    lua_pop(L, 1);
    lua_pushnil(L);
}

// Runs the generated table as the engine data file would, with the texture
// and sprite tables it adds to, and reads every font of it.
::testing::AssertionResult ReadFonts(std::map<std::string, Font>* fonts) {
    Lua state = FreshState();
    lua_State* L = state.get();
    // The empty tables must exist before the font file runs, since it adds its rows to them. If
    // either chunk fails, its message is on top of the stack.
    if (luaL_dostring(L, "textures = { TEXTURES = {} } sprites = { SPRITES = {} }") != 0 ||
        luaL_dofile(L, OLTRAVIA_GAME_DIR "/fonts/fonts.lua") != 0)
        return ::testing::AssertionFailure() << lua_tostring(L, -1);
    for (const char* name : kFontNames) {
        PushRow(L, "fonts", "FONTS", name);
        if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << "no fonts.FONTS." << name;
        Font f;
        f.name = name;
        f.num_symbols = Number(L, "num_symbols");
        f.fw = Number(L, "fw");
        f.fh = Number(L, "fh");
        f.dh = Number(L, "dh");
        lua_getfield(L, -1, "filename");
        if (lua_type(L, -1) == LUA_TSTRING) f.filename = lua_tostring(L, -1);
        lua_pop(L, 1);
        f.w = Numbers(L, "w");
        f.k = Numbers(L, "k");
        lua_getfield(L, -1, "char_map");
        if (!lua_istable(L, -1)) return ::testing::AssertionFailure() << name << ": no char_map";
        lua_pushnil(L);
        // Each round leaves the key for the next lua_next and pops only the value. lua_tonumber
        // does not change the key in place, as lua_tostring would do to a number, which would
        // confuse the traversal.
        while (lua_next(L, -2) != 0) {
            if (!lua_isnumber(L, -2) || !lua_isnumber(L, -1))
                return ::testing::AssertionFailure() << name << ": a char_map entry that is not numbers";
            f.char_map[lua_tonumber(L, -2)] = lua_tonumber(L, -1);
            lua_pop(L, 1);
        }
        // Drops char_map and the font's own table, so the next PushRow starts from a level stack.
        lua_pop(L, 2);

        PushRow(L, "textures", "TEXTURES", name);
        if (lua_type(L, -1) == LUA_TSTRING) f.texture = lua_tostring(L, -1);
        lua_pop(L, 1);
        PushRow(L, "sprites", "SPRITES", name);
        if (lua_istable(L, -1))
            for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
                lua_rawgeti(L, -1, i);
                // Numbers become text here, so 256 reads "256". The conversion touches only the
                // pushed copy, not the table; a value that is neither string nor number becomes
                // "?".
                f.row.push_back(lua_tostring(L, -1) ? lua_tostring(L, -1) : "?");
                lua_pop(L, 1);
            }
        lua_pop(L, 1);
        (*fonts)[name] = f;
    }
    return ::testing::AssertionSuccess();
}

class BakedFonts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ReadFonts(&fonts_)); }
    std::map<std::string, Font> fonts_;
};

TEST_F(BakedFonts, TablesHoldWhatThePrinterReads) {
    for (const auto& [name, f] : fonts_) {
        SCOPED_TRACE(name);
        EXPECT_EQ(f.num_symbols, 256);
        EXPECT_EQ(f.filename, name);
        ASSERT_EQ(f.w.size(), 256u);
        ASSERT_EQ(f.k.size(), 256u);
        EXPECT_GT(f.dh, 0);
        EXPECT_EQ(f.k[0], 0);  // the space is never drawn, and widths subtract its kerning
        EXPECT_GT(f.w[0], 0);
        for (const auto& [unit, glyph] : f.char_map) {
            EXPECT_EQ(unit, std::floor(unit));
            EXPECT_GE(unit, 0);
            EXPECT_LE(unit, 65534);
            EXPECT_EQ(glyph, std::floor(glyph)) << "unit " << unit;
            EXPECT_GE(glyph, 0) << "unit " << unit;
            EXPECT_LE(glyph, 254) << "unit " << unit << ": glyph 255 is what unmapped units print as";
        }
        EXPECT_EQ(f.Glyph(' '), 0);
        // A set drops duplicates, so four members means four different glyphs. An unmapped letter
        // would show up as -1, and one drawn as the space as 0.
        const std::set<int> letters = {f.Glyph('A'), f.Glyph(0xE9), f.Glyph(0x3A9), f.Glyph(0x3C9)};
        EXPECT_EQ(letters.size(), 4u) << "A, e acute, capital and small omega are glyphs of their own";
        EXPECT_EQ(letters.count(-1), 0u);
        EXPECT_EQ(letters.count(0), 0u);
        for (unsigned c : {0x41u, 0x5Au, 0x61u, 0x7Au, 0x69u, 0xE9u, 0x3A9u, 0x3C9u, 0x3B9u}) {
            const int g = f.Glyph(c);
            // Fatal, because g indexes the width and kerning lists next.
            ASSERT_GE(g, 0) << "unit " << c;
            // The pen advances by width less kerning: w 10 with k 2 moves it 8.
            EXPECT_GT(f.w[g] - f.k[g], 0) << "unit " << c << " moves the pen on";
        }
    }
    EXPECT_GT(fonts_["font_big"].fh, fonts_["font_small_white"].fh);
    EXPECT_GT(fonts_["font_big"].dh, fonts_["font_small_white"].dh);
}

TEST_F(BakedFonts, EachFontIsOneGlyphGridPicture) {
    for (const auto& [name, f] : fonts_) {
        SCOPED_TRACE(name);
        EXPECT_EQ(f.texture, "fonts\\" + name + ".png");
        // Cut to int first, since to_string on a double would give "8.000000" where the row holds
        // "8".
        const std::string fw = std::to_string(static_cast<int>(f.fw)), fh = std::to_string(static_cast<int>(f.fh));
        // A still animation of 256 frames (no frame delay), glyph frames from the top-left.
        EXPECT_EQ(f.row, (std::vector<std::string>{name, "0", "0", fw, fh, "256", "", "0", "0", "0", "", "0", "0"}));

        int w = 0, h = 0, n = 0;
        // Asking for 4 channels gives RGBA whatever the file stores, which the alpha offset below
        // relies on.
        const std::unique_ptr<unsigned char, ImageFree> pixels(
            stbi_load((std::string(OLTRAVIA_GAME_DIR) + "/fonts/" + name + ".png").c_str(), &w, &h, &n, 4));
        ASSERT_TRUE(pixels) << stbi_failure_reason();
        // Sixteen cells each way hold the 256 glyphs. These are fatal because the pixel reads
        // below take the grid from the cell size.
        ASSERT_EQ(w, 16 * f.fw);
        ASSERT_EQ(h, 16 * f.fh);
        const int cw = static_cast<int>(f.fw), ch = static_cast<int>(f.fh);
        auto alpha = [&](int x, int y) { return pixels.get()[(static_cast<std::size_t>(y) * w + x) * 4 + 3]; };
        // Sums the alpha over one cell. Glyph 65 is in column 65 % 16 = 1 and row 65 / 16 = 4;
        // glyph 255 is the bottom-right cell.
        auto ink = [&](int glyph) {
            int sum = 0;
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x) sum += alpha((glyph % 16) * cw + x, (glyph / 16) * ch + y);
            return sum;
        };
        EXPECT_GT(ink(f.Glyph('A')), 0);
        EXPECT_GT(ink(255), 0) << "the mark for unmapped units is visible";
        EXPECT_EQ(ink(0), 0) << "the space";
        // Ink never reaches a cell's edge, where filtering would mix in the neighbour.
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                if (x % cw == 0 || x % cw == cw - 1 || y % ch == 0 || y % ch == ch - 1) {
                    // Fatal, so one stray pixel gives one report rather than thousands. With cells
                    // 8 wide, the columns checked are 0, 7, 8, 15 and so on.
                    ASSERT_EQ(alpha(x, y), 0) << "pixel " << x << ", " << y;
                }
    }
}

TEST(BakedFontsLoad, EngineDataTakesTheFontsFromTheGameFolderAndStartsWithout) {
    {
        testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
        Lua state = FreshState();
        lua_State* L = state.get();
        ASSERT_EQ(luaL_dofile(L, "q_engine_data.lua"), 0) << lua_tostring(L, -1);
        PushRow(L, "fonts", "FONTS", "font_medium_white");
        EXPECT_TRUE(lua_istable(L, -1));
        PushRow(L, "sprites", "SPRITES", "font_big");
        EXPECT_TRUE(lua_istable(L, -1));
        PushRow(L, "textures", "TEXTURES", "a13_back");  // the file's own rows stay
        EXPECT_TRUE(lua_isstring(L, -1));
    }
    // Declared before the ScopedCwd below, so it is destroyed after it, once the directory change
    // has ended.
    testsupport::TempDir folder;
    // Only the data file is copied, so there is no fonts folder beside it and the load has to
    // manage without the table.
    testsupport::WriteFile(folder / "q_engine_data.lua",
                           testsupport::ReadFile(testsupport::SourceDataDir() + "/q_engine_data.lua"));
    testsupport::ScopedCwd cwd(folder.path());
    Lua state = FreshState();
    lua_State* L = state.get();
    ASSERT_EQ(luaL_dofile(L, "q_engine_data.lua"), 0) << lua_tostring(L, -1);
    lua_getglobal(L, "fonts");
    EXPECT_TRUE(lua_isnil(L, -1));
    PushRow(L, "textures", "TEXTURES", "a13_back");
    EXPECT_TRUE(lua_isstring(L, -1));
}

// Every font the data set's static texts name is one the baker made.
TEST(BakedFontsLoad, EveryStaticTextNamesABakedFont) {
    testsupport::ScopedCwd cwd(OLTRAVIA_GAME_DIR);
    Lua state = FreshState();
    lua_State* L = state.get();
    ASSERT_EQ(luaL_dofile(L, "q_engine_data.lua"), 0) << lua_tostring(L, -1);
    // Gathers every miss before returning, so one run names them all. Lua's row 2 of t_place would
    // be listed as t_place_1, counting from 0. Rows without a string in the fourth place are
    // passed over.
    const char* const check = R"(
      local missing = {}
      for key, rows in pairs(gui_static_text.DATA) do
        for i, row in ipairs(rows) do
          if type(row) == "table" and type(row[4]) == "string" and not fonts.FONTS[row[4]] then
            missing[#missing + 1] = key .. "_" .. (i - 1) .. ": " .. row[4]
          end
        end
      end
      return table.concat(missing, ", ")
    )";
    ASSERT_EQ(luaL_dostring(L, check), 0) << lua_tostring(L, -1);
    EXPECT_STREQ(lua_tostring(L, -1), "");
}

}  // namespace
