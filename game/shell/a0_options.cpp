// Options (see a0_options.h).
#include "game/shell/a0_options.h"

A0_Options a0_options;

void a0_load_options() {}
void a0_save_options() {}
