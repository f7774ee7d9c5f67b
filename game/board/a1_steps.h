// The board steps that sit outside the turn: the backdrop, the level start
// and finish sequences, tips and trophies, and the mosaic kind, gathered for
// the level set-up, the frame and the draw order that call them.
#pragma once

#include "game/board/a1_backdrop.h"
#include "game/board/a1_mosaic.h"
#include "game/board/a1_sequences.h"
#include "game/board/a1_tips.h"
#include "game/board/a1_trophies.h"
