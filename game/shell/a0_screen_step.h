// The transition steps: the whole screen flow of the game in one table.
// When a dark fade with a transition id has ended, the step starts the light
// fade back and closes and opens the screens behind the dark screen; when a
// light fade ends the step is called with the light id.
#pragma once

extern int a0_fade_guid;

void a0_screen_step(int transition_id);
