// The level backdrop: background, drifting clouds, pictures and the wave band.
#pragma once

void a1_backdrop_build();
void a1_backdrop_free();
void a1_backdrop_update();
void a1_backdrop_draw();
