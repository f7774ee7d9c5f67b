// The game-data loader (see a0_gamedata.h).
#include "game/shell/a0_gamedata.h"

#include "engine/core/log.h"
#include "engine/gui/gui_static.h"

// Runs the game's Lua data file and copies the map coordinates and level texts from it into fixed
// arrays. a0_run_game_data_file has to come first, because a0_load_game_data reads the globals
// a3_map_data and texts from the same state. The counts are checked against the array sizes before
// the first write.
KVLE_LuaState a0_gamedata;
A3_MapCoords a3_map_coords;
char a0_level_num_text[A3_MAX_LEVELS][A0_LEVEL_TEXT_SIZE];

namespace {

int Locations() { return GUI_STATIC_GetLong("a1_max_locations", 0); }
int Levels() { return GUI_STATIC_GetLong("a1_max_levels", 0); }

// Lua lists count from 1 and the array from 0, so entry 1 lands in out[0]. There is no bounds
// check here: out must hold count() values, which the size test in a0_load_game_data ensures.
void ReadArray(const KVLE_LuaValue& map, const char* key, int* out, int (*count)()) {
    const KVLE_LuaValue list = map.IndexByName(key);
    for (int i = 0; i < count(); ++i) out[i] = list.IndexByInt(i + 1).ToInt();
}

int ReadInt(const KVLE_LuaValue& map, const char* key) { return map.IndexByName(key).ToInt(); }

}  // namespace

void a0_run_game_data_file() { a0_gamedata.DoFile("q_gamedata.lua"); }

int a0_load_game_data() {
    // Exactly 20 locations and 96 levels still fit; 97 levels would return 0 with the arrays
    // untouched.
    if (Locations() > A3_MAX_LOCATIONS || Levels() > A3_MAX_LEVELS) {
        LOG_Message(LOG_ERROR, "A0", "a0_load_game_data", "%i locations and %i levels do not fit (at most %i and %i)",
                    Locations(), Levels(), A3_MAX_LOCATIONS, A3_MAX_LEVELS);
        return 0;
    }
    // The map's last location opens after the one before it: a campaign
    // needs two locations at least.
    if (Locations() < 2) {
        LOG_Message(LOG_ERROR, "A0", "a0_load_game_data", "%i locations: the campaign needs at least 2",
                    Locations());
        return 0;
    }
    // The values are written straight into the global, so an entry that throws halfway leaves the
    // earlier ones filled in; A0_Open then ends the start.
    A3_MapCoords& m = a3_map_coords;
    {
        const KVLE_LuaValue map = a0_gamedata.GetGlobal("a3_map_data");
        ReadArray(map, "A3_LOCATION_X", m.location_x, Locations);
        ReadArray(map, "A3_LOCATION_Y", m.location_y, Locations);
        ReadArray(map, "A3_LEVEL_X", m.level_x, Levels);
        ReadArray(map, "A3_LEVEL_Y", m.level_y, Levels);
        ReadArray(map, "A3_LEVEL_W", m.level_w, Levels);
        ReadArray(map, "A3_LEVEL_H", m.level_h, Levels);
        m.cursor_dx = ReadInt(map, "A3_CURSOR_DX");
        m.cursor_dy = ReadInt(map, "A3_CURSOR_DY");
        m.cursor_check_dx = ReadInt(map, "A3_CURSOR_CHECK_DX");
        m.cursor_check_dy = ReadInt(map, "A3_CURSOR_CHECK_DY");
        m.cursor_check_w = ReadInt(map, "A3_CURSOR_CHECK_W");
        m.cursor_check_h = ReadInt(map, "A3_CURSOR_CHECK_H");
    }
    {
        const KVLE_LuaValue texts = a0_gamedata.GetGlobal("texts");
        const KVLE_LuaValue numbers = texts.IndexByName("level").IndexByName("A1_STR_LEVEL_NUM");
        // Level n + 1 keeps its text in row n, so level 12 is in row 11. The text is the first
        // entry of that level's own list.
        for (int n = 0; n < Levels(); ++n) numbers.IndexByInt(n + 1).IndexByInt(1).ToString(a0_level_num_text[n]);
    }
    LOG_Message(LOG_INFO, "A0", "a0_load_game_data", "game data loaded: %i locations, %i levels", Locations(),
                Levels());
    return 1;
}
