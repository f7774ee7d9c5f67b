// Shared widget parts (see gui_widget.h).
#include "engine/gui/gui_widget.h"

#include "engine/core/cal.h"
#include "engine/core/main.h"
#include "engine/gui/win.h"
#include "engine/input/cur.h"
#include "engine/input/input.h"

// Gives the widgets their common parts: reading table entries, placing and hit-testing, the mouse
// button, and the animated strip with its press logic. Data goes from a GUI_EntryReader into types
// and timings; each frame a widget feeds pointer and button state to its strip, advances it by the
// elapsed time and draws the frame reached. GUI_CopyText cuts text that does not fit and ends the
// result with a terminator.
void GUI_CopyText(char* dest, int size, const char* src) {
    if (!dest || size <= 0) return;
    if (!src) src = "";
    int n = static_cast<int>(std::strlen(src));
    if (n > size - 1) {
        // With size 4, an "ab" followed by a two-byte character is cut at n = 3, inside that
        // character, so n steps back to 2 and only "ab" is copied.
        n = size - 1;
        // Step back over continuation bytes to the start of the cut sequence.
        while (n > 0 && (static_cast<unsigned char>(src[n]) & 0xC0) == 0x80) --n;
    }
    std::memcpy(dest, src, static_cast<std::size_t>(n));
    dest[n] = '\0';
}

// Positions count from 1 and the INI call from 0, which leaves 0 free to mean that nothing is
// missing. The first failing position is kept, and later reads return defaults without touching
// the data.
int GUI_EntryReader::Int(int pos) {
    if (missing_) return 0;
    const int v = INI_GetInt(file_, table_, key_, pos - 1, INI_NO_INDEX);
    if (INI_Failed()) missing_ = pos;
    return v;
}

void GUI_EntryReader::Text(int pos, char* out, int size) {
    if (missing_) {
        GUI_CopyText(out, size, "");
        return;
    }
    OptionalText(pos, out, size);
    // Still reports on the read inside OptionalText, because GUI_CopyText makes no INI call;
    // adding one there would break this.
    if (INI_Failed()) missing_ = pos;
}

// An absent flag is not recorded as missing, unlike an absent number or text.
bool GUI_EntryReader::Bool(int pos) { return missing_ ? false : OptionalBool(pos); }

void GUI_EntryReader::OptionalText(int pos, char* out, int size) {
    char text[INI_KEY_SIZE];
    INI_GetStr(text, file_, table_, key_, pos - 1, INI_NO_INDEX);
    GUI_CopyText(out, size, INI_Failed() ? "" : text);
}

bool GUI_EntryReader::OptionalBool(int pos) { return INI_GetBool(file_, table_, key_, pos - 1, INI_NO_INDEX); }

void GUI_ReadTextAndFonts(GUI_EntryReader& r, char (&text)[GUI_NAME_SIZE], char (&fonts)[3][GUI_NAME_SIZE]) {
    r.Text(5, text);
    for (int look = 0; look < 3; ++look) r.Text(6 + look, fonts[look]);
}

// id is overwritten even when the load fails.
bool GUI_LoadSprite(VID_SpriteId& id, const char* name) {
    id = VID_LoadSprite(name);
    return !VID_IsLoadFailed();
}

void GUI_HitRect::Read(GUI_EntryReader& r, int pos) {
    x = r.Int(pos);
    y = r.Int(pos + 1);
    w = r.Int(pos + 2);
    h = r.Int(pos + 3);
}

bool GUI_HitRect::HasPointer(int at_x, int at_y) const {
    return CAL_IsPointInRect(CUR_GetX(), CUR_GetY(), at_x + x, at_y + y, w, h);
}

// Positions 1 to 6 hold a dx, dy pair for each look, 7 to 12 the timing and 13 to 16 the hit
// rectangle.
void GUI_TypeHead::Read(GUI_EntryReader& r) {
    for (int look = 0; look < 3; ++look) {
        caption_dx[look] = r.Int(1 + look * 2);
        caption_dy[look] = r.Int(2 + look * 2);
    }
    timing.hover_out = r.Int(7);
    timing.hover_in = r.Int(8);
    timing.release = r.Int(9);
    timing.press = r.Int(10);
    timing.hover_frames = r.Int(11);
    timing.press_frames = r.Int(12);
    hit.Read(r, 13);
}

// Negative offsets become 0. The draw position stays old until Update runs.
void GUI_Place::Set(int window_num, int off_x, int off_y, int px, int py, bool centre) {
    window = window_num;
    offset_x = off_x < 0 ? 0 : off_x;
    offset_y = off_y < 0 ? 0 : off_y;
    x = px;
    y = py;
    centred = centre;
}

void GUI_Place::Update(int half_w, int half_h) {
    draw_x = centred ? x - half_w : x;
    draw_y = centred ? y - half_h : y;
    // A window's current origin replaces the stored offset, so the widget moves along with it.
    // Centred at x 400 with half width 60 and origin 20, draw_x is 360.
    if (HasWindow()) {
        offset_x = WIN_GetStartX(window);
        offset_y = WIN_GetStartY(window);
    }
    draw_x += offset_x;
    draw_y += offset_y;
}

