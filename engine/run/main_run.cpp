// Start-up, the frame function, the focus and exit hooks and shutdown.
#include "engine/run/main_run.h"

#include <cstdio>

#include "engine/core/cal.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/core/main.h"
#include "engine/gui/gui.h"
#include "engine/gui/scrconv.h"
#include "engine/gui/win.h"
#include "engine/input/act.h"
#include "engine/input/input.h"
#include "engine/media/fnt.h"
#include "engine/media/snd.h"
#include "engine/media/vid.h"
#include "engine/media/vid_ps.h"
#include "platform/os/os.h"

namespace {

// Carries the program from start to end. MAIN_Run takes the instance lock, creates HGE, lets
// Q_Open bring up the layers and then hands control to System_Start, which calls MAIN_Frame until
// that returns true; MAIN_Close takes things down afterwards, also when Q_Open failed.
// MAIN_ExitCode runs through it all: 0 until the window is open, 1 from then on, and back to 0
// when a later start-up step or a frame step fails. The shutdown callback receives it, and the
// process status is derived from it.
const char* const kEngineName = "q_engine";
const char* const kEngineVersion = "2.29 build 45.2007.08.16";

os::InstanceLock g_instance_lock;
// The 64 extra characters hold what Q_Open adds to the application's name; a dated ending such as
// _2007-08-16_03-04-05.log takes 24.
char g_log_file[MAIN_PARAM_TEXT_SIZE + 64];
// screen.lua is written back only once the screen values were really read;
// a start-up that failed earlier would otherwise overwrite it with zeros.
bool g_screen_values_read = false;
// How the last run ended, for the process's exit status.
bool g_run_failed = false;

// For failures once Q_Open has set MAIN_ExitCode to 1. The false it returns is passed straight on
// by Q_Open, and MAIN_Close then hands 0 to the shutdown callback.
bool FailAfterStart() {
    MAIN_ExitCode = 0;  // nothing is saved after a failed start-up
    return false;
}

// Takes the four values from the file together or not at all, so a size from one source is not
// paired with a depth from the other. With parameters of 800x600, a file asking for 640x480 fails
// the size test, and its windowed flag and depth are replaced as well.
void ReadScreenSettings() {
    MAIN_ScreenW = INI_GetInt("screen", "SCREEN", "w", INI_NO_INDEX, INI_NO_INDEX);
    MAIN_ScreenH = INI_GetInt("screen", "SCREEN", "h", INI_NO_INDEX, INI_NO_INDEX);
    MAIN_Windowed = INI_GetBool("screen", "SCREEN", "is_windowed", INI_NO_INDEX, INI_NO_INDEX);
    MAIN_ScreenBpp = INI_GetInt("screen", "SCREEN", "bpp", INI_NO_INDEX, INI_NO_INDEX);
    bool use_params = INI_Failed() || MAIN_ScreenW < 1 || MAIN_ScreenH < 1 || MAIN_ScreenBpp < 1;
    // A size smaller than the game's own frame puts its interface off the
    // screen, and one larger than the platform can make never opens: both
    // count as no size at all.
    if (!use_params && (MAIN_ScreenW < MAIN_Params.screen_w || MAIN_ScreenH < MAIN_Params.screen_h ||
                        MAIN_ScreenW > HGE_MAX_SCREEN_SIDE || MAIN_ScreenH > HGE_MAX_SCREEN_SIDE)) {
        LOG_Message(LOG_WARNING, "Q_MAIN", "Q_Open", "screen size %ix%i can't be used; %ix%i is used instead",
                    static_cast<int>(MAIN_ScreenW), static_cast<int>(MAIN_ScreenH),
                    static_cast<int>(MAIN_Params.screen_w), static_cast<int>(MAIN_Params.screen_h));
        use_params = true;
    }
    if (use_params) {
        MAIN_ScreenW = MAIN_Params.screen_w;
        MAIN_ScreenH = MAIN_Params.screen_h;
        MAIN_Windowed = MAIN_Params.windowed;
        MAIN_ScreenBpp = MAIN_Params.screen_bpp;
    }
    // Set on the fallback path too: the globals now hold usable values, and MAIN_Close will write
    // those to screen.lua.
    g_screen_values_read = true;
}

// Changing the MAIN_Screen globals does not reach HGE by itself. This has to run after they change
// and before the System_Initiate that should use them, which is why InitiateSystem calls it again
// before its second try.
void ApplyScreenStates() {
    MAIN_Hge->System_SetState(HGE_STATE_SCREEN_WIDTH, static_cast<int>(MAIN_ScreenW));
    MAIN_Hge->System_SetState(HGE_STATE_SCREEN_HEIGHT, static_cast<int>(MAIN_ScreenH));
    MAIN_Hge->System_SetState(HGE_STATE_SCREEN_BPP, static_cast<int>(MAIN_ScreenBpp));
    MAIN_Hge->System_SetState(HGE_STATE_WINDOWED, MAIN_Windowed);
}

// Opens the window in the mode read; when that cannot be made, says why in
// the log and tries once more in the parameters' own mode.
bool InitiateSystem() {
    if (MAIN_Hge->System_Initiate()) return true;
    // If the mode that failed is already the parameters' own, a second try would only repeat it,
    // so the code goes straight to the error box.
    const bool params_mode = MAIN_ScreenW == MAIN_Params.screen_w && MAIN_ScreenH == MAIN_Params.screen_h &&
                             MAIN_ScreenBpp == MAIN_Params.screen_bpp && MAIN_Windowed == MAIN_Params.windowed;
    if (!params_mode) {
        // Logged before the retry, because the next System_Initiate can replace HGE's error
        // message.
        LOG_Message(LOG_ERROR, "Q_MAIN", "Q_Open", "%ix%i: %s; trying %ix%i", static_cast<int>(MAIN_ScreenW),
                    static_cast<int>(MAIN_ScreenH), MAIN_Hge->System_GetErrorMessage(),
                    static_cast<int>(MAIN_Params.screen_w), static_cast<int>(MAIN_Params.screen_h));
        MAIN_ScreenW = MAIN_Params.screen_w;
        MAIN_ScreenH = MAIN_Params.screen_h;
        MAIN_ScreenBpp = MAIN_Params.screen_bpp;
        MAIN_Windowed = MAIN_Params.windowed;
        ApplyScreenStates();
        if (MAIN_Hge->System_Initiate()) return true;
    }
    LOG_Message(LOG_ERROR, "Q_MAIN", "Q_Open", "%s", MAIN_Hge->System_GetErrorMessage());
    os::MessageBox(MAIN_Hge->System_GetErrorMessage(), "Error");
    return false;
}

// Writes the table as Lua text, line by line. The table and key names must stay the same as those
// ReadScreenSettings asks for, or the next start falls back to the parameters.
void WriteScreenSettings() {
    char line[64];
    INI_SetStr("screen.SCREEN\t= {");
    std::snprintf(line, sizeof line, "\tis_windowed = %i;", MAIN_Windowed ? 1 : 0);
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "\tbpp         = %i;", static_cast<int>(MAIN_ScreenBpp));
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "\tw           = %i;", static_cast<int>(MAIN_ScreenW));
    INI_SetStr(line);
    std::snprintf(line, sizeof line, "\th           = %i;", static_cast<int>(MAIN_ScreenH));
    INI_SetStr(line);
    INI_SetStr("}");
    INI_SetUserPath();
    INI_SaveFile("screen.lua");
}

}  // namespace

