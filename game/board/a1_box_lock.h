// Box and lock hits: boxes beside a chain take a hit at the turn start,
// hits that lightning lines schedule on boxes wait for the lightning clock,
// and every hit applied to a locked cell opens the lock one level. Each hit
// scores, changes the picture and bursts debris.
#pragma once

// The boxes beside the chain (the turn's first applied hit, slot hit_slot).
void a1_score_box_hit(int hit_slot);
// Turn state 0, while box_hit_flag: the scheduled hits the clock has reached.
void a1_box_hits_update();
// One hit on (col, row)'s lock; hit_time is not used.
void a1_score_lock_hit(int col, int row, int hit_time);