GUI_MouseAct::~GUI_MouseAct() {
    // A widget may be destroyed after the engine has shut down, and then the act must not be
    // touched.
    if (act_ >= 0 && MAIN_EngineAlive) ACT_Delete(act_);
}

// Keeps an act it already has, so setting a widget up again does not create another. If creation
// fails, IsDown stays false and the next Arm tries again.
void GUI_MouseAct::Arm() {
    if (act_ >= 0) {
        ACT_ResetFull(act_);
        return;
    }
    act_ = ACT_Create(0);
    if (act_ >= 0) ACT_Add(act_, INPUT_MOUSE, INPUT_MOUSE_LEFT);
}

bool GUI_MouseAct::IsDown() const { return act_ >= 0 && ACT_IsDown(act_); }

GUI_StripStep GUI_Strip::Advance(const GUI_StripTiming& t, int ms) {
    GUI_StripStep step;
    int delay = 0;
    switch (state) {
        case GUI_STRIP_HOVER_OUT: delay = t.hover_out; break;
        case GUI_STRIP_HOVER_IN: delay = t.hover_in; break;
        case GUI_STRIP_RELEASE: delay = t.release; break;
        case GUI_STRIP_PRESS: delay = t.press; break;
        default: return step;
    }
    // A delay of 0 would never use up the timer, and the loop below would not end.
    if (delay < 1) delay = 1;
    timer += ms;
    const int started_in = state;
    // One call can take several steps: delay 40 and 100 ms give two and leave 20 in the timer. A
    // change of state stops the loop, so the time left over is spent at the new state's delay next
    // call.
    while (state == started_in && timer > delay) {
        timer -= delay;
        switch (state) {
            case GUI_STRIP_HOVER_OUT:
                if (--frame <= 0) {
                    frame = 0;
                    state = GUI_STRIP_IDLE;
                    step.ended = true;
                } else {
                    step.moved = true;
                }
                break;
            case GUI_STRIP_HOVER_IN:
            case GUI_STRIP_PRESS: {
                const int last = state == GUI_STRIP_PRESS ? t.LastPress() : t.LastHover();
                // The state holds on the last frame, and each further step reports ended again.
                if (frame >= last) {
                    frame = last;
                    step.ended = true;
                } else {
                    ++frame;
                    step.moved = true;
                }
                break;
            }
            case GUI_STRIP_RELEASE:
                // Runs the press frames backwards, then goes on as a fully hovered strip.
                if (--frame < 0) {
                    frame = t.LastHover();
                    state = GUI_STRIP_HOVER_IN;
                    step.ended = true;
                } else {
                    step.moved = true;
                }
                break;
        }
    }
    return step;
}

void GUI_Strip::HoverIn(const GUI_StripTiming& t) {
    timer = 0;
    state = GUI_STRIP_HOVER_IN;
    // The frame is kept so that a hover can turn round midway, but it may come from a longer press
    // strip and has to be capped.
    if (frame > t.LastHover()) frame = t.LastHover();
}

void GUI_Strip::HoverOut(const GUI_StripTiming& t) {
    timer = 0;
    state = GUI_STRIP_HOVER_OUT;
    if (frame > t.LastHover()) frame = t.LastHover();
}

void GUI_Strip::Press() {
    timer = 0;
    frame = 0;
    state = GUI_STRIP_PRESS;
}

// Keeps the frame, so the way back starts from wherever the press had got to.
void GUI_Strip::Release() {
    timer = 0;
    state = GUI_STRIP_RELEASE;
}

int GUI_Strip::Look() const {
    switch (state) {
        case GUI_STRIP_IDLE: return 0;
        case GUI_STRIP_HOVER_OUT:
        case GUI_STRIP_HOVER_IN: return 1;
        default: return 2;
    }
}

void GUI_DrawStrip(const GUI_Strip& s, VID_SpriteId hover, VID_SpriteId press, int x, int y) {
    switch (s.Look()) {
        case 0: VID_DrawInt(hover, x, y, 0); break;
        case 1: VID_DrawInt(hover, x, y, s.frame); break;
        default: VID_DrawInt(press, x, y, s.frame); break;
    }
}

// The events last for one call. A click needs the button let go inside the area; leaving while
// pressed cancels the press, with neither a click nor a left event.
void GUI_PressArea::Handle(bool in, bool down, const GUI_StripTiming& t) {
    entered = left = clicked = hovered = false;
    if (in) {
        hovered = true;
        if (down) {
            if (!pressed) {
                pressed = true;
                strip.Press();
            }
        } else if (pressed) {
            pressed = false;
            strip.Release();
            clicked = true;
        } else if (!over) {
            over = true;
            strip.HoverIn(t);
            entered = true;
        }
        return;
    }
    if (pressed) {
        pressed = over = false;
        strip.Reset();
    } else if (over) {
        over = false;
        strip.HoverOut(t);
        left = true;
    }
}