// Returns 0 on every path; how the run went is told by MAIN_ProcessStatus.
int MAIN_Run(void* instance, void*, char*, int) {
    g_run_failed = false;
    if (!g_instance_lock.Acquire(MAIN_Params.app_name)) return 0;  // another copy runs: end quietly
    MAIN_Hge = hgeCreate(HGE_INTERFACE_VERSION);
    if (!MAIN_Hge) {
        os::MessageBox("Can't create hge", "");
        // Released by hand here, since MAIN_Close returns at once while MAIN_Hge is null.
        g_instance_lock.Release();
        g_run_failed = true;
        return 0;
    }
    const bool opened = Q_Open(instance);
    if (opened) MAIN_Hge->System_Start();
    // A run that saves nothing at its end was stopped by a failure.
    g_run_failed = !opened || MAIN_ExitCode != 1;
    MAIN_Close();
    return 0;
}

// A copy that stopped because another one held the lock reports 0, as g_run_failed was cleared
// before the lock was tried.
int MAIN_ProcessStatus() { return g_run_failed ? 1 : 0; }

bool Q_Open(void* instance) {
    MAIN_EngineAlive = true;
    g_screen_values_read = false;
    // Stays 0 until the window is open, so the failures before that point can simply return false.
    MAIN_ExitCode = 0;
    MAIN_QuitFlag = false;

    LOG_ResetClock();
    if (MAIN_Params.log_date) {
        const std::tm t = os::LocalTime();
        // tm_year counts from 1900 and tm_mon from 0: 107 and 7 give 2007-08. The padded fields
        // make the names sort by time.
        std::snprintf(g_log_file, sizeof g_log_file, "%s_%d-%.2d-%.2d_%.2d-%.2d-%.2d.log", MAIN_Params.app_name,
                      t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    } else {
        std::snprintf(g_log_file, sizeof g_log_file, "%s.log", MAIN_Params.app_name);
    }

    const std::string current_dir = os::CurrentDir();
    const std::string user_dir = MAIN_ChooseUserDir(MAIN_Params.release, current_dir, MAIN_Params.app_name);
    MAIN_CopyText(MAIN_Params.user_dir, sizeof MAIN_Params.user_dir, user_dir.c_str());
    os::RemoveLeftoverTemps(user_dir);  // saves an interrupted run left half-written

    // A release run logs into the user directory, so that directory has to be chosen before this
    // point.
    const std::string log_path = MAIN_Params.release ? user_dir + "/" + g_log_file : std::string(g_log_file);
    MAIN_Hge->System_SetState(HGE_STATE_LOG_FILE, log_path.c_str());

    MAIN_TimerInit();

    INI_Init();
    if (INI_Failed()) return false;

    char version[MAIN_PARAM_TEXT_SIZE];
    INI_GetStr(version, "version", "DATA", "version", INI_NO_INDEX, INI_NO_INDEX);
    // Read into a local buffer first, so a failed read leaves the version from the parameters in
    // place.
    if (!INI_Failed()) MAIN_CopyText(MAIN_Params.version, sizeof MAIN_Params.version, version);

    LOG_PrintRaw("\n--------------------------------------------------");
    LOG_PrintRaw("%s v.%s\npowered by %s v.%s\n%s", MAIN_Params.title, MAIN_Params.version, kEngineName,
                 kEngineVersion, MAIN_Params.notice);
    LOG_PrintRaw("--------------------------------------------------\n\n");
    LOG_Message(LOG_INFO, "Q_MAIN", "Q_Open", "userdata directory is \"%s\"", MAIN_Params.user_dir);

    ReadScreenSettings();
    MAIN_FocusLostFlag = false;

    char icon[16];
    // HGE takes its icon state as text, so the number is printed into a string.
    std::snprintf(icon, sizeof icon, "%i", static_cast<int>(MAIN_Params.icon));
    MAIN_Hge->System_SetState(HGE_STATE_FRAME_FUNC, MAIN_Frame);
    MAIN_Hge->System_SetState(HGE_STATE_TITLE, MAIN_Params.title);
    MAIN_Hge->System_SetState(HGE_STATE_ICON, icon);
    ApplyScreenStates();
    MAIN_Hge->System_SetState(HGE_STATE_FOCUS_LOST_FUNC, MAIN_FocusLost);
    MAIN_Hge->System_SetState(HGE_STATE_FOCUS_GAIN_FUNC, MAIN_FocusGain);
    MAIN_Hge->System_SetState(HGE_STATE_EXIT_FUNC, MAIN_ExitHook);
    MAIN_Hge->System_SetState(HGE_STATE_USE_SOUND, false);
    // HGE reads 0 as no frame limit and -1 as waiting for the vertical sync, so an fps of 0 in the
    // parameters means the sync, not an unlimited rate.
    MAIN_Hge->System_SetState(HGE_STATE_FPS, MAIN_Params.fps == 0 ? -1 : static_cast<int>(MAIN_Params.fps));

    if (!InitiateSystem()) return false;

    MAIN_Hwnd = MAIN_Hge->System_GetState(HGE_STATE_HWND);
    MAIN_Instance = instance;
    MAIN_QuitFlag = false;
    // From here on a failure has to go through FailAfterStart, or the shutdown callback would be
    // told that the run may save.
    MAIN_ExitCode = 1;

    // Attached before the modules start, so that what they and the game load can come from the
    // pack.
    if (MAIN_Params.use_pack && !MAIN_Hge->Resource_AttachPack(MAIN_Params.pack_file, nullptr)) {
        LOG_Message(LOG_ERROR, "Q_MAIN", "Q_Open", "resource pack \"%s\" was not loaded", MAIN_Params.pack_file);
        return FailAfterStart();
    }

    CAL_InitRandom();
    if (VID_Init() != 1) return FailAfterStart();
    if (INPUT_Init() != 1) return FailAfterStart();
    ACT_Init();
    SND_Init();
    FNT_Init();
    MAIN_ScreenInit();
    // Broken named values would leave every screen without its constants and texts.
    if (GUI_Init() != 1) return FailAfterStart();
    SCRCONV_Init();
    WIN_Init();

    // The game's own open comes last, when the engine modules it may call are running.
    if (MAIN_Callbacks.open() != 1) return FailAfterStart();
    return true;
}

// Returning true makes HGE leave its loop. The clock and input are brought up to date first, so
// the game's three steps work with this frame's values.
bool MAIN_Frame() {
    MAIN_UpdateTime();
    VID_AutoUpdateAllPS();
    CAL_UpdateTick();
    INPUT_Update();
    GUI_Update();
    SCRCONV_Update();
    LOG_AdvanceClock();

    MAIN_Hge->Gfx_BeginScene(0);
    // A frame step that fails ends the game without saving; a quit keeps the exit code the game set.
    int (*const steps[])() = {MAIN_Callbacks.input, MAIN_Callbacks.update, MAIN_Callbacks.draw};
    // Input, update and draw run in this order, and the quit flag is looked at after each one: a
    // quit set during input skips both update and draw.
    for (auto step : steps) {
        if (step() != 1) {
            MAIN_ExitCode = 0;
            return true;
        }
        if (MAIN_QuitFlag) return true;
    }

    // Rendered after the game's draw step, so it lies on top of the game's picture.
    SCRCONV_Render();
    VID_UpdateMemStats();
    MAIN_Hge->Gfx_EndScene();
    return false;
}

// The screen settings are written whatever the exit code is, and while the INI module is still
// open. The shutdown callback also runs after a start-up that failed before the open callback was
// reached.
bool MAIN_Close() {
    if (!MAIN_Hge) return true;  // nothing was started, or everything is gone already
    if (g_screen_values_read) WriteScreenSettings();

    if (MAIN_Callbacks.shutdown(MAIN_ExitCode) != 1) return false;

    VID_Destroy();
    INPUT_Free();
    SND_Shutdown();
    FNT_ResetFX();
    GUI_Free();
    INI_Close();
    MAIN_TimerShutdown();

    if (MAIN_Params.use_pack) MAIN_Hge->Resource_RemovePack(MAIN_Params.pack_file);

    // Another copy can start from here on; screen.lua is already written and the pack detached.
    g_instance_lock.Release();
    MAIN_Hge->System_Shutdown();
    MAIN_Hge->Release();
    // The null pointer is what makes a second call return at once.
    MAIN_Hge = nullptr;
    MAIN_Hwnd = nullptr;
    MAIN_EngineAlive = false;
    return true;
}

// HGE calls this when the window is asked to close: true lets the program end, false keeps it
// running.
bool MAIN_ExitHook() { return MAIN_Callbacks.close_request(); }

bool MAIN_FocusLost() {
    // Set before the callback, so the game already sees the new state there.
    MAIN_FocusLostFlag = true;
    MAIN_Callbacks.focus_lost();
    SND_Pause();
    return false;
}

bool MAIN_FocusGain() {
    MAIN_FocusLostFlag = false;
    MAIN_Callbacks.focus_gained();
    SND_Resume();
    ACT_ResetAll();  // keys held while the window was away must be released first
    return false;
}
