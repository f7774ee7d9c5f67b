// The field's two draw layers: the cells (tile pictures and boxes), then
// the elements with their locks. Selection highlights, descender and stone
// lights, arrows and the idle glint come with the turn cycle.
#pragma once

void a1_field_tiles_draw();
void a1_field_elements_draw();
