// What every widget kind shares: its two tables read by name from the
// engine data (types in `gui`, placed widgets in `gui_ld`), an entry reader
// by 1-based position, a type's sprites loaded once, hit rectangles under
// the pointer, placement at its own point or centred, inside a live window
// or at an offset, an act on the left mouse button of its own, and the
// clock, the moves and the drawing of the hover and press sprite strips.
#pragma once

#include <cstring>

#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/input/act.h"
#include "engine/media/vid.h"

constexpr int GUI_NAME_SIZE = 100;  // names, captions and texts keep up to 99 bytes

// Bounded copy that never cuts a UTF-8 sequence in two.
void GUI_CopyText(char* dest, int size, const char* src);
template <int N>
void GUI_CopyText(char (&dest)[N], const char* src) {
    GUI_CopyText(dest, N, src);
}

// Reads gui.<table>[key] or gui_ld.<table>[key] position by position. A
// required value that is missing (or of the wrong kind) is remembered and
// every later required read is skipped; optional values read as "" or
// false when missing. A missing boolean reads as false as the settings
// readers give it.
class GUI_EntryReader {
public:
    GUI_EntryReader(const char* file, const char* table, const char* key) : file_(file), table_(table), key_(key) {}

    int Int(int pos);
    void Text(int pos, char* out, int size);
    template <int N>
    void Text(int pos, char (&out)[N]) {
        Text(pos, out, N);
    }
    bool Bool(int pos);
    void OptionalText(int pos, char* out, int size);
    template <int N>
    void OptionalText(int pos, char (&out)[N]) {
        OptionalText(pos, out, N);
    }
    bool OptionalBool(int pos);
    // The first required position that was missing, 0 when none was.
    int Missing() const { return missing_; }

    // Leaves the entry out for a value it cannot work with: `why` ends the
    // log line "... position <pos> <why>, entry left out". The first refusal counts.
    void Refuse(int pos, const char* why) {
        if (refused_ != 0) return;
        refused_ = pos;
        why_ = why;
    }
    int Refused() const { return refused_; }
    const char* Why() const { return why_; }

private:
    const char* file_;
    const char* table_;
    const char* key_;
    int missing_ = 0;
    int refused_ = 0;
    const char* why_ = "";
};

// How one table is walked and reported.
struct GUI_TableWalk {
    const char* file;        // "gui" or "gui_ld"
    const char* table;       // "BUTTONS", "CHECKS", ...
    const char* module;      // log tag, "Q_GUI_BUTTON"
    const char* function;    // "GUI_BUTTON_Init"
    const char* loaded;      // "gui buttons": "%i gui buttons has been loaded"
    const char* overfilled;  // "sd buttons": "sd buttons array overfilled"
    const char* entry;       // "sd button": names an entry that is left out
};

// Clears `rows`, then reads every key of the walk's table in key order into
// the next free row: `read(reader, row)` fills a row from its entry. An
// entry with a missing required value, or one the reader refused, is logged
// by name and left out; the others are kept. A key beyond the capacity is
// logged and ends the walk.
// Rows need `used` and `name`. Returns the number of rows filled.
template <typename Row, int N, typename Read>
int GUI_ReadTable(const GUI_TableWalk& walk, Row (&rows)[N], Read read) {
    for (Row& r : rows) r = Row();
    char key[INI_KEY_SIZE];
    int count = 0;
    for (int k = 0;; ++k) {
        INI_NextKey(key, walk.file, walk.table, k);
        if (INI_Failed()) break;
        if (count == N) {
            LOG_Message(LOG_ERROR, walk.module, walk.function, "%s array overfilled", walk.overfilled);
            break;
        }
        Row row = Row();
        GUI_EntryReader reader(walk.file, walk.table, key);
        read(reader, row);
        if (reader.Missing() != 0) {
            LOG_Message(LOG_ERROR, walk.module, walk.function, "%s \"%s\": position %i is missing, entry left out",
                        walk.entry, key, reader.Missing());
            continue;
        }
        if (reader.Refused() != 0) {
            LOG_Message(LOG_ERROR, walk.module, walk.function, "%s \"%s\": position %i %s, entry left out", walk.entry,
                        key, reader.Refused(), reader.Why());
            continue;
        }
        row.used = true;
        GUI_CopyText(row.name, key);
        rows[count++] = row;
    }
    LOG_Message(LOG_INFO, walk.module, walk.function, "%i %s has been loaded", count, walk.loaded);
    return count;
}

// Positions 1-4 every placed widget starts with: its type's name, x, y and
// the placement (0 centred on (x, y), else its top-left corner there).
template <typename Local>
void GUI_ReadPlacedHead(GUI_EntryReader& r, Local& l) {
    r.Text(1, l.type);
    l.x = r.Int(2);
    l.y = r.Int(3);
    l.placement = r.Int(4);
}

// Positions 5-8 of placed buttons, check boxes and edit boxes: a text and
// the fonts of the three looks.
void GUI_ReadTextAndFonts(GUI_EntryReader& r, char (&text)[GUI_NAME_SIZE], char (&fonts)[3][GUI_NAME_SIZE]);

// Exact-name search over the used rows; -1 when there is none.
template <typename Row, int N>
int GUI_FindRow(const Row (&rows)[N], const char* name) {
    if (!name) return -1;
    for (int i = 0; i < N; ++i)
        if (rows[i].used && std::strcmp(rows[i].name, name) == 0) return i;
    return -1;
}

// Loads one sprite of a type into `id`; false when it fails.
bool GUI_LoadSprite(VID_SpriteId& id, const char* name);

