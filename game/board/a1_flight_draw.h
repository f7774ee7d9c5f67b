// Drawing what flies over the board: element flights with their trails,
// flying tiles, shards, and the basket (whose band refresh runs here, in
// the draw, every frame).
#pragma once

void a1_element_flight_draw();
void a1_tile_fly_draw();
void a1_shards_draw();
void a1_basket_update();
