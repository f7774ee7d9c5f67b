// The board's fixed sizes and element type codes, shared by every board
// module; nothing here depends on the engine.
#pragma once

constexpr int A1_COLS = 14;
constexpr int A1_ROWS = 10;
constexpr int A1_CELLS = A1_COLS * A1_ROWS;
constexpr int A1_HITS = 100;        // scheduled hits a cell and its element can hold
constexpr int A1_MAX_ALLOWED = 12;  // element types the fill may deal
constexpr int A1_HERO_SLOTS = 3;
constexpr int A1_HEROES = 8;
constexpr int A1_NEIGHBOUR_MODES = 6;
constexpr int A1_STONE_VARIANTS = 5;
constexpr int A1_MUSIC_NAME_SIZE = 200;
constexpr int A1_FLIGHTS = 140;
constexpr int A1_TILE_BATCHES = 10;
constexpr int A1_TILES_PER_BATCH = 140;
constexpr int A1_FLYING_TILES = A1_TILE_BATCHES * A1_TILES_PER_BATCH;
constexpr int A1_SHARDS = 400;
constexpr int A1_BOLTS = 500;
constexpr int A1_HERO_FLASHES = 100;
constexpr int A1_TIMER_BUBBLES = 10;

// Per-cell tables are column-major.
constexpr int a1_index(int col, int row) { return col * A1_ROWS + row; }
constexpr bool a1_in_field(int col, int row) { return col >= 0 && col < A1_COLS && row >= 0 && row < A1_ROWS; }

// Element types.
enum A1_ElementType {
    A1_COLOUR_FIRST = 0,
    A1_COLOUR_LAST = 6,
    A1_DESCENDER = 7,
    A1_STONE = 8,
    A1_EMERALD_FIRST = 10,
    A1_EMERALD_LAST = 12,
    A1_TIME_BONUS = 15,
    A1_POINTS_BONUS = 16,
    A1_LINE_SB_FIRST = 20,  // line and area bonuses that also break tile layers
    A1_LINE_SB_LAST = 31,
    A1_LINE_FIRST = 35,  // the same twelve without tile breaking
    A1_LINE_LAST = 46,
    A1_TIME_FLIGHT = 50,  // exists only as a flight
};

// Any type of 10 or more joins a chain of any colour.
constexpr bool a1_is_wild(int type) { return type >= 10; }

// Turn cycle states.
enum A1_TurnState { A1_TURN_RESOLVING = 0, A1_TURN_FALL = 1, A1_TURN_CLEANUP = 2, A1_TURN_IDLE = 3 };
