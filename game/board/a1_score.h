// The board's one entry point for score changes.
#pragma once

// Adds points to the total and the level score, each kept within 0 ..
// 9999999 and then within a1_score.max_score.
void a1_score_add(int points);
