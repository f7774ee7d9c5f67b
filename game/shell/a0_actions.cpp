// The game's acts and the sound-loading step (see a0_actions.h).
#include "game/shell/a0_actions.h"

#include <initializer_list>
#include <utility>

#include "engine/input/input.h"
#include "engine/media/snd.h"

// Creates the input acts that the screens poll and keeps their handles in globals, which hold -1
// until a0_create_actions runs. Make builds each act from a repeat argument and a list of device
// and key pairs. A chord is three separate acts that a0_chord_fires polls together, so creation
// has to come before the first poll.
ACT_Act a0_act_screenshot = -1;
ACT_Act a0_act_windowed = -1;
ACT_Act a0_act_cancel = -1;
ACT_Act a0_act_click = -1;
ACT_Act a0_act_rclick = -1;
ACT_Act a0_act_hold = -1;
ACT_Act a0_act_rhold = -1;
ACT_Act a0_act_continue = -1;
ACT_Act a0_act_board_click = -1;
A0_Chord a0_act_chord[A0_CHORDS];

namespace {

// Engine key indices.
constexpr int kEsc = 0, kF2 = 59, kF9 = 66, kLeftShift = 41, kRightShift = 53;
constexpr int kZ = 43, kL = 37, kT = 19, kS = 30, kA = 29, kLeft = 122, kRight = 123;

ACT_Act Make(int repeat, std::initializer_list<std::pair<int, int>> bindings) {
    const ACT_Act act = ACT_Create(repeat);
    for (auto [device, key] : bindings) ACT_Add(act, device, key);
    return act;
}

}  // namespace

void a0_create_actions() {
    a0_act_screenshot = Make(0, {{INPUT_KEYBOARD, kF2}});
    a0_act_windowed = Make(0, {{INPUT_KEYBOARD, kF9}});
    // The second binding is on a device no event sets: it never reports.
    a0_act_cancel = Make(500, {{INPUT_KEYBOARD, kEsc}, {INPUT_NO_DEVICE, 7}});
    a0_act_click = Make(-1, {{INPUT_MOUSE, INPUT_MOUSE_LEFT}});
    a0_act_rclick = Make(-1, {{INPUT_MOUSE, INPUT_MOUSE_RIGHT}});
    a0_act_hold = Make(0, {{INPUT_MOUSE, INPUT_MOUSE_LEFT}});
    a0_act_rhold = Make(0, {{INPUT_MOUSE, INPUT_MOUSE_RIGHT}});
    a0_act_continue =
        Make(300, {{INPUT_KEYBOARD, INPUT_ANY_KEY}, {INPUT_MOUSE, INPUT_MOUSE_LEFT}, {INPUT_MOUSE, INPUT_MOUSE_RIGHT}});
    a0_act_board_click = Make(0, {{INPUT_MOUSE, INPUT_MOUSE_LEFT}});

    // Each pair is a letter and an arrow, and its position is the chord number passed to
    // a0_chord_fires: chord 4 is kT with kLeft.
    const std::pair<int, int> chords[A0_CHORDS] = {{kZ, kRight}, {kL, kRight}, {kL, kLeft}, {kT, kRight}, {kT, kLeft},
                                                   {kS, kRight}, {kS, kLeft},  {kA, kRight}, {kS, kRight}};
    for (int i = 0; i < A0_CHORDS; ++i) {
        a0_act_chord[i].shift = Make(0, {{INPUT_KEYBOARD, kLeftShift}, {INPUT_KEYBOARD, kRightShift}});
        a0_act_chord[i].letter = Make(0, {{INPUT_KEYBOARD, chords[i].first}});
        // The arrow takes repeat -1 like a0_act_click, while Shift and the letter take 0 like
        // a0_act_hold.
        a0_act_chord[i].arrow = Make(-1, {{INPUT_KEYBOARD, chords[i].second}});
    }
}

bool a0_chord_fires(int n) {
    // Valid numbers are 0 to 8; others return before the array is indexed.
    if (n < 0 || n >= A0_CHORDS) return false;
    // Every act is polled each frame, so none misses its release.
    const bool shift = ACT_IsDown(a0_act_chord[n].shift);
    const bool letter = ACT_IsDown(a0_act_chord[n].letter);
    const bool arrow = ACT_IsDown(a0_act_chord[n].arrow);
    // The results are stored first because && between the calls themselves would skip the letter
    // and arrow polls whenever Shift is up.
    return shift && letter && arrow;
}

// Called by a0_loading_step when the progress stands at 50.
void a0_load_sounds() {
    SND_LoadAll(SND_EFFECT);
    SND_Load("music_endlevel");
}
