// The transition step: closes and opens screens by transition id when a fade ends. (A stub until transitions land.)
#pragma once

void a0_screen_step(int transition_id);