// Loads the sprites of the named type once: `load(row)` loads them in
// order and gives false at the first that fails. 1 when they are loaded
// (now or before), 0 for a type that does not exist or a sprite that fails.
// Rows need `sprites_loaded`.
template <typename Row, int N, typename Load>
int GUI_LoadRowSprites(Row (&rows)[N], const char* type, Load load) {
    const int i = GUI_FindRow(rows, type);
    if (i < 0) return 0;
    Row& row = rows[i];
    if (row.sprites_loaded) return 1;
    if (!load(row)) return 0;
    row.sprites_loaded = true;
    return 1;
}

// A hit rectangle, relative to the point it is placed at.
struct GUI_HitRect {
    int x, y, w, h;

    // Reads x, y, w, h from positions pos .. pos + 3.
    void Read(GUI_EntryReader& r, int pos);
    // Whether the pointer lies in the rectangle placed at (at_x, at_y), edges included.
    bool HasPointer(int at_x, int at_y) const;
};

// Where a widget sits: its own point, either its top-left corner or (for a
// centred placement) its middle, moved by a live window's position or else
// by a fixed offset.
struct GUI_Place {
    int x = 0, y = 0;
    bool centred = false;
    int window = -1;  // a live window number, or -1 / -1000 for none
    int offset_x = 0, offset_y = 0;
    int draw_x = 0, draw_y = 0;

    // An offset below 0 (or -1000, the default) is 0.
    void Set(int window_num, int off_x, int off_y, int px, int py, bool centre);
    bool HasWindow() const { return window >= 0 && window != -1000; }
    // Draw position: the point less (half_w, half_h) when centred, plus the
    // window's current position or the offset.
    void Update(int half_w, int half_h);
};

// The left mouse button as an act of the widget's own: made on the first
// Arm, reset on every later one, deleted with the widget while the engine
// is alive.
class GUI_MouseAct {
public:
    GUI_MouseAct() = default;
    ~GUI_MouseAct();
    GUI_MouseAct(const GUI_MouseAct&) = delete;
    GUI_MouseAct& operator=(const GUI_MouseAct&) = delete;

    void Arm();
    bool IsDown() const;
    ACT_Act Id() const { return act_; }

private:
    ACT_Act act_ = -1;
};

// A sprite strip's clock: idle, the hover strip running back or forward,
// the press strip running back (release) or forward (press).
enum GUI_StripState {
    GUI_STRIP_IDLE = 0,
    GUI_STRIP_HOVER_OUT = 1,
    GUI_STRIP_HOVER_IN = 2,
    GUI_STRIP_RELEASE = 3,
    GUI_STRIP_PRESS = 4,
};

// Milliseconds per frame in each running state, and the two strips' frame
// counts (a count below 1 counts as 1).
struct GUI_StripTiming {
    int hover_out, hover_in, release, press;
    int hover_frames, press_frames;

    int LastHover() const { return (hover_frames < 1 ? 1 : hover_frames) - 1; }
    int LastPress() const { return (press_frames < 1 ? 1 : press_frames) - 1; }
};

// The head button and check types share, positions 1-16: the caption
// offsets of the three looks (normal or idle, hover, press), the strip
// timing and the hit rectangle from the draw position.
struct GUI_TypeHead {
    int caption_dx[3], caption_dy[3];  // 1-6: dx, dy a look
    GUI_StripTiming timing;            // 7-12
    GUI_HitRect hit;                   // 13-16

    void Read(GUI_EntryReader& r);
};

// What one advance did: `moved` when a step changed the frame without
// ending the strip; `ended` when a step met the strip's end (hover-in or
// press trying to pass the last frame, hover-out reaching frame 0, release
// dropping below frame 0).
struct GUI_StripStep {
    bool moved = false;
    bool ended = false;
};

struct GUI_Strip {
    int state = GUI_STRIP_IDLE;
    int frame = 0;
    int timer = 0;

    void Reset() { *this = GUI_Strip(); }
    // Adds `ms` to the timer and takes a step each time it exceeds the
    // state's delay, the delay being taken off each step. A delay of 0 or
    // less counts as 1 ms, so the steps always use the time up. A change of
    // state ends the advance; the time left waits for the next one.
    GUI_StripStep Advance(const GUI_StripTiming& t, int ms);

    // The moves the pointer starts, each with the timer at 0. The hover
    // strip runs forward or back from where the strip stands, within its
    // own frames (the press strip may stand past them).
    void HoverIn(const GUI_StripTiming& t);
    void HoverOut(const GUI_StripTiming& t);
    // The press strip runs forward from frame 0, or back from where it stands.
    void Press();
    void Release();

    // The look of the state: 0 idle, 1 hover (out or in), 2 press or release.
    int Look() const;
};

// Draws the strip at (x, y): idle, frame 0 of the hover sprite; hovering,
// the hover sprite at the strip's frame; pressing or releasing, the press
// sprite at the strip's frame.
void GUI_DrawStrip(const GUI_Strip& s, VID_SpriteId hover, VID_SpriteId press, int x, int y);

// A hit area that takes the left button as check boxes and list arrows do.
// A press counts wherever it began: held over the area it runs the press
// strip, and released there it clicks. Taken off the area a press is
// dropped without a click and the strip goes idle.
struct GUI_PressArea {
    GUI_Strip strip;
    bool over = false, pressed = false;
    // This frame's events.
    bool entered = false, left = false, clicked = false, hovered = false;

    void Reset() { *this = GUI_PressArea(); }
    // One frame: `in` the pointer over the area, `down` the button held.
    void Handle(bool in, bool down, const GUI_StripTiming& t);
};
