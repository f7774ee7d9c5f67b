// Element flights: every element that leaves the board (stones and bonus
// elements apart) flies somewhere visible. Plain elements go to the hero
// slot that collects their colour or off in a scatter, time elements to
// the timer, emeralds and points to the emerald counter (or the score once
// the castle is complete), descenders in two legs to the basket; Theseus
// sends time from his slot; the no-moves fall-out lets elements drop off.
// Arrivals take effect here; pictures and paths are on the drawing side.
#pragma once

// Starts the flight of the element that has just left (col, row), or with
// hero_slot 0 or more the Theseus time flight of that slot.
void a1_element_remove(int col, int row, int fall_out, int hero_slot);
// Once a frame while flights_active: moves the flights, applies arrivals.
void a1_flights_update();
// Some element flight is under way.
bool a1_flights_active();
// A time element or Theseus's time is on its way, or time waits to be added.
bool a1_time_in_flight();
// The castle is complete for the current player.
bool a1_castle_complete();
