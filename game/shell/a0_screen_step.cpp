// Transition steps (see a0_screen_step.h).
#include "game/shell/a0_screen_step.h"

#include "engine/core/main.h"
#include "engine/gui/scrconv.h"
#include "engine/input/cur.h"
#include "engine/media/snd.h"
#include "game/board/a1_board.h"
#include "game/screens/a13_start.h"
#include "game/screens/a14_abort.h"
#include "game/screens/a15_continue.h"
#include "game/screens/a23_comics.h"
#include "game/screens/a24_myths.h"
#include "game/screens/a25_trophies.h"
#include "game/screens/a26_castle.h"
#include "game/screens/a2_main_menu.h"
#include "game/screens/a3_map.h"
#include "game/screens/a4_ingame_menu.h"
#include "game/screens/a6_high_scores.h"
#include "game/screens/a7_level_summary.h"
#include "game/shell/a0_options.h"
#include "game/shell/a0_profile.h"

// Carries the game from screen to screen behind a dark picture. a0_screen_step takes the id of a
// fade that has ended; a typical step starts the light fade under an id of its own and, in the
// same call, takes the old screen away and brings up the next. Steps that call a close function
// need a later open to show that screen again. Steps that use MAIN_ScreenOff leave the screen open
// behind a side screen and rely on a partner step with the matching MAIN_ScreenOn.
int a0_fade_guid = 0;

namespace {

// The opening of most dark steps: the sound and the halo.
void Common() {
    SND_Play("screen2", -1000);
    SCRCONV_StartHalo(0);
}

// The id comes back to a0_screen_step when the light fade ends. A new light id must therefore
// differ from the case of every dark step, or that step would run as soon as the picture is
// bright.
void Light(int id) { SCRCONV_StartFadingLight(0, id); }
void Music(const char* name) { SND_PlayMusic(name, -1000, -1000); }

// The map opened without its short help.
void MapWithoutHelp() {
    a3_open();
    // Cleared after a3_open, so the flag ends up false whatever opening the map does with it.
    a3_help_offered = false;
}

// Callers open a2 first, so the scores come up over the main menu. The result is put in only once
// a6 is open.
void HighScoresWithResult() {
    a6_open();
    a6_put_result();
}

}  // namespace

