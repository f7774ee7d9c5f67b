// The board (screen 1): opening and closing a level, its frame handlers and
// the fields the transition steps read and reset.
#pragma once

#include "game/board/a1_types.h"

extern int a1_pending_trophy;          // trophy being awarded, -1 none
extern bool a1_icarus_targeting;
extern bool a1_perseus_targeting;
extern char a1_level_music[A1_MUSIC_NAME_SIZE];  // the running level's music

int a1_open();
void a1_close();
int a1_board_input();
int a1_board_update();
int a1_board_render();
