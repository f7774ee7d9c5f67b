// The board's state record (see a1_state.h).
#include "game/board/a1_state.h"

#include "game/board/a1_board.h"

// Defines the board record and a few values beside it, which assigning a fresh record leaves
// untouched.
A1_Board a1_board;

int a1_pending_trophy = -1;
bool a1_icarus_targeting = false;
bool a1_perseus_targeting = false;
char a1_level_music[A1_MUSIC_NAME_SIZE] = "";

// Aliases into a1_board, still valid after a whole-record assignment.
int& a1_level_mode = a1_board.level_mode;
int& a1_current_level = a1_board.current_level;
int& a1_turn_state = a1_board.turn_state;
bool& a1_board_paused = a1_board.board_paused;
