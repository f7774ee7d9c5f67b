// The board's trophy checks.
#pragma once

void a1_trophy_reset();
void a1_trophies_check();
