// The field's draw layers: the cells (tile pictures, the selection
// highlight of chain cells while a chain is drawn, boxes), then the
// elements with their descender and stone lights, locks and the descender
// arrows, and the arrows along the chain.
#pragma once

void a1_field_tiles_draw();
void a1_field_elements_draw();
void a1_chain_arrows_draw();
