// The board's whole state in one record: cells, elements, the chain, the
// neighbour tables, the hero slots, the refill generator and the level-wide
// values. A new level starts from a fresh record (a1_board = A1_Board{}),
// so nothing of the previous level can linger. Pictures, effects and
// particles live on the drawing side (a1_gfx), indexed like the cells.
#pragma once

#include "game/board/a1_types.h"

struct A1_Cell {
    bool exists = false;
    int x = 0, y = 0;  // pixel centre
    int layers = -1;   // -1 no cell, 0 bare, 1..3 tile layers left
    bool marked = false;
    bool line_marked = false;
    bool has_element = false;
    bool flight_pending = true;
    bool visited = false;
    bool hint = false;
    int box_level = -1;  // negative: no box; 0..2 with picture, 3..5 without
    int box_hits_pending = 0;
    int lock_hits_pending = 0;
    int lock_level = 0;  // 0 none, 1 or 2
    bool hit_breaks_layer[A1_HITS] = {};
    bool removal_done = true;
    bool power_mark = false;
    bool wave_set = false;
    int wave = -1;
    bool wave_pending = true;
};

struct A1_Element {
    int from_x = 0, from_y = 0;
    int to_x = 0, to_y = 0;  // the resting point is the cell centre
    int type = 0;
    int hit_time[A1_HITS];  // ms on the lightning clock, -1 free
    int variant = -1;       // stone picture 0..4, else -1
    bool hit_applied[A1_HITS] = {};
    bool fired = false;
    bool moving = false;
    bool visible = false;
    bool landing = false;
    A1_Element() {
        for (int& t : hit_time) t = -1;
    }
};

struct A1_ChainEntry {
    bool used = false;
    int col = 0, row = 0;
};

// An arrow between two consecutive chain cells: where it stands and which
// of the six directions it points (A1_ArrowDir, a1_chain.h).
struct A1_ChainArrow {
    bool used = false;
    int x = 0, y = 0;
    int dir = 0;
};

// One hero slot: which hero, what charges it and where it stands.
struct A1_HeroSlot {
    bool active = false;
    bool ready = false;
    int hero = -1;
    int colour = 0;  // element colour that charges it
    int needed = 0;  // elements to charge
    int lightnings = 0;
    int x = 0, y = 0;
    int fill = 0;
};

// The refill generator's per-level values (bonus phases, caps, weights).
struct A1_Refill {
    int phase_count = 0;
    int phase = 0;
    int phase_length = 0;
    int turns_in_phase = 0;
    int chance[5] = {};
    int cap[5] = {};
    int weight1[12] = {};
    int weight2[12] = {};
};

// One element flight: what it brings and how it moves (its picture and
// path are on the drawing side, under the same index).
struct A1_Flight {
    bool active = false;
    bool targeted = false;  // follows a path to an arrival; else a scatter
    int trail = -1;         // particle handle, -1 none
    int kind = 0;           // element type that arrives, or A1_TIME_FLIGHT
    int leg = 0;            // descenders: 0 out of the field, 1 into the basket
};

// One lightning bolt: when it starts on the lightning clock, whether it
// ends at its target, and its trail (its picture and path are on the
// drawing side, under the same index).
struct A1_Bolt {
    bool used = false;
    bool limited = false;
    bool started = false;
    int start_time = 0;
    int to_x = 0, to_y = 0;
    int trail = -1;  // particle handle, -1 none
};

// Refill and move search: one entry of a refill queue, one member of a move group.
struct A1_QueueEntry {
    bool used = false;
    int col = 0, row = 0;
};
struct A1_MoveMember {
    bool used = false;
    int col = 0, row = 0;
    int type = 0;  // the group's search type when the member joined
    bool expanded = false;
};
constexpr int A1_MOVE_GROUPS = 20;
constexpr int A1_GROUP_MEMBERS = 20;

