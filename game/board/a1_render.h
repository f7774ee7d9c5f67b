// The board's draw: whether the field is shown, dimmed or hidden while
// windows and the in-game menu cover it, and the fixed order of the board's
// layers (a1_board_render in a1_board.h).
#pragma once

struct A1_FieldCover {
    bool close_request_on = false;  // the close-request window is open
    bool focus_lost = false;
    bool menu_on = false;  // the in-game menu is on
    bool slide_in_started = false;
    bool slide_in_finished = false;
    int slide_in_alpha = 255;
    bool slide_out_running = false;
    int slide_out_alpha = 255;
    bool close_pending = false;  // the menu asked to close; its slide-out starts next frame
};

struct A1_FieldShow {
    bool shown = true;
    bool dimmed = false;
    int alpha = 255;
};

A1_FieldShow a1_field_show(const A1_FieldCover& cover);
