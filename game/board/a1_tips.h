// The board's tip triggers: which situation deserves a tip, how long it has
// been waiting, where the tip should point, and the one request a frame
// handed to the tip window.
#pragma once

class CFXPool;
struct tip_request;

// Clears every armed flag, timer, saved target and survey of the level.
void a1_tips_reset();
void a1_tip_reset();  // the level set-up's name for the same
// Once a frame from the board update and the mosaic update.
void a1_tips_check();

// Arming events raised where they happen on the board.
void a1_tip_go_text();                           // the board's "go" text after the appear wave
void a1_tip_tile_basket();                       // a flying tile landed in the basket
void a1_tip_emerald_created();                   // the removal pass made an emerald
void a1_tip_emerald_collected();                 // an emerald reached the castle counter
void a1_tip_hero_available(int slot, int hero);  // slot 0: the shuffle; 1, 2: hero 1..7
// The mosaic's start shows its "go" text `text_id` in `pool`; the tip waits
// until that text is gone.
void a1_tip_mosaic_go(const CFXPool* pool, int text_id);

// Where requests go: nullptr = the tip window (tests record them).
void a1_tips_use_sink(int (*sink)(tip_request request));