// Heroes, field waves, big texts and pop-ups: one hero shot, one show-tiles
// cell, one big text and one hero pop-up.
constexpr int A1_HERO_SHOTS = 100;
constexpr int A1_BIGTEXTS = 50;
constexpr int A1_BIGTEXT_SIZE = 1000;
constexpr int A1_POPUPS = 6;  // 0-2 hover pop-ups of the slots, 3-5 their click pop-ups
struct A1_HeroShot {
    bool used = false;
    bool arrived = false;  // landed on a cell whose turn must wait for the running one
    int col = 0, row = 0;
    int kind = 0;  // hero id
    int trail = -1;
};
struct A1_ShowCell {
    bool used = false;
    int wave = 0;
};
struct A1_BigText {
    bool used = false;
    int x = 0, y = 0;
    int kind = 0;
    char text[A1_BIGTEXT_SIZE] = "";
    int value = 0;
};
struct A1_Popup {
    bool used = false;
    int text = 0;  // hero id
    int x = 0, y = 0;
    int state = 0;  // 0 waiting, 1 shown, 2 closing
    int timer = 0;
};

struct A1_Board {
    A1_Cell cells[A1_CELLS];
    A1_Element elements[A1_CELLS];
    // One table per filter mode: six (col, row) pairs, (-1, -1) for none.
    int neighbours[A1_NEIGHBOUR_MODES][6][2] = {};

    A1_ChainEntry chain[A1_CELLS];
    int chain_length = 0;
    int chain_type = 0;
    int marked_count = 0;

    int level_mode = 0;     // 0 board level, 1 mosaic level
    int current_level = 0;  // 0-based; files and keys use index + 1
    int start_x = 0, start_y = 0;
    int allowed_count = 0;
    int allowed[A1_MAX_ALLOWED] = {};
    bool start_empty[A1_CELLS] = {};
    int goal_total = 0;
    bool goal_reached = false;
    bool level_won = false;
    int turn_state = A1_TURN_IDLE;
    bool board_paused = false;

    // Level parameters.
    int time_limit_ms = 0;
    int backdrop = 0;
    char music[A1_MUSIC_NAME_SIZE] = "";
    int lives_award = 0;
    int award_wallpaper = -1, award_avatar = -1, award_trophy = -1;
    int show_tiles_base_ms = 0;
    int show_tiles_clock = 0;
    int basket_percent = -1;  // at the last basket refresh; -1 before the first
    bool basket_refresh = true;

    // HUD values the level start sets.
    int total_score = 0;
    int lives = 0;
    int elapsed_ms = 0;

    A1_HeroSlot heroes[A1_HERO_SLOTS];
    A1_Refill refill;

    // Turn cycle companions and flags later steps read.
    bool settle = true;
    bool search_request = true;
    int move_count = 0;
    int shown_score = 0;
    int lightning_clock = 0;
    int hit_delay = 0;
    int turn_total = 0;
    int landed_tiles[10] = {};
    bool field_wave = false;  // a field wave runs (armed by the appear wave)
    bool won_freeze = false;
    bool wave_done = false;
    // In-game menu slide (the menu's own effects are on the drawing side).
    bool menu_slide_in_started = false;
    bool menu_close_request = false;
    bool menu_slide_out_running = false;
    // Level-start sequence: running, and its step (the field is not drawn at step 0).
    bool intro_running = false;
    int intro_step = 0;

    // Removal pass (the hits of a resolving turn, its score and its end).
    // Start values are the level's; the chain release re-arms them.
    bool turn_start = true;  // the next hit on an element is the turn's first
    int last_hit_time = 0;
    // One "destroyer_delete_element" per hit time and kind.
    bool sound_plain = true, sound_stone = true, sound_emerald = true, sound_bonus = true;
    bool combo_pending = false;  // this turn's colour is still to be compared
    int combo_colour = -1;
    int combo = 1;
    int turn_bonuses = 0;     // line bonuses removed in the turn
    bool bonus_sound = true;  // "bonus_delete" may still play this turn
    bool turn_scored = false;
    int turn_count = 0;                        // capped chain length - 1 of the last scored turn
    int creation_col = -1, creation_row = -1;  // where an emerald is created; -1 none
    bool creation_checked = false;             // the chain was looked at for it this turn
    int turn_text_x = 0, turn_text_y = 0;      // the combo and turn score texts
    bool box_hit_flag = false;                 // a box hit scheduled by a line is still waiting
    int tile_batch = 0;                        // batch the turn's broken tiles fly in
    int level_score = 0;
    bool trophy_lightning_turn = false;

