// For board tests: a fresh board without a window, a recording view in
// place of the engine's pictures (it can refuse one), scripted random
// numbers, and a field built from rows of short codes, so a test reads like
// the board it tests:
//   BuildField({". r r r .",
//               "_ b2 s d x"});
// One token a column from column 0; missing columns are holes. The first
// character is what the cell holds, an optional digit its tile layers (1-3):
//   .  hole             _  empty cell        -  starts empty
//   r g b y p o c  colour elements 0..6    e  emerald (10)
//   s  stone          d  descender          x  box with picture (level 0)
//   X  box without picture (level 3)        k  lock (level 1), no element
//   t  time bonus     $  points bonus       u  line bonus "up" (type 20)
// The view also records the sounds, particles and flying texts and
// pictures the rules ask for.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/main.h"
#include "game/board/a1_cells.h"
#include "game/board/a1_random.h"
#include "game/board/a1_state.h"
#include "game/board/a1_tuning.h"
#include "game/board/a1_view.h"
#include "tests/engine/engine_folder.h"

namespace boardtest {

struct Loaded {
    A1_Picture kind;
    int index;
    std::string name;
};

// A particle, flying text or flying picture the rules asked for.
struct Shown {
    std::string name;
    int x, y;
    int to_x = 0, to_y = 0;
    int value = 0;         // texts
    std::string effect{};  // pictures
};

class RecordingView : public A1_View {
public:
    std::vector<Loaded> loads;
    std::vector<std::string> music;
    std::string refuse;  // a picture of this name fails to load
    int board_pictures = 0;
    int closes = 0;

    bool Load(A1_Picture kind, int index, const char* name) override {
        loads.push_back({kind, index, name});
        return refuse != name;
    }
    bool LoadBoardPictures() override {
        ++board_pictures;
        return true;
    }
    void PlayMusic(const char* name) override { music.emplace_back(name); }
    void CreateStatMenu() override {}
    void Close() override { ++closes; }

    std::vector<std::string> sounds;
    std::vector<Shown> particles, texts, sprites;
    void PlaySound(const char* name) override { sounds.emplace_back(name); }
    void AddParticle(const char* name, int x, int y) override { particles.push_back({name, x, y}); }
    void AddFlyText(const char* name, int x, int y, int to_x, int to_y, int value) override {
        texts.push_back({name, x, y, to_x, to_y, value});
    }
    void AddFlySprite(const char* sprite, const char* effect, int x, int y, int to_x, int to_y) override {
        sprites.push_back({sprite, x, y, to_x, to_y, 0, effect});
    }
    int Played(const std::string& name) const {
        int n = 0;
        for (const std::string& s : sounds) n += s == name;
        return n;
    }
    void ClearShown() {
        sounds.clear();
        particles.clear();
        texts.clear();
        sprites.clear();
    }

    // Refill and move search.
    struct Move {
        int cell;
        std::string effect;
        int x0, y0, x1, y1, delay;
    };
    std::vector<Move> moves;
    std::vector<int> hints, hints_stopped;
    std::vector<std::string> default_texts;
    bool hint_running = true;
    int take_over_x = 0, take_over_y = 0;  // where a running move is taken over

    void MoveStart(int cell, const char* effect, int x0, int y0, int x1, int y1, int delay_ms) override {
        moves.push_back({cell, effect, x0, y0, x1, y1, delay_ms});
    }
    void MoveTakeOver(int, int& x, int& y) override {
        x = take_over_x;
        y = take_over_y;
    }
    void HintStart(int cell, int, int) override { hints.push_back(cell); }
    bool HintRunning(int) override { return hint_running; }
    void HintStop(int cell) override { hints_stopped.push_back(cell); }
    void Text(const char* name) override { default_texts.emplace_back(name); }

