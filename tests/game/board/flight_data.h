// For board tests whose turns remove elements: the game-data keys that the
// removal pass, the flights, flying tiles, shards and box and lock hits
// read, as a Lua chunk that adds those the test has not set itself; and
// the trophy thresholds the board checks every frame.
#pragma once

#include <string>

namespace boardtest {

// The trophy thresholds, none of which a fixture reaches, where the test
// has set none itself.
inline const char* TrophyKeys() {
    return "trophies = trophies or {}\n"
           "for k, v in pairs({ no_reshuffles = { 1000, 1000, 1000 }, no_heroes = { 1000, 1000, 1000 },\n"
           "  elements = { 1000000, 1000000 }, emeralds = { 1000000, 1000000, 1000000 }, chain = { 1000, 1000 },\n"
           "  chain_num = 1000, levelemeralds2 = 1000, elements_chain = 1000, turn_emeralds = 1000 }) do\n"
           "  if trophies[k] == nil then trophies[k] = v end end\n";
}

inline const char* FlightKeys() {
    static const std::string keys = std::string("a1_constants = a1_constants or {}\n"
           "a1_score = a1_score or {}\n"
           "for k, v in pairs({ timer_interface_xy = { 776, 260 }, score_interface_xy = { 700, 21 },\n"
           "  izumrud_interface_xy = { 405, 21 }, score_korzina_xy = { 776, 508 }, geroy_el_d = { 0, 0 },\n"
           "  geroy_molniya_d = { 0, 0 }, opuscanec_dxy = { 0, 60 }, opuscanec_line_x = { 0 },\n"
           "  opuscanec_line_y = { 560 }, opuscanec_line_w = 800, opuscanec_line_h = 100,\n"
           "  max_lines_elements = 8, no_moves_pause = 700, bonus_time = 15000, geroy_tesey_time = 20000,\n"
           "  tile_line_max_areas = 1, tile_line_x = { 0 }, tile_line_y = { 0 }, tile_line_w = 800,\n"
           "  tile_line_h = 600, SCORE_DLYA_CASTLE = { [14] = 1500 }, IZ_SCORE_ZA_IZUMR = { 5, 10, 20 },\n"
           "  max_izumrud_score = 1500, kol_dlya_izumr_1 = 5, kol_dlya_izumr_2 = 8, kol_dlya_izumr_3 = 11,\n"
           "  max_oskolkov_zamka = 2, max_lines_oskolkov_zamka = 8, max_sprites_oskolkov_zamka = 4,\n"
           "  max_oskolkov_yaschika = 2, max_lines_oskolkov_yaschika = 8, max_sprites_oskolkov_yaschika = 4,\n"
           "  max_oskolkov_kamen = 2, max_lines_oskolkov_kamen = 8, max_sprites_oskolkov_kamen = 4 }) do\n"
           "  if a1_constants[k] == nil then a1_constants[k] = v end end\n"
           "for k, v in pairs({ max_score = 9999999, OPUSKANEC_OCHKI = 250, SCORE_YASCHIK = 30,\n"
           "  SCORE_ZA_YASCHIK = { 20, 30, 40, 50 }, SCORE_ZA_ZAMOK = { 7, 9 },\n"
           "  SCORE_TILE = { 20, 45, 75, 110, 150, 200 }, MAX_SCORES_TILE = 6, SCORE_ZA_OD_EL = 10,\n"
           "  SCORE_ZA_KAMEN = 50, SCORE_ZA_IZUMR = { 100, 200, 300 }, SCORE_ZA_BON = 50,\n"
           "  SCORE_ZA_EL = { 10, 20, 30, 45, 60, 80, 100, 125, 150, 180, 210, 250 }, MAX_SCORES_ZA_EL = 12 }) do\n"
           "  if a1_score[k] == nil then a1_score[k] = v end end\n"
           "trophies = trophies or { turnlightning = 3 }\n") +
        TrophyKeys();
    return keys.c_str();
}

}  // namespace boardtest
