// What the removal pass hands on: the score, element flights, tile layers,
// shards, box and lock hits, and the trophy and tip checks.
#pragma once

#include "game/board/a1_box_lock.h"
#include "game/board/a1_flights.h"
#include "game/board/a1_score.h"
#include "game/board/a1_shards.h"
#include "game/board/a1_tiles.h"

// Counts a resolved chain toward the chain trophies (a1_trophies.cpp).
void a1_trophy_chain_check();
// An emerald was created: its tip may show (a1_tips.cpp).
void a1_tip_emerald_created();