// The light id follows the screen that comes up, not the step: 5 goes with a2, 8 with a3, 10 with
// a1, 19 with a23, 26 with a24, 33 with a25 and 42 with a26. A new step leading to one of these
// reuses its id.
void a0_screen_step(int id) {
    switch (id) {
        case 2:
            // Id 3 is the one light id with a case of its own: the end of this fade runs step 3,
            // which sets a13_loading and starts the music.
            Light(3);
            a13_logos_running = false;
            break;
        case 3:
            a13_loading = true;
            Music("music_1");
            break;
        case 4:
            Common();
            Light(5);
            a13_close();
            a2_open(13);
            // Centres the cursor for the menu; a screen of 800 by 600 gives 400, 300.
            CUR_SetPos(MAIN_ScreenW / 2, MAIN_ScreenH / 2);
            break;
        case 6:
            Common();
            Light(8);
            a2_close();
            a3_open();
            break;
        case 7:
            Light(5);
            a3_close();
            a2_open(-1);
            break;
        case 9:
            Common();
            Light(10);
            a3_close();
            a1_open();
            break;
        case 11:
            Common();
            Light(8);
            a1_close();
            MapWithoutHelp();
            break;
        case 12:
            // Everything is saved at the end; the program ends on the dark screen.
            MAIN_ExitCode = 1;
            MAIN_QuitFlag = true;
            break;
        case 13:
            Light(5);
            a1_close();
            a2_open(-1);
            HighScoresWithResult();
            break;
        case 14:
            Light(5);
            a1_close();
            a4_close();
            a14_close();
            a2_open(-1);
            break;
        case 15:
            Light(5);
            a3_close();
            a14_close();
            a2_open(-1);
            break;
        case 16:
            Light(8);
            a15_close();
            a2_close();
            a3_open();
            break;
        case 18:
            Common();
            Light(19);
            a2_close();
            a23_open(0);
            break;
        case 20:
            Light(19);
            a1_close();
            // The comic is picked by the level stored in the profile at this moment, so the
            // profile must already hold the level meant: a level of 4 opens comic 4. The game mode
            // is used as an index and has to be below A0_GAME_MODES.
            a23_open(a0_profile.level[a0_options.game_mode]);
            break;
        case 21:
            Light(8);
            a23_close();
            a3_open();
            break;
        case 22:
            Light(8);
            a23_close();
            MapWithoutHelp();
            break;
        case 23:
            Common();
            Light(26);
            a23_close();
            a24_open(9);
            break;
        case 24:
            Common();
            Light(5);
            a23_close();
            a2_open(-1);
            HighScoresWithResult();
            break;
        case 25:
            Light(10);
            a1_close();
            a1_open();
            break;
        case 27:
            Common();
            Light(26);
            // Screen 2 is only switched off, and step 29 switches it on again without a2_open. The
            // return mode tells the ways in apart: 0 here, 1 in step 28, whose way back is step
            // 30.
            MAIN_ScreenOff(2);
            a24_open(0);
            a24_return_mode = 0;
            break;
        case 28:
            Common();
            Light(26);
            MAIN_ScreenOff(1);
            // Two screens go off here, so step 30 has to switch on both 1 and 7.
            MAIN_ScreenOff(7);
            a24_open(a7_myth_to_unlock);
            a24_return_mode = 1;
            break;
        case 29:
            Common();
            Light(5);
            a24_close();
            MAIN_ScreenOn(2);
            Music("music_1");
            break;
        case 30:
            Common();
            Light(10);
            a24_close();
            MAIN_ScreenOn(1);
            MAIN_ScreenOn(7);
            Music("music_endlevel");
            break;
        case 32:
            Common();
            Light(5);
            a24_close();
            a2_open(-1);
            HighScoresWithResult();
            break;
        case 34:
            Common();
            Light(33);
            MAIN_ScreenOff(2);
            a25_open(-1);
            a25_return_mode = 0;
            break;
        case 35:
            Common();
            Light(33);
            MAIN_ScreenOff(1);
            a25_open(a1_pending_trophy);
            a25_return_mode = 1;
            // The board is not closed by this step, so its targeting flags would otherwise still
            // be set when step 37 switches it on again.
            a1_icarus_targeting = false;
            a1_perseus_targeting = false;
            break;
        case 36:
            Common();
            Light(5);
            a25_close();
            MAIN_ScreenOn(2);
            Music("music_1");
            break;
        case 37:
            Common();
            Light(10);
            a25_close();
            MAIN_ScreenOn(1);
            // Back in a running level, so the level's own track is resumed instead of a fixed one.
            Music(a1_level_music);
            break;
        case 38:
            Common();
            Light(33);
            MAIN_ScreenOff(1);
            MAIN_ScreenOff(7);
            a25_open(16);
            a25_return_mode = 2;
            break;
        case 39:
            Common();
            Light(10);
            a25_close();
            MAIN_ScreenOn(1);
            MAIN_ScreenOn(7);
            Music("music_endlevel");
            break;
        case 40:
            Common();
            Light(33);
            MAIN_ScreenOff(26);
            a25_open(11);
            a25_return_mode = 3;
            break;
        case 41:
            Common();
            Light(42);
            a25_close();
            // Returns to a26, which step 40 switched off; neither step changes the music here.
            MAIN_ScreenOn(26);
            break;
        case 43:
            Common();
            Light(42);
            MAIN_ScreenOff(2);
            a26_open(0);
            a26_return_mode = 0;
            break;
        case 44:
            Common();
            Light(42);
            MAIN_ScreenOff(1);
            a26_open(1);
            a26_return_mode = 1;
            break;
        case 45:
            Common();
            Light(5);
            a26_close();
            MAIN_ScreenOn(2);
            Music("music_1");
            break;
        case 46:
            Common();
            Light(10);
            a26_close();
            MAIN_ScreenOn(1);
            Music("music_endlevel");
            break;
        default:
            // Light ids other than 3, and ids no screen starts, change nothing.
            break;
    }
}
