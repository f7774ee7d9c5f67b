// The big texts of the level start and finish: up to 50 captions, each a
// static text carried by an effect of its kind; the time-bonus text runs
// through three effects and its end moves the level finish on.
#pragma once

enum A1_BigTextKind {
    A1_BT_LEVEL_TITLE = 0,
    A1_BT_LEVEL_COMPLETE = 1,
    A1_BT_LIFE_LOST = 2,
    A1_BT_GAME_OVER = 3,
    A1_BT_TIME_BONUS_1 = 4,
    A1_BT_TIME_BONUS_2 = 5,
    A1_BT_TIME_BONUS_3 = 6,
    A1_BT_MOSAIC_COMPLETE = 51,
    A1_BT_MOSAIC_LOST = 52,
};

// All slots free.
void a1_bigtext_clear_all();
// Takes the first free slot (the last when all are used); its index.
int a1_bigtext_add(const char* text, int x, int y, int kind, int value);
int a1_bigtext_find(int kind);
bool a1_bigtext_exists(int kind);
void a1_bigtext_update();
void a1_bigtext_draw();
