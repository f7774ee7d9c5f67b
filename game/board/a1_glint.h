// The idle glint: now and then, on a quiet field, one random colour element
// that rests free of boxes and locks plays a short glint.
#pragma once

// Neither the level-start nor the level-finish sequence nor a field wave runs.
bool a1_field_quiet();
// Per frame from the board update.
void a1_element_glint_update();