    // Turn cycle and chain
    std::vector<std::pair<int, int>> glints;  // cell, colour
    int effect_advances = 0;
    int slide_starts[2] = {};  // out, in
    bool slide_finished = true;
    int move_advances = 0;
    std::vector<int> landings;
    void AdvanceEffects(float) override { ++effect_advances; }
    bool MoveAdvance(int, float) override {
        ++move_advances;
        return true;  // every move ends within the frame
    }
    void MoveLanding(int cell) override { landings.push_back(cell); }
    void MenuSlideStart(bool in) override { ++slide_starts[in ? 1 : 0]; }
    bool MenuSlideAdvance(bool, float) override { return slide_finished; }
    void Glint(int cell, int colour) override { glints.emplace_back(cell, colour); }

    // The last picture loaded into a slot, "" for none.
    std::string Last(A1_Picture kind, int index) const {
        for (auto it = loads.rbegin(); it != loads.rend(); ++it)
            if (it->kind == kind && it->index == index) return it->name;
        return "";
    }
};

// Scripted random numbers: each call takes the next value (then 0s) and
// maps it into [a, b) as the engine does.
inline std::deque<int>& RandomScript() {
    static std::deque<int> script;
    return script;
}
inline int ScriptedRandom(int a, int b) {
    int v = 0;
    if (!RandomScript().empty()) {
        v = RandomScript().front();
        RandomScript().pop_front();
    }
    return a < b ? a + v % (b - a) : a;
}

// The YASCHIK and MAP codes of one token.
struct Codes {
    int map = 1;
    int yaschik = -1;
};
inline Codes CodesOf(const std::string& token) {
    Codes c;
    if (token.empty() || token[0] == '.') return {0, -1};
    switch (token[0]) {
        case '_': c.yaschik = 8; break;  // names nothing, and no fill runs in a fixture
        case '-': c.yaschik = 330; break;
        case 'r': c.yaschik = 100; break;
        case 'g': c.yaschik = 101; break;
        case 'b': c.yaschik = 102; break;
        case 'y': c.yaschik = 103; break;
        case 'p': c.yaschik = 104; break;
        case 'o': c.yaschik = 105; break;
        case 'c': c.yaschik = 106; break;
        case 'e': c.yaschik = 200; break;
        case 's': c.yaschik = 6; break;
        case 'd': c.yaschik = 7; break;
        case 'x': c.yaschik = 0; break;
        case 'X': c.yaschik = 3; break;
        case 'k': c.yaschik = 11; break;
        case 't': c.yaschik = 300; break;
        case '$': c.yaschik = 301; break;
        case 'u': c.yaschik = 310; break;
        default: ADD_FAILURE() << "unknown fixture token " << token;
    }
    if (token.size() > 1) c.map = 1 + (token[1] - '0');
    return c;
}

class BoardTest : public testsupport::EngineFolderTest {
protected:
    RecordingView view;

    void SetUp() override {
        UseFreshParams("userdata");
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        a1_board = A1_Board{};
        a1_view_use(&view);
        RandomScript().clear();
        a1_random_use(ScriptedRandom);
    }
    void TearDown() override {
        a1_view_use(nullptr);
        a1_random_use(nullptr);
        a1_tuning_use(nullptr);
        MAIN_QuitFlag = false;
        MAIN_ExitCode = 1;
        EngineFolderTest::TearDown();
    }

    // Builds every cell through the level build's own cell step.
    void BuildField(const std::vector<std::string>& rows) {
        for (int row = 0; row < A1_ROWS; ++row) {
            std::vector<std::string> tokens;
            if (row < static_cast<int>(rows.size())) {
                std::istringstream in(rows[row]);
                for (std::string t; in >> t;) tokens.push_back(t);
            }
            for (int col = 0; col < A1_COLS; ++col) {
                const Codes c = col < static_cast<int>(tokens.size()) ? CodesOf(tokens[col]) : Codes{0, -1};
                a1_cell_build(col, row, c.map, c.yaschik, 1);
            }
        }
    }

    // A lock over whatever the cell holds (the level file's lock codes leave
    // the cell for the fill).
    static void Lock(int col, int row, int level) { a1_cell(col, row).lock_level = level; }
};

}  // namespace boardtest