    // Flights, tile layers, the basket and shards.
    A1_Flight flights[A1_FLIGHTS];
    bool flights_active = false;
    int level_emeralds = 0;
    bool tile_used[A1_TILE_BATCHES][A1_TILES_PER_BATCH] = {};
    bool tiles_flying = false;
    bool basket_hidden = false;
    int basket_particle = -1;
    bool goal_check_on = true;  // on from the level start
    bool shard_used[A1_SHARDS] = {};
    // Time the flights bring, which the HUD's timer gives back in steps.
    int pending_time_ms = 0;
    int time_add_clock = 0;

    // Refill and move search (queues, move groups, hint, reshuffle).
    // Entry i of queue q is slot 2i + q.
    A1_QueueEntry refill_queue[2 * A1_CELLS];
    int refill_current = 0;
    A1_MoveMember move_groups[A1_MOVE_GROUPS][A1_GROUP_MEMBERS];
    int hint_index = 0;     // the group shown (hint_shown and hint_clock are the turn cycle's)
    bool no_moves = false;  // a reshuffle's old elements are falling off the board

    // Score, timer and HUD; line bonuses and lightning.
    int play_time_ms = 0;        // outside the start and finish sequences
    bool timer_growth = false;   // the bar fills as elapsed runs back to 0
    bool timer_warning = false;  // the time left is within the warning window
    int timer_switch_frame = 0;  // 0 the bar's water, 1 its warning picture
    bool timer_limit_logged = false;
    bool emerald_fx_shown = false;
    A1_Bolt bolts[A1_BOLTS];
    bool bolts_running = false;  // a bolt exists
    // Turn cycle and chain (turn states, chain drawing, board input, glint)
    bool chain_started = false;
    int chain_last_col = 0, chain_last_row = 0;
    bool chain_changed = false;  // set by every chain change; the input clears it each frame
    A1_ChainArrow arrows[A1_CELLS];
    bool field_clear = false;   // no tile layer and no descender left
    bool time_pending = false;  // time is flying to the timer or still to be added
    bool quiet_fall = false;    // the Zeus shuffle keeps the fall sound off until the next settle
    int shown_score_clock = 0;
    int hint_clock = 0;
    bool hint_shown = false;  // the move search shows a hint
    int glint_clock = 0;
    bool end_running = false;        // the level-finish sequence runs
    int end_kind = 0;                // 0 won, 1 a life lost, 2 game over
    bool timer_running = false;      // the level timer runs from the first click
    bool hero_shots_flying = false;  // set by the heroes while a shot flies
    bool zeus_shuffle_request = false;

    // Heroes, field waves, big texts and pop-ups
    int hero_popup[A1_HERO_SLOTS] = {};  // 0 usable now, 1 not now, 2 inactive slot
    bool hero_over[A1_HERO_SLOTS] = {};  // this frame's button events, shared by powers and pop-ups
    bool hero_clicked[A1_HERO_SLOTS] = {};
    bool hero_click_taken = false;  // this frame's release used a power
    A1_HeroShot shots[A1_HERO_SHOTS];
    int zeus_uses = 0;
    int hero_uses = 0;
    A1_ShowCell show_cells[A1_CELLS];
    bool show_tiles_running = false;
    A1_BigText bigtexts[A1_BIGTEXTS];
    A1_Popup popups[A1_POPUPS];
    int timebonus_shown = 0;  // the time bonus the finish has counted so far

    // Level start and finish sequences
    int intro_kind = 0;
    int end_step = 0;
    int timebonus_total = 0;    // points the seconds left are worth
    int timebonus_counted = 0;  // points counted so far
    int timebonus_ms = 0;       // time counted so far
    bool timebonus_scored = false;
    bool end_fade_requested = false;  // the finish's last fade was accepted
    int end_fade_retry = 0;           // a refused last fade, asked for again
    bool end_fade_halo = false;
    bool castle_visit_due = false;  // the castle visit waits for a free transition

    // Trophy checks: what this level's chains have reached.
    bool trophy_long_chain = false;
    bool trophy_turn_emeralds = false;
    int chain_streak = 0;  // chains in a row of at least trophies.chain_num elements
};

extern A1_Board a1_board;

// The names the other screens use for the board's level-wide values.
extern int& a1_level_mode;
extern int& a1_current_level;
extern int& a1_turn_state;
extern bool& a1_board_paused;

inline A1_Cell& a1_cell(int col, int row) { return a1_board.cells[a1_index(col, row)]; }
inline A1_Element& a1_element(int col, int row) { return a1_board.elements[a1_index(col, row)]; }
