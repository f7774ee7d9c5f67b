// The board steps that come with later parts of the board: the backdrop,
// the level start and finish sequences, tips and trophies, and the mosaic
// kind. Each is called where the level set-up and the draw order need it;
// until its own module replaces its stand-in in board/pending/ it does the
// least that keeps the board playable and visible.
#pragma once

#include "game/board/a1_backdrop.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_tips.h"
#include "game/board/a1_trophies.h"
